/*
 * Converts one Q-Rack control record to and from a control state. Reading takes all 52 bytes into
 * a block, then fills the state from the head, the SysEx field and a button's step; writing goes
 * through the same stages on a new block.
 */
#include "model/QRackControlRecord.h"

#include "model/BaseControlState.h"
#include "model/ControlRecordHead.h"
#include "model/RecordSysExData.h"
#include "model/SharedControlRecordLayout.h"

namespace
{
const TypeCodeSwap kNoteOffReadsAsNoteOn[] = {{eMIDINoteOff, eMIDINoteOn}};
const ControlRecordLayout kQRackRecordLayout = SharedControlRecordLayout(kQRackControlRecordSize,
                                                                          MakeTypeCodeTable(kNoteOffReadsAsNoteOn));
// The SysEx field takes 21 bytes, 26 to 46, so the step follows directly at 47.
const std::size_t kSysExData = 26;
const std::size_t kStep = 47;
} // namespace

bool ReadQRackControl(bool continuous, CBaseControlState& state, const CSysExStream& stream, std::size_t& position)
{
    CSysExBlock record(kQRackControlRecordSize);
    // Taken before the state is touched, so a short stream leaves the state as it was.
    if (!record.Take(stream, position))
        return false;
    ReadControlRecordHead(kQRackRecordLayout, continuous, record, state);
    state.SetSysExData(ReadRecordSysExData(record, kSysExData));
    // The record counts steps from 0 and the state from 1: a stored 0 reads as step 1, and step 4
    // is written as 3.
    if (!continuous)
        state.SetMultiStep(static_cast<unsigned char>(record[kStep] + 1));
    return true;
}

CSysExStream WriteQRackControl(bool continuous, const CBaseControlState& state)
{
    CSysExBlock record(kQRackControlRecordSize);
    WriteControlRecordHead(kQRackRecordLayout, continuous, state, record);
    WriteRecordSysExData(record, kSysExData, state.GetSysExData());
    if (!continuous)
        record.Set(kStep, static_cast<unsigned char>(state.GetMultiStep() - 1));
    return record.ToSysEx();
}

#include "model/TrivexControlRecord.h"

#include "model/BaseControlState.h"
#include "model/ControlRecordHead.h"
#include "model/RecordSysExData.h"

namespace
{
const TypeCodeSwap kNoteOffReadsAsNoteOn[] = {{eMIDINoteOff, eMIDINoteOn}};

// The Trivex keeps the setting values before the type, the MMC device apart from the channel
// byte, and one display bit for each of formats 1 and 2.
const ControlRecordLayout kTrivexRecordLayout = {
    kTrivexControlRecordSize,
    /*name*/ 0, /*type*/ 18, /*value1*/ 16, /*value2*/ 17, /*flags*/ 19, /*value3*/ 21,
    /*msb*/ 22, /*lsb*/ 23, /*channel*/ 24, /*mmcDevice*/ 26, /*display*/ 43,
    MakeTypeCodeTable(kNoteOffReadsAsNoteOn), eDisplayFlagPerFormat, /*valueFormsInContinuous*/ true};

// A SysEx control's value block: its custom message in place of the numbers and the channel.
const std::size_t kSysExData = 22;
} // namespace

bool ReadTrivexControl(bool continuous, CBaseControlState& state, const CSysExStream& stream, std::size_t& position)
{
    CSysExBlock record(kTrivexControlRecordSize);
    if (!record.Take(stream, position))
        return false;
    ReadControlRecordHead(kTrivexRecordLayout, continuous, record, state);
    if (state.GetType() == eMIDISysEx)
    {
        state.SetMIDIControlMSBNum(0);
        state.SetMIDIControlLSBNum(0);
        state.SetSysExData(ReadRecordSysExData(record, kSysExData));
    }
    return true;
}

CSysExStream WriteTrivexControl(bool continuous, const CBaseControlState& state)
{
    CSysExBlock record(kTrivexControlRecordSize);
    WriteControlRecordHead(kTrivexRecordLayout, continuous, state, record);
    if (state.GetType() == eMIDISysEx)
        WriteRecordSysExData(record, kSysExData, state.GetSysExData());
    return record.ToSysEx();
}

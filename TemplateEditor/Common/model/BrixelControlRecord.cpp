/*
 * Converts one record to and from a control state: the shared helpers handle the head, and the
 * step byte of buttons is handled here. Both directions use one layout, so their offsets agree,
 * but type codes go through separate read and write lists.
 */
#include "model/BrixelControlRecord.h"

#include "model/BaseControlState.h"
#include "model/ControlRecordHead.h"
#include "model/SharedControlRecordLayout.h"

namespace
{
// A Drum Note state (11) therefore reads back as Aftertouch.
const TypeCodeSwap kBrixelReadCodes[] = {{eMIDIDrumNote, eMIDIAftertouch}, {eMIDINoteOff, eMIDINoteOn}};
const TypeCodeSwap kBrixelWriteCodes[] = {{eMIDIAftertouch, eMIDIDrumNote}};
const ControlRecordLayout kBrixelRecordLayout = SharedControlRecordLayout(
    kBrixelControlRecordSize, MakeTypeCodeTable(kBrixelReadCodes, kBrixelWriteCodes));
const std::size_t kStep = 26;
} // namespace

bool ReadBrixelControl(bool continuous, CBaseControlState& state, const CSysExStream& stream, std::size_t& position)
{
    CSysExBlock record(kBrixelControlRecordSize);
    if (!record.Take(stream, position))
        return false;
    ReadControlRecordHead(kBrixelRecordLayout, continuous, record, state);
    // The byte holds the step less one: byte 0 reads as step 1, and byte 255 wraps to 0.
    if (!continuous)
        state.SetMultiStep(static_cast<unsigned char>(record[kStep] + 1));
    return true;
}

CSysExStream WriteBrixelControl(bool continuous, const CBaseControlState& state)
{
    CSysExBlock record(kBrixelControlRecordSize);
    WriteControlRecordHead(kBrixelRecordLayout, continuous, state, record);
    if (!continuous)
        record.Set(kStep, static_cast<unsigned char>(state.GetMultiStep() - 1));
    return record.ToSysEx();
}

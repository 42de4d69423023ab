/*
 * Translates between the bytes of a control record and a control state, taking each offset from
 * the layout. One flag table serves both directions, while the button action, the display format
 * and the channel byte have their own code because their bits depend on the kind of control or on
 * the layout. The message type steers both directions: an MMC control uses the channel and value 3
 * bytes differently from the others.
 */
#include "model/ControlRecordHead.h"

#include "model/BaseControlState.h"
#include "model/SysExFieldTable.h"
#include "model/UnitTextField.h"

namespace
{
using State = CBaseControlState;

// The two flags bytes, offsets counted from flags byte 1. Both record forms hold these fields;
// a button record adds its action.
const SysExField<State> kFlagFields[] = {
    MemberField<&State::IsOptionFlagA, &State::SetOptionFlagA>(0, 0x01),
    MemberField<&State::IsOptionFlagB, &State::SetOptionFlagB>(0, 0x02),
    MemberField<&State::IsMIDIPortUSBEnabled, &State::EnableMIDIPortUSB>(0, 0x10),
    MemberField<&State::IsMIDIPort1Enabled, &State::EnableMIDIPort1>(0, 0x20),
    MemberField<&State::IsMIDIPort2Enabled, &State::EnableMIDIPort2>(0, 0x40),
    MemberField<&State::IsOptionFlagC, &State::SetOptionFlagC>(1, 0x01),
    MemberField<&State::IsOptionFlagD, &State::SetOptionFlagD>(1, 0x02),
    InvertedFlagField<&State::IsOptionFlagE, &State::SetOptionFlagE>(1, 0x04),
    // The record holds only whether pick-up is on (catch-up 1); any other catch-up reads as off.
    {1, 0x08, [](const State& state) { return state.GetPotCatchup() == eCatchupOn ? 1 : 0; },
     [](State& state, int on) { state.SetPotCatchup(on ? eCatchupOn : eCatchupOff); }},
    MemberField<&State::IsRangeInverted, &State::SetRangeInverted>(1, 0x10),
    MemberField<&State::IsOptionFlagF, &State::SetOptionFlagF>(1, 0x40),
};

// The action bits stay out of kFlagFields because a continuous record must neither read nor write
// them.
const unsigned char kMomentaryBit = 0x04; // flags byte 1
const unsigned char kToggleBit = 0x08;    // flags byte 1
const unsigned char kStepBit = 0x20;      // flags byte 2
const unsigned char kOptionFlagGBit = 0x40;

// Later tests win over earlier ones: 0x0C in flags byte 1 ends as toggle, and with 0x20 in flags
// byte 2 the result is step.
void ReadButtonAction(const CSysExBlock& record, std::size_t flags, State& state)
{
    state.SetAction(eActionNormal);
    if (record[flags] & kMomentaryBit)
        state.SetAction(eActionMomentary);
    if (record[flags] & kToggleBit)
        state.SetAction(eActionToggle);
    if (record[flags + 1] & kStepBit)
        state.SetAction(eActionStep);
}

// Covers the two actions kept in flags byte 1. Normal and step both give 0; the writer sets the
// step bit in flags byte 2 itself.
unsigned char ButtonActionBits1(const State& state)
{
    if (state.GetAction() == eActionMomentary)
        return kMomentaryBit;
    return state.GetAction() == eActionToggle ? kToggleBit : 0;
}

eDisplayFormat ReadDisplayFormat(eDisplayByteForm form, unsigned char byte)
{
    if (form == eDisplayFormatBits)
        return static_cast<eDisplayFormat>(byte & 0x03);
    // Bit 0 is tested first, so a byte with both bits set reads as format 1.
    if (byte & 0x01)
        return eDisplayMinus64To63;
    return (byte & 0x02) ? eDisplayMMC : eDisplay0To127;
}

unsigned char DisplayFormatBits(eDisplayByteForm form, eDisplayFormat format)
{
    // Formats that the two bits cannot hold are lost here: eDisplay14Bit (9) is written as 0 and
    // reads back as eDisplay0To127.
    if (form == eDisplayFormatBits)
        return format >= 1 && format <= 3 ? static_cast<unsigned char>(format) : 0;
    if (format == eDisplayMinus64To63)
        return 0x01;
    return format == eDisplayMMC ? 0x02 : 0;
}
} // namespace

void ReadControlRecordHead(const ControlRecordLayout& layout, bool continuous, const CSysExBlock& record, State& state)
{
    state.SetName(ReadControlNameField(record, layout.name));
    const auto type = static_cast<eMIDIControlType>(layout.typeCodes.Decode(record[layout.type]));
    // The type goes in before the flags and the display byte, because a new type moves the display
    // format and option flag C; the record's own bits then have the last word.
    state.SetControlType(type, false);
    state.SetOffValue(record[layout.value1], false);
    state.SetOnValue(record[layout.value2], false);

    DecodeSysExFields(kFlagFields, record, layout.flags, state);
    if (!continuous)
        ReadButtonAction(record, layout.flags, state);

    const unsigned char display = record[layout.display];
    state.SetDisplayFormat(ReadDisplayFormat(layout.displayForm, display));
    state.SetOptionFlagG((display & kOptionFlagGBit) != 0);

    state.SetMIDIControlMSBNum(record[layout.msb]);
    state.SetMIDIControlLSBNum(record[layout.lsb]);
    const bool mmc = type == eMIDIMMC;
    const unsigned char channel = record[layout.channel];
    // Where an MMC record keeps the device number in the channel byte, the upper bits belong to
    // that number and must not be taken for option byte H.
    if (!mmc || layout.mmcDevice != layout.channel)
        state.SetOptionByteH(channel & 0xF0);
    // The channel is stored from 0 and kept from 1: byte 0x23 gives option byte H 0x20 and channel
    // 4. A device number is taken as it is.
    state.SetMIDIChannelOrMMCDeviceNum(mmc ? record[layout.mmcDevice] : (channel & 0x0F) + 1);

    if (mmc)
        state.SetMMCControlType(static_cast<eMMCControl>(record[layout.value3]));
    else
        state.SetSnapshotValue(record[layout.value3]);
}

void WriteControlRecordHead(const ControlRecordLayout& layout, bool continuous, const State& state,
                            CSysExBlock& record)
{
    const eMIDIControlType type = state.GetType();
    const bool mmc = type == eMIDIMMC;
    const bool valueForms = !continuous || layout.valueFormsInContinuous;

    WriteControlNameField(record, layout.name, state.GetName());
    record.Set(layout.type, static_cast<unsigned char>(layout.typeCodes.Encode(type)));
    // In the MMC form this byte repeats the command that value 3 also holds, so the record does
    // not keep the off value.
    record.Set(layout.value1, static_cast<unsigned char>(valueForms && mmc ? state.GetMMCControlType()
                                                                            : state.GetOffValue()));
    // The Note On form always stores 0, so the on value does not come back from such a record.
    record.Set(layout.value2, static_cast<unsigned char>(valueForms && type == eMIDINoteOn ? 0 : state.GetOnValue()));

    // The record may hold older bytes, so both flags bytes start at 0; otherwise a former button
    // action could remain set.
    record.Set(layout.flags, 0);
    record.Set(layout.flags + 1, 0);
    EncodeSysExFields(kFlagFields, state, record, layout.flags);
    // Runs after the table has been encoded and adds its bits with OR, so the flags already
    // written survive. An MMC button gets no action bits and therefore reads back as normal.
    if (!continuous && !mmc)
    {
        record.Set(layout.flags, static_cast<unsigned char>(record[layout.flags] | ButtonActionBits1(state)));
        if (state.GetAction() == eActionStep)
            record.Set(layout.flags + 1, static_cast<unsigned char>(record[layout.flags + 1] | kStepBit));
    }

    record.Set(layout.display, static_cast<unsigned char>(DisplayFormatBits(layout.displayForm, state.GetDisplayFormat()) |
                                                          (state.IsOptionFlagG() ? kOptionFlagGBit : 0)));

    record.Set(layout.msb, state.GetMIDIControlMSBNum());
    record.Set(layout.lsb, state.GetMIDIControlLSBNum());
    const unsigned char optionByteH = state.GetOptionByteH();
    // The OR relies on a channel from 1 to 16 and on option byte H leaving bits 0-3 clear: channel
    // 4 with 0x20 gives 0x23.
    if (!mmc)
        record.Set(layout.channel, static_cast<unsigned char>((state.GetMIDIChannelOrMMCDeviceNum() - 1) | optionByteH));
    else if (layout.mmcDevice != layout.channel)
        record.Set(layout.channel, optionByteH);
    if (mmc)
        record.Set(layout.mmcDevice, static_cast<unsigned char>(state.GetMIDIChannelOrMMCDeviceNum()));

    record.Set(layout.value3, static_cast<unsigned char>(mmc ? state.GetMMCControlType() : state.GetSnapshotValue()));
}

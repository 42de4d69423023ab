/*
 * Converts one control between its state and a 41-byte record in which several bytes change
 * meaning with the message type. The writer chooses the meaning of such a byte as it fills it; the
 * reader first applies the general layout and corrects a Note On at the end, so its steps can't be
 * reordered freely. The other two writers only provide the room, at the end of a message or in a
 * new stream, and pass on to the one that fills the bytes.
 */
#include "model/TrivexQXControlRecord.h"

#include <algorithm>
#include <string>

#include "model/BaseControlState.h"
#include "model/FourteenBit.h"
#include "model/TrivexQXPortByte.h"
#include "model/UnitText.h"

namespace
{
const std::size_t kNameLength = 8;
const std::size_t kSysExDataBytes = 12;

// Byte 13.
const unsigned char kOptionA = 0x01;
const unsigned char kOptionB = 0x02;
const unsigned char kMomentary = 0x04;
const unsigned char kToggle = 0x08;
const unsigned char kStep = 0x10;
// Byte 14.
const unsigned char kOptionCClear = 0x01;
const unsigned char kOptionD = 0x02;
// Like bit 0 for flag C, this bit is set when the flag is off, so a byte 14 of 0 reads as flags C
// and E both on.
const unsigned char kOptionEClear = 0x04;
const unsigned char kRangeInverted = 0x08;
const unsigned char kOptionG = 0x10;
const int kCatchupShift = 5;
const int kMaxCatchup = 3; // bits 5 and 6
// Byte 19.
const unsigned char kKeyboardChannel = 0x20;
const unsigned char kOwnChannel = 0x40;
const unsigned char kFifthRawByte = 0x10;
const int kFifthRawByteIndex = 4;

// 0 counts as carried: a control with format 12 is written as 0 and comes back with format 0, not
// with the format the receiving state had before.
bool IsCarriedDisplayFormat(int format)
{
    return (format >= 0 && format <= 9) || format == 15 || format == 16 || format == 17;
}

// At most one bit is set. Normal, and any action without a bit of its own, gives 0, which the
// reader takes as normal.
unsigned char ActionBits(eButtonAction action)
{
    switch (action)
    {
    case eActionMomentary:
        return kMomentary;
    case eActionToggle:
        return kToggle;
    case eActionStep:
        return kStep;
    default:
        return 0;
    }
}

// Builds byte 19 for controls other than MMC. Own channel 10 with a nonzero fifth raw byte gives
// 0x40 | 9 | 0x10 = 0x59. The common and keyboard groups store no channel number.
int ChannelByte(const CBaseControlState& state)
{
    int byte = 0;
    switch (state.GetMIDIChanGroup())
    {
    case eGroupCommon:
        break;
    case eGroupKeyboard:
        byte = kKeyboardChannel;
        break;
    default:
        // Only the channel's 4 bits: a channel out of range must not turn into a group or flag.
        byte = kOwnChannel | ((state.GetMIDIChannelOrMMCDeviceNum() - 1) & 0x0F);
        break;
    }
    if (state.GetRawByte(kFifthRawByteIndex) != 0)
        byte |= kFifthRawByte;
    return byte;
}

// The raw-byte bit is masked out first, so 0x10 still means the common group. Bit 5 wins over bit
// 6: 0x60 is the keyboard group. Any other nonzero byte is an own channel even without bit 6, so
// 0x03 gives own channel 4. The two shared groups set the channel to 1, as the byte holds none for
// them.
void ReadChannelByte(CBaseControlState& state, unsigned char byte)
{
    if ((byte & ~kFifthRawByte) == 0)
    {
        state.SetMIDIChanGroup(eGroupCommon);
        state.SetMIDIChannelOrMMCDeviceNum(1);
    }
    else if (byte & kKeyboardChannel)
    {
        state.SetMIDIChanGroup(eGroupKeyboard);
        state.SetMIDIChannelOrMMCDeviceNum(1);
    }
    else
    {
        state.SetMIDIChanGroup(eGroupOwn);
        state.SetMIDIChannelOrMMCDeviceNum((byte & 0x0F) + 1);
    }
    state.SetRawByte(kFifthRawByteIndex, (byte & kFifthRawByte) ? 1 : 0);
}

// Cuts trailing blanks only: leading and inner blanks stay, and a field of eight blanks gives an
// empty name.
void ReadName(CBaseControlState& state, const unsigned char* field)
{
    std::size_t length = kNameLength;
    while (length > 0 && field[length - 1] == ' ')
        --length;
    // One text for every record read, so that reading a name allocates nothing.
    static thread_local wxString name;
    AssignUnitBytesAsText(reinterpret_cast<const char*>(field), length, name);
    state.SetName(name);
}
} // namespace

void WriteTrivexQXControl(const CBaseControlState& state, CSysExStream& message)
{
    WriteTrivexQXControl(state, message.Extend(kTrivexQXControlRecordSize));
}

// Needs room for 41 bytes at record. Each of them is assigned, so what stood there before doesn't
// matter.
void WriteTrivexQXControl(const CBaseControlState& state, unsigned char* const record)
{
    const eMIDIControlType type = state.GetType();
    const bool mmc = type == eMIDIMMC;
    const bool noteOn = type == eMIDINoteOn;
    // The high 7 bits come first: 300 splits into 2 and 44, as 2 * 128 + 44 = 300.
    const auto off = Split14Bit(state.GetOffValue());
    const auto on = Split14Bit(state.GetOnValue());

    auto put = [record](std::size_t at, int value) { record[at] = CSysExStream::DataByte(value); };
    const wxString& name = state.GetName();
    const std::size_t nameLength = std::min(name.length(), kNameLength);
    for (std::size_t i = 0; i < nameLength; ++i)
        put(i, static_cast<unsigned char>(TextCharToUnitByte(name[i])));
    for (std::size_t i = nameLength; i < kNameLength; ++i)
        put(i, ' ');
    put(8, type);
    put(9, off.first);
    // A Note On moves its values around: note 60 with velocity 100 (the off value) and on value
    // 127 puts 0, 60, 0, 100 in bytes 9 to 12 and 127 in byte 17. The reader's last block undoes
    // exactly this, so the two must change together.
    put(10, mmc ? static_cast<int>(state.GetMMCControlType()) : noteOn ? state.GetMIDIControlLSBNum() : off.second);
    put(11, noteOn ? 0 : on.first);
    put(12, noteOn ? off.second : on.second);
    put(13, (state.IsOptionFlagA() ? kOptionA : 0) | (state.IsOptionFlagB() ? kOptionB : 0) |
                (mmc ? 0 : ActionBits(state.GetAction())));
    // Clamped at both ends so that the shifted value stays within bits 5 and 6: 2 gives 0x40 and 3
    // gives 0x60, while a negative value would spill into the bits above.
    const int catchup = std::min(std::max(static_cast<int>(state.GetPotCatchup()), 0), kMaxCatchup);
    put(14, (state.IsOptionFlagC() ? 0 : kOptionCClear) | (state.IsOptionFlagD() ? kOptionD : 0) |
                (state.IsOptionFlagE() ? 0 : kOptionEClear) | (state.IsRangeInverted() ? kRangeInverted : 0) |
                (state.IsOptionFlagG() ? kOptionG : 0) | (catchup << kCatchupShift));
    const int format = state.GetDisplayFormat();
    put(15, IsCarriedDisplayFormat(format) ? format : 0);
    put(16, state.GetMIDIControlMSBNum());
    put(17, noteOn ? state.GetOnValue() : state.GetMIDIControlLSBNum());
    // The order must match the ePort indexes by which the reader takes the enables out again: MIDI
    // 1, MIDI 2, USB, USB 2, USB 3.
    const bool enables[kNumMIDIPorts] = {state.IsMIDIPort1Enabled(), state.IsMIDIPort2Enabled(),
                                         state.IsMIDIPortUSBEnabled(), state.IsMIDIPortUSB2Enabled(),
                                         state.IsMIDIPortUSB3Enabled()};
    put(18, TrivexQXPortByte(enables, state.GetMIDIPortGroup()));
    put(19, mmc ? state.GetMIDIChannelOrMMCDeviceNum() : ChannelByte(state));
    const auto snapshot = Split14Bit(state.GetSnapshotValue());
    put(20, snapshot.first);
    put(21, snapshot.second);
    // Stored one lower, so a step of 1 travels as 0 and the reader adds the 1 back.
    put(22, state.GetMultiStep() - 1);
    for (int raw = 1; raw <= 3; ++raw)
        put(static_cast<std::size_t>(22 + raw), state.GetRawByte(raw));

    const CSysExControlData& sysEx = state.GetSysExData();
    put(26, sysEx.GetPosition() == 0 ? 0 : sysEx.GetFlag() != 0 ? sysEx.GetFlag() : 1);
    put(27, sysEx.GetLength() - 1);
    put(28, sysEx.GetPosition());
    static_assert(kSysExDataBytes <= CSysExControlData::kMaxDataSize, "the record's data bytes are all held");
    CSysExStream::CopyAsDataBytes(sysEx.GetDataBytes(), record + 29, kSysExDataBytes);
}

CSysExStream WriteTrivexQXControl(const CBaseControlState& state)
{
    CSysExStream record;
    record.Reserve(kTrivexQXControlRecordSize);
    WriteTrivexQXControl(state, record);
    return record;
}

bool ReadTrivexQXControl(CBaseControlState& state, const CSysExStream& stream, std::size_t& position)
{
    if (stream.RemainingFrom(position) < kTrivexQXControlRecordSize)
        return false;
    // The length check above covers all the fixed offsets used below, and position itself moves
    // only at the end.
    const unsigned char* record = stream.data() + position;

    ReadName(state, record);
    // Both Note On/Off codes are one type; the editor writes 6.
    const eMIDIControlType type = static_cast<eMIDIControlType>(record[8] == eMIDINoteOff ? static_cast<int>(eMIDINoteOn) : record[8]);
    const bool mmc = type == eMIDIMMC;
    state.SetControlType(type, false);
    if (mmc)
    {
        state.SetMMCControlType(static_cast<eMMCControl>(record[10]));
        // The record has no room for an MMC control's off value, and the clamp after a load sets a
        // normal button's snapshot to its off value: taking the snapshot as the off value keeps
        // the saved snapshot, where a default off value would replace it.
        state.SetOffValue(Join14Bit(record[20], record[21]), false);
    }
    else
    {
        state.SetOffValue(Join14Bit(record[9], record[10]), false);
    }
    state.SetOnValue(Join14Bit(record[11], record[12]), false);

    state.SetOptionFlagA((record[13] & kOptionA) != 0);
    state.SetOptionFlagB((record[13] & kOptionB) != 0);
    // Starts from normal and lets each later test overwrite the one before: 0x0C ends as toggle
    // and 0x14 as step.
    state.SetAction(eActionNormal);
    if (record[13] & kMomentary)
        state.SetAction(eActionMomentary);
    if (record[13] & kToggle)
        state.SetAction(eActionToggle);
    if (record[13] & kStep)
        state.SetAction(eActionStep);

    state.SetOptionFlagC((record[14] & kOptionCClear) == 0);
    state.SetOptionFlagD((record[14] & kOptionD) != 0);
    state.SetOptionFlagE((record[14] & kOptionEClear) == 0);
    state.SetRangeInverted((record[14] & kRangeInverted) != 0);
    state.SetOptionFlagG((record[14] & kOptionG) != 0);
    state.SetPotCatchup(static_cast<eCatchupType>((record[14] >> kCatchupShift) & kMaxCatchup));

    if (IsCarriedDisplayFormat(record[15]))
        state.SetDisplayFormat(static_cast<eDisplayFormat>(record[15]));
    state.SetMIDIControlMSBNum(record[16]);
    state.SetMIDIControlLSBNum(record[17]);

    bool enables[kNumMIDIPorts];
    eMIDIGroup portGroup = eGroupOwn;
    ReadTrivexQXPortByte(record[18], enables, portGroup);
    state.EnableMIDIPort1(enables[ePortMIDI1]);
    state.EnableMIDIPort2(enables[ePortMIDI2]);
    state.EnableMIDIPortUSB(enables[ePortUSB]);
    state.EnableMIDIPortUSB2(enables[ePortUSB2]);
    state.EnableMIDIPortUSB3(enables[ePortUSB3]);
    state.SetMIDIPortGroup(portGroup);

    // For MMC the whole byte is the device number, so there is no bit left for the fifth raw byte:
    // the writer drops it and the reader leaves the state's own value alone.
    if (mmc)
        state.SetMIDIChannelOrMMCDeviceNum(record[19]);
    else
        ReadChannelByte(state, record[19]);

    state.SetSnapshotValue(Join14Bit(record[20], record[21]));
    state.SetMultiStep(static_cast<unsigned char>(record[22] + 1));
    for (int raw = 1; raw <= 3; ++raw)
        state.SetRawByte(raw, record[22 + raw]);

    // Filled from scratch and handed over whole, rather than edited in the state's existing SysEx
    // data.
    CSysExControlData sysEx;
    sysEx.SetFlag(record[26]);
    sysEx.SetLength(static_cast<unsigned char>(record[27] + 1));
    sysEx.SetPosition(record[28]);
    sysEx.SetDataBytes(record + 29, kSysExDataBytes);
    state.SetSysExData(sysEx);

    // Must follow the general reading above, which has misplaced a Note On's values. With 60 in
    // byte 10, 100 in byte 12 and 127 in byte 17, and bytes 9 and 11 at 0, it has set off value
    // 60, on value 100 and LSB number 127; this block makes them 100, 127 and 60.
    if (type == eMIDINoteOn)
    {
        // The record keeps the velocity in byte 12, the on value in byte 17 and the note in
        // byte 10; the setters must not recompute the stored range-inverted flag.
        const bool inverted = state.IsRangeInverted();
        state.SetOffValue(record[12], false);
        state.SetOnValue(record[17], false);
        state.SetRangeInverted(inverted);
        state.SetMIDIControlLSBNum(record[10]);
    }
    position += kTrivexQXControlRecordSize;
    return true;
}

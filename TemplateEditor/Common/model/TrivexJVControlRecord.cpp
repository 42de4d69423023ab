/*
 * Translates between the JV's fixed-size control record and the common control state. The type
 * code is decoded first because it selects the table row that tells which setting each of the
 * three value bytes holds. Reading and writing use the same row, byte positions and ports rule, so
 * a layout change in the tables reaches both directions. The ports byte is also kept raw in the
 * state, since the two enables alone cannot tell its variants apart.
 */
#include "model/TrivexJVControlRecord.h"

#include "model/BaseControlState.h"
#include "model/SysExBlock.h"
#include "model/TrivexJVPortsByte.h"
#include "model/TypeCodeTable.h"
#include "model/UnitTextField.h"

namespace
{
const std::size_t kType = 0;
const std::size_t kDisplayAndStep = 3;
const std::size_t kBehaviour = 4;
const std::size_t kOnValue = 6;
const std::size_t kChannel = 7;
const std::size_t kPorts = 8;
const std::size_t kSnapshot = 9;
const std::size_t kName = 10;

// The two lists mirror each other: code 5 reads as Note On and Note On writes as 5. A change to
// one needs the matching change in the other, or a loaded control goes back as a different type.
const TypeCodeSwap kJVReadCodes[] = {
    {4, eMIDIMMC}, {5, eMIDINoteOn}, {6, eMIDIProgramChange}, {7, eMIDIPitchBend}};
const TypeCodeSwap kJVWriteCodes[] = {
    {eMIDIMMC, 4}, {eMIDINoteOn, 5}, {eMIDIProgramChange, 6}, {eMIDIPitchBend, 7}};
const TypeCodeTable kJVTypeCodes = MakeTypeCodeTable(kJVReadCodes, kJVWriteCodes);

// What the three value bytes (1, 2 and 5) of a record hold, by message type.
enum eJVValue
{
    eJVMSB,
    eJVLSB,
    eJVOffValue,
    eJVMMCDevice,
    eJVMMCCommand
};

struct JVValueRow
{
    int type; // -1: every type without a row of its own
    eJVValue values[3];
};

// Record offsets for the three columns of the rows below. They are not contiguous: bytes 3 and 4
// hold display, step and behaviour.
const std::size_t kValueBytes[3] = {1, 2, 5};

// Each row gives the meaning of bytes 1, 2 and 5 in that order. A Note On record with 60, 100 and
// 0 there sets LSB 60, off value 100 and MSB 0; the same bytes in a CC record set MSB 60, LSB 100
// and off value 0.
const JVValueRow kJVValueRows[] = {
    {eMIDICC, {eJVMSB, eJVLSB, eJVOffValue}},
    {eMIDIMMC, {eJVLSB, eJVMMCDevice, eJVMMCCommand}},
    {eMIDINoteOn, {eJVLSB, eJVOffValue, eJVMSB}},       // the note, the velocity
    {eMIDIProgramChange, {eJVOffValue, eJVLSB, eJVMSB}}, // the program first
    {-1, {eJVLSB, eJVMSB, eJVOffValue}},
};

const JVValueRow& ValueRow(int type)
{
    // The first match wins and -1 matches every type, so that row has to stay last; a row placed
    // after it would never be found.
    for (const JVValueRow& row : kJVValueRows)
        if (row.type == type || row.type == -1)
            return row;
    return kJVValueRows[sizeof kJVValueRows / sizeof kJVValueRows[0] - 1];
}

void SetValue(CBaseControlState& state, eJVValue value, unsigned char byte)
{
    switch (value)
    {
    case eJVMSB:
        state.SetMIDIControlMSBNum(byte);
        break;
    case eJVLSB:
        state.SetMIDIControlLSBNum(byte);
        break;
    case eJVOffValue:
        state.SetOffValue(byte, false);
        break;
    // Shares its setter with the MIDI channel, which is why the reader must not apply the channel
    // byte to an MMC control.
    case eJVMMCDevice:
        state.SetMIDIChannelOrMMCDeviceNum(byte);
        break;
    case eJVMMCCommand:
        state.SetMMCControlType(static_cast<eMMCControl>(byte));
        break;
    }
}

int GetValue(const CBaseControlState& state, eJVValue value)
{
    switch (value)
    {
    case eJVMSB:
        return state.GetMIDIControlMSBNum();
    case eJVLSB:
        return state.GetMIDIControlLSBNum();
    case eJVOffValue:
        return state.GetOffValue();
    case eJVMMCDevice:
        return state.GetMIDIChannelOrMMCDeviceNum();
    case eJVMMCCommand:
        return state.GetMMCControlType();
    }
    return 0;
}
} // namespace

bool ReadTrivexJVControl(bool continuous, CBaseControlState& state, const CSysExStream& stream, std::size_t& position)
{
    CSysExBlock record(kTrivexJVControlRecordSize);
    if (!record.Take(stream, position))
        return false;

    const auto type = static_cast<eMIDIControlType>(kJVTypeCodes.Decode(record[kType]));
    // Comes before the other settings because it also gives the control its type's display format,
    // which would otherwise replace the one read below.
    state.SetControlType(type, false);
    const JVValueRow& row = ValueRow(type);
    for (std::size_t i = 0; i < 3; ++i)
        SetValue(state, row.values[i], record[kValueBytes[i]]);

    const unsigned char displayAndStep = record[kDisplayAndStep];
    // Every MMC control has the MMC format, which setting the type gave it; the bit is the
    // format of the other types.
    if (type != eMIDIMMC)
        state.SetDisplayFormat((displayAndStep & 0x01) ? eDisplayMinus64To63 : eDisplay0To127);
    // The bits above the lowest hold the step less one: byte 5 gives 5 / 2 + 1 = 3, and its low
    // bit selects the -64 to 63 format.
    state.SetMultiStep(static_cast<unsigned char>(displayAndStep / 2 + 1));

    // One byte with two meanings: for a continuous control 1 turns catch-up on and anything else
    // turns it off; for a button it is the action number, and a number above eActionStep leaves
    // the state's action alone.
    const unsigned char behaviour = record[kBehaviour];
    if (continuous)
        state.SetPotCatchup(behaviour == 1 ? eCatchupOn : eCatchupOff);
    else if (behaviour <= eActionStep)
        state.SetAction(static_cast<eButtonAction>(behaviour));

    state.SetOnValue(record[kOnValue], false);
    // Channels are 0-based in the record and 1-based in the state: byte 15 becomes channel 16. For
    // MMC the device number has already been set from byte 2 and would be overwritten here.
    if (type != eMIDIMMC)
        state.SetMIDIChannelOrMMCDeviceNum((record[kChannel] & 0x0F) + 1);

    const unsigned char ports = record[kPorts];
    state.SetRawByte(0, ports);
    // The enables start from the state's present values because an unknown ports byte leaves both
    // variables untouched, and they are stored back either way.
    bool usb = state.IsMIDIPortUSBEnabled();
    bool midi1 = state.IsMIDIPort1Enabled();
    ReadTrivexJVPortsByte(ports, usb, midi1);
    state.EnableMIDIPortUSB(usb);
    state.EnableMIDIPort1(midi1);

    state.SetSnapshotValue(record[kSnapshot]);
    state.SetName(ReadControlNameField(record, kName));
    return true;
}

CSysExStream WriteTrivexJVControl(bool continuous, const CBaseControlState& state)
{
    CSysExBlock record(kTrivexJVControlRecordSize);
    const eMIDIControlType type = state.GetType();
    record.Set(kType, static_cast<unsigned char>(kJVTypeCodes.Encode(type)));
    const JVValueRow& row = ValueRow(type);
    for (std::size_t i = 0; i < 3; ++i)
        record.Set(kValueBytes[i], static_cast<unsigned char>(GetValue(state, row.values[i])));

    // Reverses the reader's split: step 3 with a format other than 0 to 127 gives (3 - 1) * 2 | 1
    // = 5.
    record.Set(kDisplayAndStep, static_cast<unsigned char>(((state.GetMultiStep() - 1) * 2) |
                                                           (state.GetDisplayFormat() != eDisplay0To127 ? 1 : 0)));
    record.Set(kBehaviour, static_cast<unsigned char>(continuous ? (state.GetPotCatchup() == eCatchupOn ? 1 : 0)
                                                                 : state.GetAction()));
    record.Set(kOnValue, static_cast<unsigned char>(state.GetOnValue()));
    // An MMC control's device number already went out in byte 2, so its channel byte is 0.
    record.Set(kChannel, static_cast<unsigned char>(type == eMIDIMMC ? 0 : state.GetMIDIChannelOrMMCDeviceNum() - 1));
    // The raw byte only matters when both ports are on; changed enables otherwise decide the value
    // alone.
    record.Set(kPorts, TrivexJVPortsByte(state.GetRawByte(0), state.IsMIDIPortUSBEnabled(), state.IsMIDIPort1Enabled()));
    record.Set(kSnapshot, static_cast<unsigned char>(state.GetSnapshotValue()));
    WriteControlNameField(record, kName, state.GetName());
    return record.ToSysEx();
}

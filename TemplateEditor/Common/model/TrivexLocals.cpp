/*
 * Carries the local data to and from its 41-byte block. Padded-text helpers copy the two texts,
 * and one table shared by both directions holds the other settings, so an offset or mask changed
 * there changes reading and writing together. FromSysEx takes the whole block before it calls a
 * setter.
 */
#include "model/TrivexLocals.h"

#include "model/SysExFieldTable.h"
#include "model/UnitTextField.h"

namespace
{
using Data = CTemplateLocalData;

// The texts fill bytes 0-15 and 25-37 and leave 16-24 and 38-40 to the table; together they cover
// the 41 bytes without overlap.
const std::size_t kName = 0;
const std::size_t kNameLength = 16;
const std::size_t kMfrName = 25;
const std::size_t kMfrNameLength = 13;

// Each entry gives a byte offset and the mask of its bits there. Byte 17 is shared: 0x32 is
// channel value 2 with USB (0x10) and MIDI port 1 (0x20) on. Aftertouch is inverted: bit 0x04 of
// byte 22 means off. Reserved byte 5 comes before reserved byte 4.
const SysExField<Data> kTrivexLocalFields[] = {
    MemberField<&Data::GetReservedByte1, &Data::SetReservedByte1>(16, 0xFF),
    MemberField<&Data::GetKeyboardMIDIChannel, &Data::SetKeyboardMIDIChannel>(17, 0x0F),
    MemberField<&Data::IsUSBPortEnabled, &Data::EnableUSBPort>(17, 0x10),
    MemberField<&Data::IsMIDIPort1Enabled, &Data::EnableMIDIPort1>(17, 0x20),
    MemberField<&Data::IsMIDIPort2Enabled, &Data::EnableMIDIPort2>(17, 0x40),
    MemberField<&Data::GetReservedByte2, &Data::SetReservedByte2>(18, 0xFF),
    MemberField<&Data::GetReservedByte3, &Data::SetReservedByte3>(19, 0xFF),
    MemberField<&Data::GetVelocityCurve, &Data::SetVelocityCurve>(20, 0xFF),
    MemberField<&Data::GetOctave, &Data::SetOctave>(21, 0xFF),
    MemberField<&Data::HasAutoSnapshot, &Data::SetAutoSnapshot>(22, 0x01),
    MemberField<&Data::HasPotPickup, &Data::SetPotPickup>(22, 0x02),
    InvertedFlagField<&Data::HasAftertouch, &Data::SetAftertouch>(22, 0x04),
    MemberField<&Data::GetReservedByte5, &Data::SetReservedByte5>(23, 0xFF),
    MemberField<&Data::GetReservedByte4, &Data::SetReservedByte4>(24, 0xFF),
    MemberField<&Data::GetOverrideMIDIChannel, &Data::SetOverrideMIDIChannel>(38, 0xFF),
    MemberField<&Data::GetPadXType, &Data::SetPadXType>(39, 0xFF),
    MemberField<&Data::GetPadYType, &Data::SetPadYType>(40, 0xFF),
};
} // namespace

bool CTrivexLocals::FromSysEx(const CSysExStream& stream, std::size_t& position)
{
    CSysExBlock block(kBlockSize);
    if (!block.Take(stream, position))
        return false;
    SetName(ReadPaddedTextField(block, kName, kNameLength));
    SetMfrName(ReadPaddedTextField(block, kMfrName, kMfrNameLength));
    DecodeSysExFields(kTrivexLocalFields, block, 0, static_cast<Data&>(*this));
    return true;
}

CSysExStream CTrivexLocals::ToSysEx()
{
    CSysExBlock block(kBlockSize);
    WritePaddedTextField(block, kName, kNameLength, GetNameBytes());
    WritePaddedTextField(block, kMfrName, kMfrNameLength, GetMfrNameBytes());
    EncodeSysExFields(kTrivexLocalFields, static_cast<const Data&>(*this), block, 0);
    return block.ToSysEx();
}

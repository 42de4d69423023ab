/*
 * Translates the 40-byte local data block to and from the template's local data. The two names are
 * handled as padded text, and the remaining bytes go through one field table that both directions
 * share, so a field's offset and mask are stated once and reading and writing cannot drift apart.
 */
#include "model/QRackLocals.h"

#include "model/SysExFieldTable.h"
#include "model/UnitTextField.h"

namespace
{
using Data = CTemplateLocalData;

const std::size_t kName = 0;
const std::size_t kNameLength = 16;
const std::size_t kMfrName = 17;
const std::size_t kMfrNameLength = 13;

// Each entry gives a byte offset and the mask of the bits it owns, so several fields can share a
// byte. Byte 31 as 0x53 is channel value 3 with USB and MIDI port 2 on and port 1 off. In byte 36
// two flags are inverted: a clear 0x04 means aftertouch is on.
const SysExField<Data> kQRackLocalFields[] = {
    MemberField<&Data::GetReservedByte1, &Data::SetReservedByte1>(16, 0xFF),
    MemberField<&Data::GetReservedByte4, &Data::SetReservedByte4>(30, 0xFF),
    MemberField<&Data::GetKeyboardMIDIChannel, &Data::SetKeyboardMIDIChannel>(31, 0x0F),
    MemberField<&Data::IsUSBPortEnabled, &Data::EnableUSBPort>(31, 0x10),
    MemberField<&Data::IsMIDIPort1Enabled, &Data::EnableMIDIPort1>(31, 0x20),
    MemberField<&Data::IsMIDIPort2Enabled, &Data::EnableMIDIPort2>(31, 0x40),
    MemberField<&Data::GetReservedByte2, &Data::SetReservedByte2>(32, 0xFF),
    MemberField<&Data::GetReservedByte3, &Data::SetReservedByte3>(33, 0xFF),
    MemberField<&Data::GetVelocityCurve, &Data::SetVelocityCurve>(34, 0xFF),
    MemberField<&Data::GetOctave, &Data::SetOctave>(35, 0xFF),
    MemberField<&Data::HasAutoSnapshot, &Data::SetAutoSnapshot>(36, 0x01),
    InvertedFlagField<&Data::IsSynthTemplate, &Data::SetSynthTemplate>(36, 0x02),
    InvertedFlagField<&Data::HasAftertouch, &Data::SetAftertouch>(36, 0x04),
    MemberField<&Data::GetOverrideMIDIChannel, &Data::SetOverrideMIDIChannel>(37, 0xFF),
    MemberField<&Data::GetPadXType, &Data::SetPadXType>(38, 0xFF),
    MemberField<&Data::GetPadYType, &Data::SetPadYType>(39, 0xFF),
};
} // namespace

bool CQRackLocals::FromSysEx(const CSysExStream& stream, std::size_t& position)
{
    CSysExBlock block(kBlockSize);
    if (!block.Take(stream, position))
        return false;
    SetName(ReadPaddedTextField(block, kName, kNameLength));
    SetMfrName(ReadPaddedTextField(block, kMfrName, kMfrNameLength));
    // The table is built on the accessors of CTemplateLocalData, so the object is passed as that
    // base.
    DecodeSysExFields(kQRackLocalFields, block, 0, static_cast<Data&>(*this));
    return true;
}

CSysExStream CQRackLocals::ToSysEx()
{
    CSysExBlock block(kBlockSize);
    WritePaddedTextField(block, kName, kNameLength, GetNameBytes());
    WritePaddedTextField(block, kMfrName, kMfrNameLength, GetMfrNameBytes());
    EncodeSysExFields(kQRackLocalFields, static_cast<const Data&>(*this), block, 0);
    return block.ToSysEx();
}

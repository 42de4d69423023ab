/*
 * Moves the local data between its members and a fixed block of bytes. The name, the field table
 * and the retained bytes together account for each of the 37 offsets, and reading and writing go
 * through the same tables, so an offset changed there changes in both directions. Retained bytes
 * are numbered from 1 outside the class and stored from 0 inside it.
 */
#include "model/BrixelLocals.h"

#include "model/SysExFieldTable.h"
#include "model/UnitTextField.h"

namespace
{
using Data = CTemplateLocalData;

const std::size_t kName = 0;
const std::size_t kNameLength = 16;
// Retained bytes 1 to 7, in this order.
const std::size_t kRetainedOffsets[CBrixelLocals::kRetainedByteCount] = {17, 18, 25, 29, 30, 33, 34};

// Each entry gives a getter, a setter, a block offset and a bit mask. Offset 20 appears twice
// because two port flags share that byte, as bits 0x10 and 0x20. For the transpose, -12 is written
// as 52, and 52 reads back as -12.
const SysExField<Data> kBrixelLocalFields[] = {
    MemberField<&Data::GetReservedByte1, &Data::SetReservedByte1>(16, 0xFF),
    MemberField<&Data::GetKeyboardMIDIChannel, &Data::SetKeyboardMIDIChannel>(19, 0xFF),
    MemberField<&Data::IsUSBPortEnabled, &Data::EnableUSBPort>(20, 0x10),
    MemberField<&Data::IsMIDIPort1Enabled, &Data::EnableMIDIPort1>(20, 0x20),
    MemberField<&Data::GetReservedByte2, &Data::SetReservedByte2>(21, 0xFF),
    MemberField<&Data::GetReservedByte3, &Data::SetReservedByte3>(22, 0xFF),
    MemberField<&Data::GetVelocityCurve, &Data::SetVelocityCurve>(23, 0xFF),
    MemberField<&Data::GetOctave, &Data::SetOctave>(24, 0xFF),
    MemberField<&Data::GetOverrideMIDIChannel, &Data::SetOverrideMIDIChannel>(26, 0xFF),
    MemberField<&Data::GetPadXType, &Data::SetPadXType>(27, 0xFF),
    MemberField<&Data::GetPadYType, &Data::SetPadYType>(28, 0xFF),
    MemberField<&Data::GetSynthByControl, &Data::SetSynthByControl>(31, 0xFF),
    MemberField<&Data::IsSynthByMIDI, &Data::SetSynthByMIDI>(32, 0xFF), // any byte but 0 reads as on
    // Transpose + 64: a transpose of 64 or more goes out with bit 7 set, so as 0.
    {35, 0xFF, [](const Data& data) { return data.GetTranspose() + 64; },
     [](Data& data, int byte) { data.SetTranspose(byte - 64); }},
    MemberField<&Data::IsHybrid, &Data::SetHybrid>(36, 0xFF),
};
} // namespace

CBrixelLocals::CBrixelLocals()
{
    CBrixelLocals::SetDefaults();
}

void CBrixelLocals::SetDefaults()
{
    CTemplateLocalData::SetDefaults();
    m_retained.fill(0);
    // Comes after the base defaults so that it has the last word; a transpose of 0 is written as
    // byte 64.
    SetTranspose(0);
}

bool CBrixelLocals::FromSysEx(const CSysExStream& stream, std::size_t& position)
{
    CSysExBlock block(kBlockSize);
    if (!block.Take(stream, position))
        return false;
    SetName(ReadPaddedTextField(block, kName, kNameLength));
    DecodeSysExFields(kBrixelLocalFields, block, 0, static_cast<Data&>(*this));
    // Retained byte 3, for example, is m_retained[2] and comes from offset 25.
    for (std::size_t i = 0; i < kRetainedByteCount; ++i)
        m_retained[i] = block[kRetainedOffsets[i]];
    return true;
}

CSysExStream CBrixelLocals::ToSysEx()
{
    CSysExBlock block(kBlockSize);
    WritePaddedTextField(block, kName, kNameLength, GetNameBytes());
    EncodeSysExFields(kBrixelLocalFields, static_cast<const Data&>(*this), block, 0);
    for (std::size_t i = 0; i < kRetainedByteCount; ++i)
        block.Set(kRetainedOffsets[i], m_retained[i]);
    return block.ToSysEx();
}

unsigned char CBrixelLocals::GetRetainedByte(std::size_t number) const
{
    // The lower bound matters as much as the upper: number is unsigned, so 0 - 1 would wrap to a
    // huge index.
    return number >= 1 && number <= kRetainedByteCount ? m_retained[number - 1] : 0;
}

void CBrixelLocals::SetRetainedByte(std::size_t number, unsigned char value)
{
    if (number >= 1 && number <= kRetainedByteCount)
        m_retained[number - 1] = value;
}

/*
 * Moves a JV template's global settings between its fixed-size block and the shared local data.
 * One field table serves both directions for the settings that fill a whole byte; the name and the
 * ports byte need conversion and are handled beside it. The ports byte is remembered at decoding,
 * and the encoder combines it with the current enables.
 */
#include "model/TrivexJVLocals.h"

#include "model/SysExFieldTable.h"
#include "model/TrivexJVPortsByte.h"
#include "model/UnitTextField.h"

namespace
{
using Data = CTemplateLocalData;

const std::size_t kName = 0;
const std::size_t kNameLength = 16;
const std::size_t kPorts = 19;

// Adding an entry here makes the setting both read and written. Offset 19 is left out because that
// byte holds two enables.
const SysExField<Data> kTrivexJVLocalFields[] = {
    MemberField<&Data::GetVelocityCurve, &Data::SetVelocityCurve>(16, 0xFF),
    MemberField<&Data::GetOverrideMIDIChannel, &Data::SetOverrideMIDIChannel>(17, 0xFF),
    MemberField<&Data::GetKeyboardMIDIChannel, &Data::SetKeyboardMIDIChannel>(18, 0xFF),
    MemberField<&Data::GetPadXType, &Data::SetPadXType>(20, 0xFF),
    MemberField<&Data::GetPadYType, &Data::SetPadYType>(21, 0xFF),
    MemberField<&Data::GetOctave, &Data::SetOctave>(22, 0xFF),
};
} // namespace

bool CTrivexJVLocals::FromSysEx(const CSysExStream& stream, std::size_t& position)
{
    CSysExBlock block(kBlockSize);
    if (!block.Take(stream, position))
        return false;
    SetName(ReadPaddedTextField(block, kName, kNameLength));
    DecodeSysExFields(kTrivexJVLocalFields, block, 0, static_cast<Data&>(*this));
    m_portsByte = block[kPorts];
    // Preset from the current enables, which an unknown ports byte leaves unchanged.
    bool usb = IsUSBPortEnabled();
    bool midi1 = IsMIDIPort1Enabled();
    ReadTrivexJVPortsByte(m_portsByte, usb, midi1);
    EnableUSBPort(usb);
    EnableMIDIPort1(midi1);
    return true;
}

CSysExStream CTrivexJVLocals::ToSysEx()
{
    CSysExBlock block(kBlockSize);
    // Takes the untrimmed bytes, since GetName would drop trailing spaces.
    WritePaddedTextField(block, kName, kNameLength, GetNameBytes());
    EncodeSysExFields(kTrivexJVLocalFields, static_cast<const Data&>(*this), block, 0);
    block.Set(kPorts, TrivexJVPortsByte(m_portsByte, IsUSBPortEnabled(), IsMIDIPort1Enabled()));
    return block.ToSysEx();
}

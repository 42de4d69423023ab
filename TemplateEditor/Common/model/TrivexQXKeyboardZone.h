#pragma once

#include "model/KeyboardZone.h"
#include "model/SysExSerializable.h"

// A keyboard zone in the form of a Trivex QX template message, 10 bytes:
//   0   channel: common group 0x00, keyboard group 0x20, own group 0x40 | MIDI channel (0-based);
//       read: 0x00 common, 0x20 keyboard, anything else own; the channel is always the low 4 bits
//   1   port enables in bits 0-4; port group own 0x40, keyboard 0x20, common neither;
//       read: keyboard when bit 5 is set, else own when bit 6 is set, else common
//   2   velocity offset
//   3   bottom note
//   4   top note
//   5   transpose (64 = none)
//   6   bit 0 pitch bend, bit 1 mod wheel, bit 2 aftertouch
//   7-9 0, skipped when read
class CTrivexQXKeyboardZone : public CKeyboardZone, public ISysExSerializable
{
public:
    static constexpr std::size_t kSize = 10;

    // False (nothing read, position unchanged) only when fewer than 10 bytes are left.
    bool FromSysEx(const CSysExStream& stream, std::size_t& position) override;
    CSysExStream ToSysEx() override;
    void AppendSysEx(CSysExStream& message) override;
};

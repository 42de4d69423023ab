#pragma once

#include <cstddef>

#include "model/KeyboardZone.h"
#include "model/SysExSerializable.h"

// A keyboard zone of the plain Trivex with its 10-byte record: channel and port enables, velocity
// offset, note range, transpose and the pitch-bend, mod-wheel and aftertouch flags, then four
// bytes 0. The zone's channel group, port group and USB Ports 2 and 3 do not travel.
class CTrivexKeyboardZone : public CKeyboardZone, public ISysExSerializable
{
public:
    static const std::size_t kRecordSize = 10;

    // False, with the zone untouched, when the record's bytes are not all there.
    bool FromSysEx(const CSysExStream& stream, std::size_t& position) override;
    CSysExStream ToSysEx() override;
};

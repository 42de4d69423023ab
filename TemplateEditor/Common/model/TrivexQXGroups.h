#pragma once

#include "model/TemplateGroups.h"

// The group record of a Trivex QX template message, 4 bytes:
//   0   16 when the keyboard group uses the common channel, else keyboard channel - 1
//   1   keyboard port enables in bits 0-4; bit 6 set when the keyboard group has its own ports
//   2   common channel - 1
//   3   common port enables in bits 0-4; bit 6 always set
// Reading takes the keyboard channel from the low 4 bits of byte 0 whatever bit 4 says, so a
// keyboard group that uses the common channel reads back with its own channel 1.
class CTrivexQXGroups : public CTemplateGroups
{
public:
    static constexpr std::size_t kSize = 4;

    // False (nothing read, position unchanged) only when fewer than 4 bytes are left.
    bool FromSysEx(const CSysExStream& stream, std::size_t& position) override;
    CSysExStream ToSysEx() override;
    void AppendSysEx(CSysExStream& message) override { WriteRecord(message.Extend(kSize)); }
    // The 4 bytes, written at record.
    void WriteRecord(unsigned char* record) const;
};

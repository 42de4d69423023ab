#pragma once

#include <cstddef>

#include "model/TemplateLocals.h"

// The local data of a Trivex JV template and its 24-byte block: template name, curve, override
// channel, keyboard channel, the ports byte (MIDI Port 1 and USB Port), pad types and octave. The
// JV holds no maker name.
class CTrivexJVLocals : public CTemplateLocals
{
public:
    static const std::size_t kBlockSize = 24;

    // False, with the data untouched, when the block's bytes are not all there.
    bool FromSysEx(const CSysExStream& stream, std::size_t& position) override;
    CSysExStream ToSysEx() override;

    // The ports byte of the last decode (0 before the first).
    unsigned char GetPortsByte() const { return m_portsByte; }

private:
    unsigned char m_portsByte = 0;
};

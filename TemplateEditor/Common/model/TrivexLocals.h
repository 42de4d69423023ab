#pragma once

#include <cstddef>

#include "model/TemplateLocals.h"

// The local data of a plain Trivex template and its 41-byte block: template name, the keyboard's
// channel and ports, curve, octave, snapshot, pick-up and aftertouch flags, maker name, override
// channel, pad types and the five reserved bytes.
class CTrivexLocals : public CTemplateLocals
{
public:
    static const std::size_t kBlockSize = 41;

    // False, with the data untouched, when the block's bytes are not all there.
    bool FromSysEx(const CSysExStream& stream, std::size_t& position) override;
    CSysExStream ToSysEx() override;
};

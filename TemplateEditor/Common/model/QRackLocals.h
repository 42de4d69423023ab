#pragma once

#include <cstddef>

#include "model/TemplateLocals.h"

// The local data of a Q-Rack template and its 40-byte block: template and maker names, the
// keyboard's channel and ports, curve, octave, the snapshot, synth-template and aftertouch flags,
// override channel, pad types and reserved bytes 1 to 4.
class CQRackLocals : public CTemplateLocals
{
public:
    static const std::size_t kBlockSize = 40;

    // False, with the data untouched, when the block's bytes are not all there.
    bool FromSysEx(const CSysExStream& stream, std::size_t& position) override;
    CSysExStream ToSysEx() override;
};

#pragma once

#include <array>
#include <cstddef>

#include "model/TemplateLocals.h"

// The local data of a Brixel template and its 37-byte block: template name, reserved bytes 1 to
// 3, keyboard channel, MIDI Port 1 and USB Port, curve, octave, override channel, pad types, the
// synth-by-control, synth-by-MIDI, transpose and hybrid settings, and seven bytes that the Brixel
// carries and this editor does not interpret (retained bytes 1 to 7). The Brixel holds no maker
// name.
class CBrixelLocals : public CTemplateLocals
{
public:
    static const std::size_t kBlockSize = 37;
    static const std::size_t kRetainedByteCount = 7;

    CBrixelLocals();

    // The local-data defaults, then the retained bytes and the transpose 0.
    void SetDefaults() override;

    // False, with the data untouched, when the block's bytes are not all there.
    bool FromSysEx(const CSysExStream& stream, std::size_t& position) override;
    CSysExStream ToSysEx() override;

    // Retained byte number (1 to 7); 0 for any other number, where writes are ignored.
    unsigned char GetRetainedByte(std::size_t number) const;
    void SetRetainedByte(std::size_t number, unsigned char value);

private:
    std::array<unsigned char, kRetainedByteCount> m_retained{};
};

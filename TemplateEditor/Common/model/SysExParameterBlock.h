#pragma once

#include <cstddef>
#include <vector>

#include "model/SysExSerializable.h"

// A block of bytes that a format carries without interpreting them: parameters at fixed offsets
// of the block, filler (written 0, skipped when read) everywhere else. Each kind of block gives
// its size, the offsets and the defaults of its parameters.
class CSysExParameterBlock : public ISysExSerializable
{
public:
    // False, with the parameters untouched, when the block's bytes are not all there.
    bool FromSysEx(const CSysExStream& stream, std::size_t& position) override;
    CSysExStream ToSysEx() override;

    void SetDefaults() { m_values = m_defaults; }
    std::size_t GetParameterCount() const { return m_values.size(); }
    // Parameter index (0-based); 0 for an index outside the block, where writes are ignored.
    unsigned char GetParameter(std::size_t index) const { return index < m_values.size() ? m_values[index] : 0; }
    void SetParameter(std::size_t index, unsigned char value);

    bool operator==(const CSysExParameterBlock& other) const { return m_values == other.m_values; }
    bool operator!=(const CSysExParameterBlock& other) const { return !(*this == other); }

protected:
    // offsets and defaults have the same number of entries; every offset lies inside the block.
    CSysExParameterBlock(std::size_t blockSize, std::vector<std::size_t> offsets, std::vector<unsigned char> defaults);

private:
    std::size_t m_blockSize;
    std::vector<std::size_t> m_offsets;
    std::vector<unsigned char> m_defaults;
    std::vector<unsigned char> m_values;
};

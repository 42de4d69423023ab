/*
 * Copies parameter bytes between a message and m_values through a temporary block of the full
 * size, value i standing at byte m_offsets[i].
 */
#include "model/SysExParameterBlock.h"

#include <utility>

#include "model/SysExBlock.h"

// m_values copies the member m_defaults, since the argument has been moved from; m_defaults must
// therefore stay declared before m_values.
CSysExParameterBlock::CSysExParameterBlock(std::size_t blockSize, std::vector<std::size_t> offsets,
                                           std::vector<unsigned char> defaults)
    : m_blockSize(blockSize), m_offsets(std::move(offsets)), m_defaults(std::move(defaults)), m_values(m_defaults)
{
}

bool CSysExParameterBlock::FromSysEx(const CSysExStream& stream, std::size_t& position)
{
    CSysExBlock block(m_blockSize);
    if (!block.Take(stream, position))
        return false;
    // With offsets {2, 5}, values 0 and 1 come from block bytes 2 and 5.
    for (std::size_t i = 0; i < m_values.size(); ++i)
        m_values[i] = block[m_offsets[i]];
    return true;
}

CSysExStream CSysExParameterBlock::ToSysEx()
{
    CSysExBlock block(m_blockSize);
    for (std::size_t i = 0; i < m_values.size(); ++i)
        block.Set(m_offsets[i], m_values[i]);
    return block.ToSysEx();
}

void CSysExParameterBlock::SetParameter(std::size_t index, unsigned char value)
{
    if (index < m_values.size())
        m_values[index] = value;
}

#include "model/SysExBlock.h"

bool CSysExBlock::Take(const CSysExStream& stream, std::size_t& position)
{
    if (stream.RemainingFrom(position) < m_bytes.size())
        return false;
    for (std::size_t i = 0; i < m_bytes.size(); ++i)
        m_bytes[i] = stream[position + i];
    position += m_bytes.size();
    return true;
}

void CSysExBlock::Set(std::size_t offset, unsigned char byte)
{
    if (offset < m_bytes.size())
        m_bytes[offset] = byte;
}

CSysExStream CSysExBlock::ToSysEx() const
{
    CSysExStream stream;
    for (unsigned char byte : m_bytes)
        stream.PushDataByte(byte);
    return stream;
}

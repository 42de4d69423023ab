#include "model/SysExBlock.h"

#include <algorithm>

bool CSysExBlock::Take(const CSysExStream& stream, std::size_t& position)
{
    if (stream.RemainingFrom(position) < m_bytes.size())
        return false;
    std::copy(stream.data() + position, stream.data() + position + m_bytes.size(), m_bytes.begin());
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
    unsigned char* const bytes = stream.Extend(m_bytes.size());
    for (std::size_t i = 0; i < m_bytes.size(); ++i)
        bytes[i] = CSysExStream::DataByte(m_bytes[i]);
    return stream;
}

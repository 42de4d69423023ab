/*
 * Copies the JV's short header between a stream and the start of the base class's bytes. Decoding
 * consumes the bytes before judging them, so a header of another kind still moves the position and
 * replaces the stored ones.
 */
#include "model/TrivexJVSysExHeader.h"

bool CTrivexJVSysExHeader::FromSysEx(const CSysExStream& stream, std::size_t& position)
{
    if (stream.RemainingFrom(position) < kJVSize)
        return false;
    for (std::size_t i = 0; i < kJVSize; ++i)
        m_bytes[i] = stream[position + i];
    position += kJVSize;
    return IsValid();
}

CSysExStream CTrivexJVSysExHeader::ToSysEx()
{
    CSysExStream stream;
    for (std::size_t i = 0; i < kJVSize; ++i)
        stream.PushByte(m_bytes[i]);
    return stream;
}

bool CTrivexJVSysExHeader::IsValid() const
{
    return HasManufacturerID() && m_bytes[kFamily] == 0x02 && m_bytes[kKind] == kKindByte;
}

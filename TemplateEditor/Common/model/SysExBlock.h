#pragma once

#include <cstddef>
#include <vector>

#include "model/SysExStream.h"

// A fixed-size block of a template message (a local-data block, a zone, a control record), read
// and written by byte offset. Every format reads its blocks through Take, which refuses a block
// whose bytes are not all in the message, so no decoder reads past the end of a short message;
// offsets outside the block read 0 and are not written.
class CSysExBlock
{
public:
    // A block of size bytes 0.
    explicit CSysExBlock(std::size_t size) : m_bytes(size, 0) {}

    // Copies size bytes of the stream from the position into the block and advances the position
    // past them; false, with block and position untouched, when fewer remain.
    bool Take(const CSysExStream& stream, std::size_t& position);

    std::size_t size() const { return m_bytes.size(); }
    unsigned char operator[](std::size_t offset) const { return offset < m_bytes.size() ? m_bytes[offset] : 0; }
    void Set(std::size_t offset, unsigned char byte);
    // The bytes as a message part, each pushed as a data byte (CSysExStream::PushDataByte), so
    // that no block puts a framing byte inside a message.
    CSysExStream ToSysEx() const;

private:
    std::vector<unsigned char> m_bytes;
};

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/InputFile.h"

class wxFileName;

// One MIDI System Exclusive message as a growable sequence of bytes.
//
// Every operation that adds bytes (except AppendNulls) applies the masking rule: a byte with bit 7
// set is stored as 0, except the framing bytes 0xF0 and 0xF7, which are stored as they are. So no
// encoder can put a data byte above 0x7F into a message.
class CSysExStream
{
public:
    static constexpr unsigned char kStart = 0xF0;
    static constexpr unsigned char kEnd = 0xF7;

    CSysExStream() = default;
    // Takes the bytes up to the first 0xF7 under the masking rule and always ends with 0xF7.
    explicit CSysExStream(const std::basic_string<unsigned char>& bytes);

    // The byte the masking rule stores for byte.
    static unsigned char Masked(unsigned char byte)
    {
        const bool framing = byte == kStart || byte == kEnd;
        return (byte & 0x80) != 0 && !framing ? 0 : byte;
    }
    // The byte a data value is written as: a value outside 0-127 is written as 0, 0xF0 and 0xF7
    // included, so that an encoder puts the framing bytes only where it means them (first and
    // last).
    static unsigned char DataByte(int value) { return static_cast<unsigned>(value) <= 0x7F ? static_cast<unsigned char>(value) : 0; }
    // to[i] := DataByte(from[i]) for count bytes, eight at a time.
    static void CopyAsDataBytes(const unsigned char* from, unsigned char* to, std::size_t count);

    // Inline: every encoder writes each byte of its message through here.
    void PushByte(unsigned char byte) { m_bytes.push_back(Masked(byte)); }
    void PushDataByte(int value) { m_bytes.push_back(DataByte(value)); }
    // Appends every byte of the other stream under the masking rule; returns the other's size.
    int Append(const CSysExStream& other);
    // Appends count bytes under the masking rule.
    void Append(const unsigned char* bytes, std::size_t count);
    void AppendNulls(std::size_t count);
    // Appends count bytes of 0 and answers where they start, so that an encoder writes a record
    // of known size in place, each byte through DataByte (or Masked). The answer holds until the
    // stream next grows.
    unsigned char* Extend(std::size_t count)
    {
        const std::size_t start = m_bytes.size();
        m_bytes.resize(start + count);
        return m_bytes.data() + start;
    }
    void Clear() { m_bytes.clear(); }
    // Cuts the stream to count bytes, or pads it with bytes of 0 up to count.
    void Resize(std::size_t count) { m_bytes.resize(count); }
    // Room for the given number of bytes, so that an encoder that knows its message's size
    // writes it without growing the stream again and again.
    void Reserve(std::size_t count) { m_bytes.reserve(count); }

    bool HasNonNullByte() const;
    // Every byte between the first and the last is a data byte (below 0x80), as encoders write
    // them; a damaged message may hold a 0xF0 or 0xF7 there.
    bool HasDataBytesOnlyInside() const;
    // A copy in which each byte between the first and the last that is not a data byte is 0, the
    // byte an encoder writes for a value it cannot carry.
    CSysExStream WithDataBytesOnlyInside() const;
    // More than 4 bytes, framed by 0xF0 and 0xF7, bytes 4 up to the one before the last below
    // 0x80. Bytes 1-3 are not examined.
    bool IsValid() const;

    // Reads one message from the file: skips whatever stands before the first 0xF0 at or after
    // offset and stops after the next 0xF7. Returns IsValid of what was read; false, with the
    // stream left as it was, when the file cannot be opened or cannot be a file of its kind (no
    // regular file, or larger than the kind allows: see model/InputFile.h).
    bool LoadFromFile(const wxFileName& fileName, std::size_t offset, eInputFileKind kind);
    // The same, and nextOffset tells where the bytes after the message start (the file's length
    // when it ended inside the message), so that a reader of several messages resumes there.
    bool LoadFromFile(const wxFileName& fileName, std::size_t offset, std::size_t& nextOffset, eInputFileKind kind);

    // Writes the bytes to the file, replacing it or appended to it; false when the file cannot be
    // written. A save that fails leaves the file that was there as it was.
    bool SaveToFile(const wxFileName& fileName, bool append) const;

    std::size_t size() const { return m_bytes.size(); }
    // The number of bytes from position to the end (0 when position is at or past the end), so
    // that a reader checks it has a whole record before it reads one.
    std::size_t RemainingFrom(std::size_t position) const { return position < m_bytes.size() ? m_bytes.size() - position : 0; }
    bool empty() const { return m_bytes.empty(); }
    unsigned char operator[](std::size_t index) const { return m_bytes[index]; }
    unsigned char& operator[](std::size_t index) { return m_bytes[index]; }
    const unsigned char* data() const { return m_bytes.data(); }
    unsigned char* data() { return m_bytes.data(); }
    const std::vector<unsigned char>& GetBytes() const { return m_bytes; }

    bool operator==(const CSysExStream& other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const CSysExStream& other) const { return m_bytes != other.m_bytes; }

private:
    std::vector<unsigned char> m_bytes;
};

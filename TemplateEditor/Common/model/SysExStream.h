#pragma once

#include <cstddef>
#include <string>
#include <vector>

class wxFileName;

// One MIDI System Exclusive message as a growable sequence of bytes.
//
// Every operation that adds bytes (except AppendNulls) applies the masking rule: a byte with bit 7
// set is stored as 0, except the framing bytes 0xF0 and 0xF7, which are stored as they are. So no
// encoder can put a data byte above 0x7F into a message.
class CSysExStream
{
public:
    CSysExStream() = default;
    // Takes the bytes up to the first 0xF7 under the masking rule and always ends with 0xF7.
    explicit CSysExStream(const std::basic_string<unsigned char>& bytes);

    void PushByte(unsigned char byte);
    int Append(const CSysExStream& other);
    void AppendNulls(std::size_t count);
    void Clear() { m_bytes.clear(); }

    bool HasNonNullByte() const;
    bool IsValid() const;

    bool LoadFromFile(const wxFileName& fileName, std::size_t offset);
    bool SaveToFile(const wxFileName& fileName, bool append) const;

    std::size_t size() const { return m_bytes.size(); }
    bool empty() const { return m_bytes.empty(); }
    unsigned char operator[](std::size_t index) const { return m_bytes[index]; }
    unsigned char& operator[](std::size_t index) { return m_bytes[index]; }
    const unsigned char* data() const { return m_bytes.data(); }
    const std::vector<unsigned char>& GetBytes() const { return m_bytes; }

    bool operator==(const CSysExStream& other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const CSysExStream& other) const { return m_bytes != other.m_bytes; }

private:
    std::vector<unsigned char> m_bytes;
};

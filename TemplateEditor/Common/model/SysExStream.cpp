#include "model/SysExStream.h"

#include <cstdint>
#include <cstring>

#include <wx/filename.h>

#include "model/SafeFileWrite.h"

namespace
{
// Reading a file block by block: the bytes go to the message exactly as if the file were read
// byte by byte.
const std::size_t kReadBlockSize = 8192;

const std::size_t kWordSize = sizeof(std::uint64_t);
const std::uint64_t kHighBits = 0x8080808080808080ull; // bit 7 of each byte of a word

// to[i] := the masking rule's byte for from[i]: eight bytes at a time where none has bit 7 set.
void CopyMasked(const unsigned char* from, unsigned char* to, std::size_t count)
{
    std::size_t i = 0;
    for (; i + kWordSize <= count; i += kWordSize)
    {
        std::uint64_t word;
        std::memcpy(&word, from + i, kWordSize);
        if ((word & kHighBits) == 0)
        {
            std::memcpy(to + i, &word, kWordSize);
            continue;
        }
        for (std::size_t k = i; k < i + kWordSize; ++k)
            to[k] = CSysExStream::Masked(from[k]);
    }
    for (; i < count; ++i)
        to[i] = CSysExStream::Masked(from[i]);
}

} // namespace

void CSysExStream::CopyAsDataBytes(const unsigned char* from, unsigned char* to, std::size_t count)
{
    std::size_t i = 0;
    for (; i + kWordSize <= count; i += kWordSize)
    {
        std::uint64_t word;
        std::memcpy(&word, from + i, kWordSize);
        // Each byte with bit 7 set becomes 0: its bit 7, moved to bit 0 and times 0xFF, covers it.
        word &= ~(((word & kHighBits) >> 7) * 0xFF);
        std::memcpy(to + i, &word, kWordSize);
    }
    for (; i < count; ++i)
        to[i] = DataByte(from[i]);
}

namespace
{
// The bytes OR-ed together eight at a time (the last few into the lowest byte): a bit is set in
// some byte of the result when it is set in some byte of the count.
std::uint64_t OrOfBytes(const unsigned char* bytes, std::size_t count)
{
    std::uint64_t any = 0;
    std::size_t i = 0;
    for (; i + kWordSize <= count; i += kWordSize)
    {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, kWordSize);
        any |= word;
    }
    for (; i < count; ++i)
        any |= bytes[i];
    return any;
}

bool AllDataBytes(const unsigned char* bytes, std::size_t count)
{
    return (OrOfBytes(bytes, count) & kHighBits) == 0;
}

// Where the byte first stands in [from, end), or end.
const unsigned char* Find(const unsigned char* from, const unsigned char* end, unsigned char byte)
{
    const void* found = std::memchr(from, byte, static_cast<std::size_t>(end - from));
    return found != nullptr ? static_cast<const unsigned char*>(found) : end;
}
} // namespace

CSysExStream::CSysExStream(const std::basic_string<unsigned char>& bytes)
{
    const unsigned char* const begin = bytes.data();
    const unsigned char* const end = Find(begin, begin + bytes.size(), kEnd);
    Append(begin, static_cast<std::size_t>(end - begin));
    m_bytes.push_back(kEnd);
}

void CSysExStream::Append(const unsigned char* bytes, std::size_t count)
{
    const std::size_t start = m_bytes.size();
    m_bytes.resize(start + count);
    CopyMasked(bytes, m_bytes.data() + start, count);
}

int CSysExStream::Append(const CSysExStream& other)
{
    const std::size_t count = other.m_bytes.size(); // other may be this stream
    const std::size_t start = m_bytes.size();
    m_bytes.resize(start + count);
    // After the resize, which may have moved other's bytes when other is this stream.
    CopyMasked(other.m_bytes.data(), m_bytes.data() + start, count);
    return static_cast<int>(count);
}

void CSysExStream::AppendNulls(std::size_t count)
{
    m_bytes.insert(m_bytes.end(), count, 0);
}

bool CSysExStream::HasNonNullByte() const
{
    return OrOfBytes(m_bytes.data(), m_bytes.size()) != 0;
}

bool CSysExStream::HasDataBytesOnlyInside() const
{
    return m_bytes.size() <= 2 || AllDataBytes(m_bytes.data() + 1, m_bytes.size() - 2);
}

CSysExStream CSysExStream::WithDataBytesOnlyInside() const
{
    CSysExStream data(*this);
    for (std::size_t i = 1; i + 1 < data.m_bytes.size(); ++i)
        data.m_bytes[i] = (data.m_bytes[i] & 0x80) != 0 ? 0 : data.m_bytes[i];
    return data;
}

bool CSysExStream::IsValid() const
{
    if (m_bytes.size() <= 4 || m_bytes.front() != kStart || m_bytes.back() != kEnd)
        return false;
    return AllDataBytes(m_bytes.data() + 4, m_bytes.size() - 5);
}

bool CSysExStream::LoadFromFile(const wxFileName& fileName, std::size_t offset, eInputFileKind kind)
{
    std::size_t nextOffset = 0;
    return LoadFromFile(fileName, offset, nextOffset, kind);
}

bool CSysExStream::LoadFromFile(const wxFileName& fileName, std::size_t offset, std::size_t& nextOffset,
                                eInputFileKind kind)
{
    nextOffset = offset;
    CInputFile file;
    if (!file.Open(fileName.GetFullPath(), kind))
        return false;
    m_bytes.clear();
    if (!file.Seek(offset))
        return false;

    bool inMessage = false;
    std::vector<unsigned char> block(kReadBlockSize);
    for (;;)
    {
        const ssize_t got = file.Read(block.data(), block.size());
        if (got <= 0) // the end of the file, or a read error: the message stays incomplete
            return IsValid();
        const unsigned char* from = block.data();
        const unsigned char* const end = from + got;
        if (!inMessage)
        {
            // Bytes before the message, a stray 0xF7 included, are skipped.
            from = Find(from, end, kStart);
            inMessage = from != end;
        }
        // The message up to its 0xF7 (a second 0xF0 included), or to the end of the block.
        const unsigned char* const last = Find(from, end, kEnd);
        const bool complete = last != end;
        const unsigned char* const next = complete ? last + 1 : end;
        Append(from, static_cast<std::size_t>(next - from));
        nextOffset += static_cast<std::size_t>(next - block.data());
        if (complete)
            return IsValid();
    }
}

bool CSysExStream::SaveToFile(const wxFileName& fileName, bool append) const
{
    const wxCharBuffer path = fileName.GetFullPath().fn_str();
    if (path.data() == nullptr) // a name the file system's encoding cannot hold
        return false;
    return append ? SafeAppendToFile(path.data(), m_bytes.data(), m_bytes.size())
                  : SafeReplaceFile(path.data(), m_bytes.data(), m_bytes.size());
}

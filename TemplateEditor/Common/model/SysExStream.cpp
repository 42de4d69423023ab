#include "model/SysExStream.h"

#include <algorithm>

#include <wx/filename.h>

#include "model/SafeFileWrite.h"

namespace
{
// Reading a file block by block: the bytes go to the message one by one, exactly as if the file
// were read byte by byte.
const std::size_t kReadBlockSize = 8192;
} // namespace

CSysExStream::CSysExStream(const std::basic_string<unsigned char>& bytes)
{
    for (unsigned char byte : bytes)
    {
        if (byte == kEnd)
            break;
        PushByte(byte);
    }
    m_bytes.push_back(kEnd);
}

int CSysExStream::Append(const CSysExStream& other)
{
    const std::size_t count = other.m_bytes.size(); // other may be this stream
    m_bytes.reserve(m_bytes.size() + count);
    for (std::size_t i = 0; i < count; ++i)
        PushByte(other.m_bytes[i]);
    return static_cast<int>(count);
}

void CSysExStream::AppendNulls(std::size_t count)
{
    m_bytes.insert(m_bytes.end(), count, 0);
}

bool CSysExStream::HasNonNullByte() const
{
    return std::any_of(m_bytes.begin(), m_bytes.end(), [](unsigned char byte) { return byte != 0; });
}

bool CSysExStream::IsValid() const
{
    if (m_bytes.size() <= 4 || m_bytes.front() != kStart || m_bytes.back() != kEnd)
        return false;
    return std::none_of(m_bytes.begin() + 4, m_bytes.end() - 1, [](unsigned char byte) { return (byte & 0x80) != 0; });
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
        for (ssize_t i = 0; i < got; ++i)
        {
            const unsigned char byte = block[static_cast<std::size_t>(i)];
            ++nextOffset;
            if (byte == kStart)
                inMessage = true;
            else if (!inMessage)
                continue; // bytes before the message, a stray 0xF7 included
            PushByte(byte);
            if (byte == kEnd)
                return IsValid();
        }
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

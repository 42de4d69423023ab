#include "midi/OSUpdateFile.h"

#include <algorithm>
#include <cstddef>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "midi/MIDIRecords.h"

namespace
{
constexpr std::size_t kMarkerByte = 7;
constexpr std::size_t kVersionByte = 9;
} // namespace

bool COSUpdateFile::Load(const wxFileName& fileName)
{
    CSysExFile::Load(fileName);
    m_bAltered = false;
    std::vector<unsigned char> bytes;
    {
        wxLogNull quiet; // the caller tells the user
        wxFile file;
        const wxFileOffset length = file.Open(fileName.GetFullPath(), wxFile::read) ? file.Length() : -1;
        bytes.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
        if (length < 0 || file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            bytes.clear();
    }
    auto from = bytes.cbegin();
    for (const CSysExStream& message : GetMessages())
    {
        from = std::search(from, bytes.cend(), message.GetBytes().cbegin(), message.GetBytes().cend());
        if (from == bytes.cend())
        {
            m_bAltered = true;
            break;
        }
        from += static_cast<std::ptrdiff_t>(message.size());
    }
    return IsValid();
}

bool COSUpdateFile::IsValid() const
{
    const std::vector<CSysExStream>& messages = GetMessages();
    if (m_bAltered || messages.size() < 2 || !CSysExFile::IsValid())
        return false;
    for (std::size_t index = 0; index < messages.size(); ++index)
    {
        const CSysExStream& message = messages[index];
        const unsigned char expected =
            index == 0 ? kFirstMarker : (index + 1 == messages.size() ? kLastMarker : kMiddleMarker);
        if (message.size() <= kMarkerByte || message[kMarkerByte] != expected)
            return false;
        // A longer message would reach the unit cut short by the port layer.
        if (message.size() > static_cast<std::size_t>(MIDI::kMaxSysexLength))
            return false;
    }
    return true;
}

COSVersion COSUpdateFile::GetOSVersion() const
{
    const std::vector<CSysExStream>& messages = GetMessages();
    // Both version bytes must stand before the message's closing 0xF7.
    if (messages.empty() || messages.front().size() < kVersionByte + 3)
        return COSVersion();
    const CSysExStream& first = messages.front();
    return COSVersion(first[kVersionByte], first[kVersionByte + 1]);
}

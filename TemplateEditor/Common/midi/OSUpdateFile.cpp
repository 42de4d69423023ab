#include "midi/OSUpdateFile.h"

#include <algorithm>
#include <cstddef>

#include <wx/filename.h>

#include "midi/MIDIRecords.h"

// A file of the largest size the reader takes is made of messages the port layer can send.
static_assert(kLargestOSUpdateMessage == static_cast<std::size_t>(MIDI::kMaxSysexLength),
              "the bound of an OS file follows the largest message sent to the unit");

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
    wxString refusal;
    ReadInputFile(fileName.GetFullPath(), GetKind(), bytes, refusal); // empty when it cannot be read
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

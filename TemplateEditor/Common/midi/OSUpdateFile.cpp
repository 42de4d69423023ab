#include "midi/OSUpdateFile.h"

#include <cstddef>

namespace
{
constexpr std::size_t kMarkerByte = 7;
constexpr std::size_t kVersionByte = 9;
} // namespace

bool COSUpdateFile::IsValid() const
{
    const std::vector<CSysExStream>& messages = GetMessages();
    if (messages.size() < 2 || !CSysExFile::IsValid())
        return false;
    for (std::size_t index = 0; index < messages.size(); ++index)
    {
        const CSysExStream& message = messages[index];
        const unsigned char expected =
            index == 0 ? kFirstMarker : (index + 1 == messages.size() ? kLastMarker : kMiddleMarker);
        if (message.size() <= kMarkerByte || message[kMarkerByte] != expected)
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

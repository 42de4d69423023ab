/*
 * Builds SysEx messages shaped like a firmware update, with bodies computed from position and
 * index, so equal arguments give equal bytes.
 */
#include "support/OSImage.h"

#include "support/ScratchFolder.h"

OSMessage MakeOSMessage(unsigned char marker, std::size_t index, unsigned char version1, unsigned char version2,
                        std::size_t size)
{
    OSMessage message = {0xF0, 0x00, 0x20, 0x29, 0x02, 0x03, 0x7F, marker, 0x00, version1, version2};
    // The + 1 keeps room for the closing 0xF7; the header and that byte make 12 the smallest
    // result. The remainder keeps body bytes below 0x80, as SysEx data must be: offset 11 of
    // message 1 gets (55 + 11) % 128 = 66.
    while (message.size() + 1 < size)
        message.push_back(static_cast<unsigned char>((message.size() * 5 + index * 11) % 0x80));
    message.push_back(0xF7);
    return message;
}

std::vector<OSMessage> MakeOSImage(int count, unsigned char version1, unsigned char version2)
{
    std::vector<OSMessage> messages;
    for (int index = 0; index < count; ++index)
    {
        // First wins over last: three messages get 7F, 7E, 7D, a single one gets 7F.
        const unsigned char marker = index == 0 ? 0x7F : (index + 1 == count ? 0x7D : 0x7E);
        messages.push_back(MakeOSMessage(marker, static_cast<std::size_t>(index), version1, version2));
    }
    return messages;
}

void WriteOSFile(const std::string& path, const std::vector<OSMessage>& messages)
{
    std::vector<unsigned char> bytes;
    for (const OSMessage& message : messages)
        bytes.insert(bytes.end(), message.begin(), message.end());
    WriteBytes(path, bytes);
}

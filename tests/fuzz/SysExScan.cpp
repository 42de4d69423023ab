/*
 * Finds the messages of a byte buffer with two memchr searches each, independently of the
 * program's own readers, so that the fuzz targets can compare the two results. ScanSysExMessages
 * only cuts and masks; whether a message counts as valid is left to IsValidScannedMessage, which
 * callers apply afterwards.
 */
#include "SysExScan.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "model/SysExStream.h"

std::vector<std::vector<unsigned char>> ScanSysExMessages(const std::uint8_t* data, std::size_t size,
                                                          eCutShort cutShort)
{
    std::vector<std::vector<unsigned char>> messages;
    const std::uint8_t* const end = data + size;
    for (const std::uint8_t* from = data; from != end;)
    {
        const void* start = std::memchr(from, CSysExStream::kStart, static_cast<std::size_t>(end - from));
        if (start == nullptr)
            break;
        from = static_cast<const std::uint8_t*>(start);
        // A second 0xF0 before the 0xF7 does not restart the message: it stays inside, unmasked,
        // where IsValidScannedMessage can find it.
        const void* last = std::memchr(from, CSysExStream::kEnd, static_cast<std::size_t>(end - from));
        const bool complete = last != nullptr;
        const std::uint8_t* const next = complete ? static_cast<const std::uint8_t*>(last) + 1 : end;
        if (!complete && cutShort == eCutShort::Drop)
            break;
        // The masking rule of every message the program reads, byte by byte.
        std::vector<unsigned char> message(from, next);
        for (unsigned char& byte : message)
        {
            if ((byte & 0x80) != 0 && byte != CSysExStream::kStart && byte != CSysExStream::kEnd)
                byte = 0;
        }
        messages.push_back(std::move(message));
        from = next;
    }
    return messages;
}

bool IsValidScannedMessage(const std::vector<unsigned char>& message)
{
    // The size test must come first, because begin() + 4 would lie beyond the end of a shorter
    // message.
    return message.size() > 4 && std::find(message.begin() + 4, message.end(), CSysExStream::kStart) == message.end();
}

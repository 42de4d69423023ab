#include "SysExScan.h"

#include <algorithm>

#include "model/SysExStream.h"

std::vector<std::vector<unsigned char>> ScanSysExMessages(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::vector<unsigned char>> messages;
    std::size_t i = 0;
    for (;;)
    {
        while (i < size && data[i] != CSysExStream::kStart)
            ++i;
        if (i == size)
            return messages;
        std::vector<unsigned char> message;
        bool complete = false;
        for (; i < size && !complete; ++i)
        {
            const unsigned char byte = data[i];
            complete = byte == CSysExStream::kEnd;
            message.push_back(byte == CSysExStream::kStart || complete || byte < 0x80 ? byte : 0);
        }
        if (!complete)
            return messages;
        messages.push_back(message);
    }
}

bool IsValidScannedMessage(const std::vector<unsigned char>& message)
{
    return message.size() > 4 && std::find(message.begin() + 4, message.end(), CSysExStream::kStart) == message.end();
}

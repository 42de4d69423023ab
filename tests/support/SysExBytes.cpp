/*
 * Helpers that build SysEx streams from plain bytes and turn bytes into readable hex for test
 * failures.
 */
#include "support/SysExBytes.h"

#include <cstdio>

CSysExStream PushedStream(std::initializer_list<int> bytes)
{
    CSysExStream stream;
    for (int byte : bytes)
        stream.PushByte(static_cast<unsigned char>(byte));
    return stream;
}

CSysExStream RawStream(const std::vector<unsigned char>& bytes)
{
    CSysExStream stream;
    // The stream is given its full length first, because the bytes are then written by index and
    // not pushed.
    stream.AppendNulls(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        stream[i] = bytes[i];
    return stream;
}

std::string HexDump(const std::vector<unsigned char>& bytes)
{
    std::string text;
    // At most 64 bytes are printed; a longer message, say 4112 bytes, ends with its total size.
    const std::size_t shown = bytes.size() < 64 ? bytes.size() : 64;
    for (std::size_t i = 0; i < shown; ++i)
    {
        // Two digits, a space and the terminating null.
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X ", bytes[i]);
        text += hex;
    }
    if (shown < bytes.size())
        text += "... (" + std::to_string(bytes.size()) + " bytes)";
    return text;
}

void PrintTo(const CSysExStream& stream, std::ostream* out)
{
    *out << "[" << HexDump(stream.GetBytes()) << "]";
}

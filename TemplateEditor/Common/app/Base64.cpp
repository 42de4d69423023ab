/*
 * Cuts the input into lines and each line into groups of three bytes, appending four characters
 * per group. A full line holds exactly 18 groups, so only the input's last group can need "=".
 */
#include "app/Base64.h"

#include <algorithm>

namespace
{
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const std::size_t kBytesPerLine = 54;

// One group of up to three bytes as four characters, filled with "=" when the group is short.
void EncodeGroup(const unsigned char* bytes, std::size_t count, std::string& out)
{
    const unsigned long group = (static_cast<unsigned long>(bytes[0]) << 16) |
                                (count > 1 ? static_cast<unsigned long>(bytes[1]) << 8 : 0) |
                                (count > 2 ? static_cast<unsigned long>(bytes[2]) : 0);
    // Bytes 4D 61 6E give the indices 19, 22, 5, 46, so "TWFu"; 4D alone gives "TQ==".
    out += kAlphabet[(group >> 18) & 0x3F];
    out += kAlphabet[(group >> 12) & 0x3F];
    out += count > 1 ? kAlphabet[(group >> 6) & 0x3F] : '=';
    out += count > 2 ? kAlphabet[group & 0x3F] : '=';
}
} // namespace

void Base64Encode(const unsigned char* bytes, std::size_t length, std::string& out)
{
    // For 55 bytes this adds 76 characters and 2 line feeds, exactly what is written.
    out.reserve(out.size() + (length + 2) / 3 * 4 + length / kBytesPerLine + 1);
    for (std::size_t line = 0; line < length; line += kBytesPerLine)
    {
        const std::size_t end = std::min(length, line + kBytesPerLine);
        for (std::size_t group = line; group < end; group += 3)
            EncodeGroup(bytes + group, std::min<std::size_t>(3, end - group), out);
        out += '\n';
    }
}

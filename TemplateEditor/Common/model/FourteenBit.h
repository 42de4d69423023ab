#pragma once

#include <utility>

// 14-bit numbers as the units store them: two 7-bit bytes, high part first.

// (value >> 7) & 0x7F and value & 0x7F.
inline std::pair<unsigned char, unsigned char> Split14Bit(int value)
{
    return {static_cast<unsigned char>((value >> 7) & 0x7F), static_cast<unsigned char>(value & 0x7F)};
}

inline int Join14Bit(unsigned char high, unsigned char low)
{
    return (high << 7) | low;
}

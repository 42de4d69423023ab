#pragma once

#include <cstddef>

// How a unit's format spells message types (eMIDIControlType) in its type byte: the codes that
// read as another type and the types written as another code. Every other value is the same
// number both ways, so an unknown code is kept as it came for the conversion to sort out.
struct TypeCodeSwap
{
    int from;
    int to;
};

struct TypeCodeTable
{
    const TypeCodeSwap* onRead;
    std::size_t readCount;
    const TypeCodeSwap* onWrite;
    std::size_t writeCount;

    int Decode(int code) const { return Swap(onRead, readCount, code); }
    int Encode(int type) const { return Swap(onWrite, writeCount, type); }

private:
    static int Swap(const TypeCodeSwap* swaps, std::size_t count, int value)
    {
        for (std::size_t i = 0; i < count; ++i)
            if (swaps[i].from == value)
                return swaps[i].to;
        return value;
    }
};

template <std::size_t R, std::size_t W>
constexpr TypeCodeTable MakeTypeCodeTable(const TypeCodeSwap (&onRead)[R], const TypeCodeSwap (&onWrite)[W])
{
    return TypeCodeTable{onRead, R, onWrite, W};
}

template <std::size_t R>
constexpr TypeCodeTable MakeTypeCodeTable(const TypeCodeSwap (&onRead)[R])
{
    return TypeCodeTable{onRead, R, nullptr, 0};
}

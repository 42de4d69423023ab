#pragma once

#include <cstddef>

#include "model/SysExBlock.h"

// A block format as data: one row per field, giving the byte that holds it, the field's bits in
// that byte and how the object reads and sets it. A packed byte is several rows. Decoding and
// encoding both walk the same rows, so the two directions cannot drift apart.
template <class Object>
struct SysExField
{
    std::size_t offset;   // byte of the block, counted from the base the walker is given
    // The field's bits within that byte: 0x10 one flag, 0x0F a nibble, 0xFF the whole byte, whose
    // value is written as its low byte (so a value with bit 7 set goes out as 0, see CSysExBlock).
    unsigned char bits;
    int (*get)(const Object& object);
    void (*set)(Object& object, int value);
};

namespace SysExFields
{
template <class Getter>
struct GetterTraits;
template <class Object, class Value>
struct GetterTraits<Value (Object::*)() const>
{
    using ObjectType = Object;
    using ValueType = Value;
};

inline int LowestBit(unsigned char bits)
{
    int shift = 0;
    while (shift < 7 && (bits & (1u << shift)) == 0)
        ++shift;
    return shift;
}
} // namespace SysExFields

// Sets every field of the object from its bits of the block.
template <class Object, std::size_t N>
void DecodeSysExFields(const SysExField<Object> (&fields)[N], const CSysExBlock& block, std::size_t base, Object& object)
{
    for (const SysExField<Object>& field : fields)
        field.set(object, (block[base + field.offset] & field.bits) >> SysExFields::LowestBit(field.bits));
}

// Writes every field of the object into its bits of the block (which the caller starts as 0).
template <class Object, std::size_t N>
void EncodeSysExFields(const SysExField<Object> (&fields)[N], const Object& object, CSysExBlock& block, std::size_t base)
{
    for (const SysExField<Object>& field : fields)
    {
        const std::size_t offset = base + field.offset;
        const unsigned value = static_cast<unsigned>(field.get(object)) << SysExFields::LowestBit(field.bits);
        block.Set(offset, static_cast<unsigned char>(block[offset] | (value & field.bits)));
    }
}

// The row of a field that the object reads and sets through a pair of its members, such as
// MemberField<&CTemplateLocalData::GetOctave, &CTemplateLocalData::SetOctave>(21, 0xFF).
template <auto Get, auto Set>
SysExField<typename SysExFields::GetterTraits<decltype(Get)>::ObjectType> MemberField(std::size_t offset, unsigned char bits)
{
    using Object = typename SysExFields::GetterTraits<decltype(Get)>::ObjectType;
    using Value = typename SysExFields::GetterTraits<decltype(Get)>::ValueType;
    return {offset, bits, [](const Object& object) { return static_cast<int>((object.*Get)()); },
            [](Object& object, int value) { (object.*Set)(static_cast<Value>(value)); }};
}

// The row of a flag whose bit is set when the member flag is false.
template <auto Get, auto Set>
SysExField<typename SysExFields::GetterTraits<decltype(Get)>::ObjectType> InvertedFlagField(std::size_t offset, unsigned char bit)
{
    using Object = typename SysExFields::GetterTraits<decltype(Get)>::ObjectType;
    return {offset, bit, [](const Object& object) { return (object.*Get)() ? 0 : 1; },
            [](Object& object, int value) { (object.*Set)(value == 0); }};
}

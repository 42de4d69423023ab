#pragma once

#include <cstddef>

#include "model/SysExStream.h"

// Everything that reads itself from and writes itself to a SysEx message.
class ISysExSerializable
{
public:
    virtual ~ISysExSerializable() = default;
    // Reads starting at position and advances it past what was read; false when the bytes are not
    // acceptable (including too few of them).
    virtual bool FromSysEx(const CSysExStream& stream, std::size_t& position) = 0;
    virtual CSysExStream ToSysEx() = 0;
};

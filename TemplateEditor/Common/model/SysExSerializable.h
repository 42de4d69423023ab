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
    // The bytes of ToSysEx, at the end of message. A part of a larger message writes them there
    // itself, so that its encoder needs no stream of its own.
    virtual void AppendSysEx(CSysExStream& message) { message.Append(ToSysEx()); }
};

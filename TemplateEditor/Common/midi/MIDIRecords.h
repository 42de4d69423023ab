#pragma once

#include <cstdint>

namespace MIDI
{

// The longest SysEx message the port layer collects or sends, from its 0xF0 to its 0xF7.
constexpr int kMaxSysexLength = 4352;

// One short MIDI message, a plain copyable record.
struct Event
{
    std::uint8_t status = 0;       // the status byte (0x80-0xFF)
    std::int32_t data1 = 0;        // first data byte, 0 when the message has none
    std::int32_t data2 = 0;        // second data byte, 0 when the message has none
    std::uint64_t timeStamp = 0;   // time stamp of the packet that carried the message
};

// One SysEx message, a fixed-size record so that the input thread never allocates. A handed-over
// message runs from data[0] (0xF0) to its first 0xF7; later bytes are left over from earlier
// messages. length and collecting describe a message still being collected; both are reset
// before a message is handed over.
struct Sysex
{
    std::uint8_t data[kMaxSysexLength] = {};
    std::int32_t length = 0;
    bool collecting = false;
};

} // namespace MIDI

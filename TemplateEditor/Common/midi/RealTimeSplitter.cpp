/*
 * Passes a packet to the sink whole or, when it carries SysEx bytes, in slices around each
 * real-time byte, in order and without copying.
 */
#include "midi/RealTimeSplitter.h"

#include "midi/MIDIBackend.h"

void ForwardRtMidiMessage(const unsigned char* data, std::size_t length, std::uint64_t timeStamp, IMIDIPacketSink& sink)
{
    if (length == 0)
        return;
    const unsigned char first = data[0];
    const bool sysExBytes = first < 0x80 || first == 0xF0 || first == 0xF7;
    if (!sysExBytes)
    {
        sink.PacketReceived(data, length, timeStamp);
        return;
    }
    std::size_t start = 0;
    // For example, F0 01 F8 02 F7 goes out as F0 01, then F8, then 02 F7.
    for (std::size_t i = 0; i < length; ++i)
    {
        if (data[i] < 0xF8)
            continue;
        if (i > start)
            sink.PacketReceived(data + start, i - start, timeStamp);
        sink.PacketReceived(data + i, 1, timeStamp);
        start = i + 1;
    }
    if (start < length)
        sink.PacketReceived(data + start, length - start, timeStamp);
}

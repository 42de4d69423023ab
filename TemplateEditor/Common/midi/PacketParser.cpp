/*
 * Turns raw packets into calls on the input. The first byte picks the path: SysEx bytes are
 * gathered in the input's collected message, which persists between packets, while other packets
 * are cut into events by the length their status byte gives.
 */
#include "midi/PacketParser.h"

#include "midi/MIDIPort.h"
#include "midi/MessageLength.h"

namespace
{

bool StartsSysExPacket(unsigned char first)
{
    return first < 0x80 || first == 0xF0 || first == 0xF7;
}

void ParseSysExBytes(MIDI::Input& input, const unsigned char* data, std::size_t length)
{
    MIDI::Sysex& sysex = input.GetCollectedSysex();
    for (std::size_t i = 0; i < length; ++i)
    {
        const unsigned char byte = data[i];
        // The full buffer is tested before anything is stored, so byte 4353 overwrites the last
        // one with 0xF7 and the check below ends the message at 4352 bytes.
        if (sysex.length == MIDI::kMaxSysexLength)
            sysex.data[MIDI::kMaxSysexLength - 1] = 0xF7; // cut: the new byte is dropped
        else if (sysex.collecting)
            sysex.data[sysex.length++] = byte;
        else if (byte == 0xF0)
        {
            sysex.data[0] = byte;
            sysex.length = 1;
            sysex.collecting = true;
        }
        else
            continue; // before a message's 0xF0

        // The length is at least 1 here, since bytes before a 0xF0 skip this test.
        if (sysex.data[sysex.length - 1] == 0xF7)
        {
            sysex.length = 0;
            sysex.collecting = false;
            input.HandleSysex(sysex);
            return; // the rest of the packet is ignored
        }
    }
}

void ParseShortMessages(MIDI::Input& input, const unsigned char* data, std::size_t length, std::uint64_t timeStamp)
{
    std::size_t position = 0;
    while (position < length)
    {
        const int messageLength = GetMIDIMessageLength(data[position]);
        if (messageLength == 0 || position + messageLength > length)
        {
            // A byte that starts no message, or a message cut off by the packet's end: skip the byte.
            ++position;
            continue;
        }
        // For example, 90 3C 40 F8 gives a three-byte event, then a one-byte event with both data
        // fields 0, each with the packet's time stamp.
        MIDI::Event event;
        event.status = data[position];
        event.data1 = messageLength > 1 ? data[position + 1] : 0;
        event.data2 = messageLength > 2 ? data[position + 2] : 0;
        event.timeStamp = timeStamp;
        input.HandleEvent(event);
        position += messageLength;
    }
}

} // namespace

void ParseMIDIPacket(MIDI::Input& input, const unsigned char* data, std::size_t length, std::uint64_t timeStamp)
{
    if (data == nullptr || length == 0)
        return;
    if (StartsSysExPacket(data[0]))
        ParseSysExBytes(input, data, length);
    else
        ParseShortMessages(input, data, length, timeStamp);
}

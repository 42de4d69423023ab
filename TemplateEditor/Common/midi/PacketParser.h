#pragma once

#include <cstddef>
#include <cstdint>

namespace MIDI
{
class Input;
}

// Splits one packet from a MIDI system into the input's short messages and SysEx messages. Runs
// on the MIDI system's thread; allocates nothing.
//
// The first byte decides the kind of the whole packet. A packet that starts with 0xF0, 0xF7 or a
// data byte carries SysEx bytes, and a message may span any number of such packets: bytes before
// a 0xF0 are skipped, a message that reaches 4352 bytes without 0xF7 is cut (the next byte turns
// its last byte into 0xF7), and the bytes after a message's 0xF7 in the same packet are ignored.
// Any other packet carries complete short messages with their status bytes, no running status.
// Whatever the bytes, the parser always advances and never reads past the packet.
void ParseMIDIPacket(MIDI::Input& input, const unsigned char* data, std::size_t length, std::uint64_t timeStamp);

#pragma once

#include <cstddef>
#include <cstdint>

class IMIDIPacketSink;

// Hands one message from RtMidi to the sink as packets the parser understands. RtMidi's ALSA input
// appends a real-time byte (0xF8-0xFF) that arrives inside a SysEx to that SysEx and ends the
// message there: each such byte goes out as a packet of its own, and the SysEx bytes around it as
// continuation packets, so the SysEx is collected whole. Allocates nothing.
void ForwardRtMidiMessage(const unsigned char* data, std::size_t length, std::uint64_t timeStamp, IMIDIPacketSink& sink);

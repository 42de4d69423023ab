#pragma once

#include <memory>

#include "midi/MIDIBackend.h"
#include "midi/MIDIPort.h"

// An input port on one source of the MIDI system: the system's packets go through the packet
// parser into the input's rings. The sink comes first: the rings make the input more than 1 MB,
// too far for a base behind them to sit at a sane offset from the object's start.
class MidiInput : private IMIDIPacketSink, public MIDI::Input
{
public:
    MidiInput() = default;
    // Closes the source first, so that no packet arrives while the rings are destroyed.
    ~MidiInput() override;

    // Connects the input to the source; false when the system cannot open it.
    bool Open(IMIDIBackend& backend, const MIDIEndpoint& source);

    int GetUniqueID() override { return m_uniqueID; }
    bool IsSourcePresent() override { return m_connection && m_connection->IsPresent(); }

private:
    void PacketReceived(const unsigned char* data, std::size_t length, std::uint64_t timeStamp) override;

    std::unique_ptr<IMIDISourceConnection> m_connection;
    int m_uniqueID = 0;
};

/*
 * Opens a backend source with this object as its packet sink, so each packet is parsed on the
 * thread that delivers it.
 */
#include "midi/MidiInput.h"

#include "midi/PacketParser.h"

MidiInput::~MidiInput()
{
    m_connection.reset();
}

bool MidiInput::Open(IMIDIBackend& backend, const MIDIEndpoint& source)
{
    m_connection = backend.OpenSource(source, *this);
    m_uniqueID = source.uniqueID;
    return m_connection != nullptr;
}

void MidiInput::PacketReceived(const unsigned char* data, std::size_t length, std::uint64_t timeStamp)
{
    ParseMIDIPacket(*this, data, length, timeStamp);
}

#pragma once

#include <memory>

#include "midi/MIDIBackend.h"
#include "midi/MIDISystem.h"

class CJackServerWatch;
class RtMidiIn;
class RtMidiOut;

// The MIDI system through RtMidi. RtMidi has no client object: every RtMidiIn and RtMidiOut is a
// client of its own, named after our client, so that our own ports can be told apart and are
// never listed. Every RtMidi object gets an error callback, so nothing throws after it is
// constructed; a warning during a send makes the send refused. A port that has gone, or a JACK
// server that has shut down, makes every later send refused.
class CRtMidiBackend : public IMIDIBackend
{
public:
    // system is ALSA, JACK or Platform.
    explicit CRtMidiBackend(eMIDISystem system);
    ~CRtMidiBackend() override;

    std::string GetName() const override;
    bool Start(const std::string& clientName) override;
    void ListEndpoints(std::vector<MIDIEndpoint>& sources, std::vector<MIDIEndpoint>& destinations) override;
    std::unique_ptr<IMIDISourceConnection> OpenSource(const MIDIEndpoint& source, IMIDIPacketSink& sink) override;
    std::unique_ptr<IMIDIDestinationConnection> OpenDestination(const MIDIEndpoint& destination) override;

private:
    bool IsOwnPort(const MIDIEndpoint& endpoint) const;

    eMIDISystem m_system;
    std::string m_clientName;
    // The clients that list the endpoints; they open no port.
    std::unique_ptr<RtMidiIn> m_sourceLister;
    std::unique_ptr<RtMidiOut> m_destinationLister;
    // On JACK: tells the connections when the server has shut down.
    std::shared_ptr<const CJackServerWatch> m_serverWatch;
};

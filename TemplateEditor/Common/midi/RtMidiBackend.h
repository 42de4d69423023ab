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
//
// On JACK every client takes part in every processing cycle, so the backend keeps only clients
// that carry a port: the two that list the endpoints go on to carry the first input and output
// port that are opened, a lister whose kind lists nothing goes at once, and every later port gets
// a client of its own, which goes with it. On JACK the start is also the probe of the server:
// without one that answers, the system has no devices and prints nothing. Beside them, a JACK
// client that is never activated watches for the server's shutdown (see CJackServerWatch): it
// carries no port and takes no part in the cycles.
class CRtMidiBackend : public IMIDIBackend
{
public:
    // system is ALSA, JACK or Platform.
    explicit CRtMidiBackend(eMIDISystem system);
    ~CRtMidiBackend() override;

    // "none" for JACK when no server answered the start.
    std::string GetName() const override;
    bool Start(const std::string& clientName) override;
    void ListEndpoints(std::vector<MIDIEndpoint>& sources, std::vector<MIDIEndpoint>& destinations) override;
    std::unique_ptr<IMIDISourceConnection> OpenSource(const MIDIEndpoint& source, IMIDIPacketSink& sink) override;
    std::unique_ptr<IMIDIDestinationConnection> OpenDestination(const MIDIEndpoint& destination) override;

private:
    bool IsOwnPort(const MIDIEndpoint& endpoint) const;
    // The lister of its kind, made anew when it went to carry a port; null when RtMidi refuses.
    RtMidiIn* GetSourceLister();
    RtMidiOut* GetDestinationLister();
    // A client for a new port: the lister when there is one, else a new client.
    std::unique_ptr<RtMidiIn> TakeInputClient();
    std::unique_ptr<RtMidiOut> TakeOutputClient();

    eMIDISystem m_system;
    std::string m_clientName;
    bool m_bSystemAnswered = false; // Start found the system (on JACK: a server answered)
    // The clients that list the endpoints, until they carry a port.
    std::unique_ptr<RtMidiIn> m_sourceLister;
    std::unique_ptr<RtMidiOut> m_destinationLister;
    // On JACK: tells the connections when the server has shut down.
    std::shared_ptr<const CJackServerWatch> m_serverWatch;
};

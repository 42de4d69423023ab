#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <jack/jack.h>

// The simulated unit's MIDI in and out as ports of a JACK client of its own, talking to JACK
// directly (not through RtMidi), so that the editor's layer meets a real JACK peer.
class CJackUnitPorts
{
public:
    using Bytes = std::vector<unsigned char>;

    // Opens the client, creates "MIDI In" and "MIDI Out" and activates them; received is called
    // with each whole message on JACK's thread. IsOpen says whether a server answered.
    CJackUnitPorts(const char* clientName, std::function<void(const Bytes&)> received);
    ~CJackUnitPorts();
    CJackUnitPorts(const CJackUnitPorts&) = delete;
    CJackUnitPorts& operator=(const CJackUnitPorts&) = delete;

    bool IsOpen() const { return m_client != nullptr; }
    // The name JACK gave the client (it renames a second client of the same name).
    std::string GetClientName() const;
    // Both ports are connected to someone (the editor's ports, once it has opened them).
    bool IsConnected() const;
    // Queues one message; the next process cycle writes it.
    void Send(const Bytes& message);
    bool IsSendQueueEmpty();

private:
    static int Process(jack_nframes_t frames, void* self);

    std::function<void(const Bytes&)> m_received;
    jack_client_t* m_client = nullptr;
    jack_port_t* m_in = nullptr;
    jack_port_t* m_out = nullptr;
    std::mutex m_mutex;
    std::deque<Bytes> m_outgoing;
};

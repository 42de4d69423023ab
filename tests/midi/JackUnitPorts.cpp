// Built only where JACK's headers are (the suite defines TE_HAVE_JACK then).
#ifdef TE_HAVE_JACK
#include "JackUnitPorts.h"

#include <jack/midiport.h>

// Any failing step leaves m_client null, and the other methods that use the client test for that.
// With JackNoStartServer a missing server makes the open fail instead of starting one.
CJackUnitPorts::CJackUnitPorts(const char* clientName, std::function<void(const Bytes&)> received)
    : m_received(std::move(received))
{
    jack_status_t status{};
    m_client = jack_client_open(clientName, JackNoStartServer, &status);
    if (m_client == nullptr)
        return;
    m_in = jack_port_register(m_client, "MIDI In", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    m_out = jack_port_register(m_client, "MIDI Out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    // The callback has to be set before activation, and it uses both ports unchecked, so they must
    // exist by then.
    if (m_in == nullptr || m_out == nullptr || jack_set_process_callback(m_client, &Process, this) != 0 ||
        jack_activate(m_client) != 0)
    {
        jack_client_close(m_client);
        m_client = nullptr;
    }
}

CJackUnitPorts::~CJackUnitPorts()
{
    if (m_client != nullptr)
    {
        // Stops the callback before the members it uses are destroyed.
        jack_deactivate(m_client);
        jack_client_close(m_client);
    }
}

std::string CJackUnitPorts::GetClientName() const
{
    // The server may have changed the requested name to keep it unique, so callers need this one.
    return m_client != nullptr ? jack_get_client_name(m_client) : "";
}

bool CJackUnitPorts::IsConnected() const
{
    return m_client != nullptr && jack_port_connected(m_in) > 0 && jack_port_connected(m_out) > 0;
}

// Only queues the message; Process sends at most one per cycle.
void CJackUnitPorts::Send(const Bytes& message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outgoing.push_back(message);
}

bool CJackUnitPorts::IsSendQueueEmpty()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_outgoing.empty();
}

// Runs on JACK's thread, and so does the m_received callback it calls.
int CJackUnitPorts::Process(jack_nframes_t frames, void* self)
{
    auto& ports = *static_cast<CJackUnitPorts*>(self);
    void* in = jack_port_get_buffer(ports.m_in, frames);
    const jack_nframes_t count = jack_midi_get_event_count(in);
    for (jack_nframes_t i = 0; i < count; ++i)
    {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, in, i) == 0)
            ports.m_received(Bytes(event.buffer, event.buffer + event.size));
    }

    void* out = jack_port_get_buffer(ports.m_out, frames);
    // JACK requires this in every cycle before events are written.
    jack_midi_clear_buffer(out);
    // The JACK thread must not wait for Send, so a busy queue is left for the next cycle.
    std::unique_lock<std::mutex> lock(ports.m_mutex, std::try_to_lock);
    if (lock.owns_lock() && !ports.m_outgoing.empty())
    {
        const Bytes& message = ports.m_outgoing.front();
        // A message that could not be written stays at the front and is tried again.
        if (jack_midi_event_write(out, 0, message.data(), message.size()) == 0)
            ports.m_outgoing.pop_front();
    }
    return 0;
}

#endif

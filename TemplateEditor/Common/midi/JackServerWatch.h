#pragma once

#include <atomic>
#include <string>
#include <thread>

// Notices that the JACK server has shut down. RtMidi's JACK clients are not told: they go on
// listing the ports they last knew, and a send into a server that has gone can block for good
// once RtMidi's buffer is full. So the RtMidi backend asks this watch before it trusts a port.
//
// The watch is a JACK client of its own that opens no port and is never activated, so it takes
// no part in JACK's processing cycles. It connects on a thread of its own, so that nobody waits
// for the server's answer; until it has connected it reports the server as running.
class CJackServerWatch
{
public:
    explicit CJackServerWatch(const std::string& clientName);
    ~CJackServerWatch();
    CJackServerWatch(const CJackServerWatch&) = delete;
    CJackServerWatch& operator=(const CJackServerWatch&) = delete;

    // True once the server has shut down, or when it no longer answered as the watch connected.
    bool IsServerGone() const { return m_gone; }

private:
    void Connect(const std::string& clientName);
    static void ServerShutDown(void* watch);

    std::atomic<bool> m_gone{false};
    void* m_client = nullptr; // the jack_client_t, set by the connecting thread
    std::thread m_connecting;
};

#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "midi/MIDIBackend.h"

// An in-process MIDI system for tests, driven by the test: endpoints come and go at will (also
// under connections already open to them, as a unit that is unplugged), opens and the client can
// be made to fail, packets are delivered on the caller's thread or from
// another thread, sends are recorded and completed at once, after a delay, when the test says
// so, or refused.
class CVirtualMIDIBackend : public IMIDIBackend
{
public:
    using Bytes = std::vector<unsigned char>;

    enum class eCompletion
    {
        Immediate, // inside Submit, on the sender's thread
        Delayed,   // from another thread after the delay
        Held,      // when the test calls CompleteHeldSends
        Refused,   // Submit refuses; nothing is recorded
    };

    CVirtualMIDIBackend();
    ~CVirtualMIDIBackend() override;

    // Endpoints; each returns the id by which the test addresses it.
    std::string AddSource(const std::string& device, const std::string& name, int uniqueID = 0);
    std::string AddDestination(const std::string& device, const std::string& name, int uniqueID = 0);
    // The endpoint goes from the system: it is no longer listed and cannot be opened, and the
    // connections open to it find it gone (sends to it are refused, nothing is delivered from it).
    void RemoveEndpoint(const std::string& id);
    void SetOpenFails(const std::string& id, bool fails);
    void SetStartFails(bool fails) { m_startFails = fails; }

    // Delivers packets, in order, to every open connection of the source: on the caller's thread,
    // or from a thread of its own that has finished when the call returns. False when no
    // connection of the source is open.
    bool Deliver(const std::string& sourceId, const std::vector<Bytes>& packets);
    bool DeliverFromThread(const std::string& sourceId, const std::vector<Bytes>& packets);

    // Sends.
    void SetCompletion(eCompletion completion, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    std::vector<Bytes> GetSent(const std::string& destinationId) const;
    // Completes every held send, from a thread of its own; returns how many it completed.
    int CompleteHeldSends();
    int GetHeldSendCount() const;
    int GetOpenConnectionCount() const;

    // IMIDIBackend
    std::string GetName() const override { return "virtual"; }
    bool Start(const std::string& clientName) override;
    void ListEndpoints(std::vector<MIDIEndpoint>& sources, std::vector<MIDIEndpoint>& destinations) override;
    std::unique_ptr<IMIDISourceConnection> OpenSource(const MIDIEndpoint& source, IMIDIPacketSink& sink) override;
    std::unique_ptr<IMIDIDestinationConnection> OpenDestination(const MIDIEndpoint& destination) override;

private:
    class CSource;
    class CDestination;
    friend class CSource;
    friend class CDestination;

    struct Endpoint
    {
        MIDIEndpoint endpoint;
        bool isSource = false;
        bool openFails = false;
    };
    // A send whose completion is still due, by the serial number of its connection (a closed
    // connection's memory may hold a new one).
    struct DueSend
    {
        int connection;
        IMIDISendCompletion* completion;
    };

    std::string AddEndpoint(const std::string& device, const std::string& name, int uniqueID, bool isSource);
    const Endpoint* FindEndpoint(const std::string& id) const;
    bool Submit(CDestination& destination, const Bytes& bytes, IMIDISendCompletion& completion);
    bool IsPresent(const std::string& id) const;
    void Close(CSource& source);
    void Close(CDestination& destination);
    bool DeliverNow(const std::string& sourceId, const std::vector<Bytes>& packets);
    bool IsOpen(int connection) const;

    // Guards everything below; sinks and completions are called with it held, so a connection
    // that is closing waits for a call in progress and is never called after it has closed.
    mutable std::mutex m_mutex;
    std::vector<Endpoint> m_endpoints;
    std::vector<CSource*> m_sources;
    std::vector<CDestination*> m_destinations;
    std::vector<std::pair<std::string, Bytes>> m_sent;
    std::vector<DueSend> m_held;
    std::vector<std::thread> m_completionThreads;
    eCompletion m_completion = eCompletion::Immediate;
    std::chrono::milliseconds m_delay{0};
    int m_nextId = 1;
    int m_nextConnection = 1;
    bool m_startFails = false;
};

/*
 * Simulates a MIDI system in memory, with one mutex over its lists of endpoints, connections and
 * sends. Opening an endpoint gives the caller a connection object and keeps a raw pointer to it,
 * which the connection's destructor removes through Close, so the backend must outlive its
 * connections. Incoming packets go from DeliverNow to the sinks of open sources; outgoing ones go
 * from a destination to Submit, which records them and treats the completion by the current mode.
 * Sinks and completions run under the mutex, which is not recursive, so they must not call a
 * method that locks it.
 */
#include "midi/VirtualMIDIBackend.h"

#include <algorithm>

class CVirtualMIDIBackend::CSource : public IMIDISourceConnection
{
public:
    CSource(CVirtualMIDIBackend& backend, std::string id, IMIDIPacketSink& sink)
        : backend(backend), id(std::move(id)), sink(sink)
    {
    }
    // Close waits for the mutex, so a delivery in progress ends before the members go. A sink must
    // not destroy its own connection from PacketReceived, since that would wait for the lock its
    // own thread holds.
    ~CSource() override { backend.Close(*this); }
    bool IsPresent() override { return backend.IsPresent(id); }

    CVirtualMIDIBackend& backend;
    const std::string id;
    IMIDIPacketSink& sink;
};

class CVirtualMIDIBackend::CDestination : public IMIDIDestinationConnection
{
public:
    CDestination(CVirtualMIDIBackend& backend, std::string id, int serial)
        : backend(backend), id(std::move(id)), serial(serial)
    {
    }
    ~CDestination() override { backend.Close(*this); }

    bool Submit(const unsigned char* bytes, std::size_t length, IMIDISendCompletion& completion) override
    {
        // The bytes are copied, but the completion is kept by address: in the delayed and held
        // modes it must live until it is called or this connection closes.
        return backend.Submit(*this, Bytes(bytes, bytes + length), completion);
    }
    bool IsPresent() override { return backend.IsPresent(id); }

    CVirtualMIDIBackend& backend;
    const std::string id;
    const int serial;
};

CVirtualMIDIBackend::CVirtualMIDIBackend() = default;

CVirtualMIDIBackend::~CVirtualMIDIBackend()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        threads.swap(m_completionThreads);
    }
    // Joined outside the lock, because a delayed completion needs the mutex before its thread can
    // end. A delay still running holds the destructor up until it is over.
    for (std::thread& thread : threads)
        thread.join();
}

std::string CVirtualMIDIBackend::AddEndpoint(const std::string& device, const std::string& name, int uniqueID, bool isSource)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Endpoint entry;
    entry.endpoint.device = device;
    entry.endpoint.name = name;
    // Both kinds share one counter and numbers are not reused: a first source gets "source-1" and
    // a destination added next gets "destination-2". Endpoints with equal device and name thus
    // stay distinct.
    entry.endpoint.id = (isSource ? "source-" : "destination-") + std::to_string(m_nextId++);
    entry.endpoint.uniqueID = uniqueID;
    entry.isSource = isSource;
    m_endpoints.push_back(entry);
    return entry.endpoint.id;
}

std::string CVirtualMIDIBackend::AddSource(const std::string& device, const std::string& name, int uniqueID)
{
    return AddEndpoint(device, name, uniqueID, true);
}

std::string CVirtualMIDIBackend::AddDestination(const std::string& device, const std::string& name, int uniqueID)
{
    return AddEndpoint(device, name, uniqueID, false);
}

// Removes just the endpoint's entry. Open connections stay registered, and their held or delayed
// sends can still complete; the lookups by id are what make later sends and deliveries fail.
void CVirtualMIDIBackend::RemoveEndpoint(const std::string& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_endpoints.erase(std::remove_if(m_endpoints.begin(), m_endpoints.end(),
                                     [&](const Endpoint& entry) { return entry.endpoint.id == id; }),
                      m_endpoints.end());
}

void CVirtualMIDIBackend::SetOpenFails(const std::string& id, bool fails)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Endpoint& entry : m_endpoints)
        if (entry.endpoint.id == id)
            entry.openFails = fails;
}

// The caller must hold the mutex. The pointer leads into m_endpoints, so it is good only until an
// endpoint is added or removed.
const CVirtualMIDIBackend::Endpoint* CVirtualMIDIBackend::FindEndpoint(const std::string& id) const
{
    for (const Endpoint& entry : m_endpoints)
        if (entry.endpoint.id == id)
            return &entry;
    return nullptr;
}

bool CVirtualMIDIBackend::IsPresent(const std::string& id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return FindEndpoint(id) != nullptr;
}

bool CVirtualMIDIBackend::Start(const std::string&)
{
    return !m_startFails;
}

void CVirtualMIDIBackend::ListEndpoints(std::vector<MIDIEndpoint>& sources, std::vector<MIDIEndpoint>& destinations)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    sources.clear();
    destinations.clear();
    for (const Endpoint& entry : m_endpoints)
        (entry.isSource ? sources : destinations).push_back(entry.endpoint);
}

std::unique_ptr<IMIDISourceConnection> CVirtualMIDIBackend::OpenSource(const MIDIEndpoint& source, IMIDIPacketSink& sink)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Endpoint* entry = FindEndpoint(source.id);
    // Sources and destinations share one list, so the kind is tested too: a destination's id gives
    // null here.
    if (entry == nullptr || !entry->isSource || entry->openFails)
        return nullptr;
    auto connection = std::make_unique<CSource>(*this, source.id, sink);
    m_sources.push_back(connection.get());
    return connection;
}

std::unique_ptr<IMIDIDestinationConnection> CVirtualMIDIBackend::OpenDestination(const MIDIEndpoint& destination)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Endpoint* entry = FindEndpoint(destination.id);
    if (entry == nullptr || entry->isSource || entry->openFails)
        return nullptr;
    auto connection = std::make_unique<CDestination>(*this, destination.id, m_nextConnection++);
    m_destinations.push_back(connection.get());
    return connection;
}

void CVirtualMIDIBackend::Close(CSource& source)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sources.erase(std::remove(m_sources.begin(), m_sources.end(), &source), m_sources.end());
}

void CVirtualMIDIBackend::Close(CDestination& destination)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_destinations.erase(std::remove(m_destinations.begin(), m_destinations.end(), &destination), m_destinations.end());
    // Held sends of this connection are dropped without being completed, as their completion
    // objects may go once it has closed.
    m_held.erase(std::remove_if(m_held.begin(), m_held.end(),
                                [&](const DueSend& send) { return send.connection == destination.serial; }),
                 m_held.end());
}

bool CVirtualMIDIBackend::IsOpen(int connection) const
{
    return std::any_of(m_destinations.begin(), m_destinations.end(),
                       [&](const CDestination* destination) { return destination->serial == connection; });
}

bool CVirtualMIDIBackend::DeliverNow(const std::string& sourceId, const std::vector<Bytes>& packets)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    bool delivered = false;
    if (FindEndpoint(sourceId) == nullptr)
        return false; // a source that has gone sends nothing
    for (CSource* source : m_sources)
    {
        // Several connections may be open to one source. With two of them and packets A and B, the
        // first sink gets A and B before the second gets A. An empty packet list still counts as
        // delivered when a connection is open.
        if (source->id != sourceId)
            continue;
        delivered = true;
        for (const Bytes& packet : packets)
            source->sink.PacketReceived(packet.data(), packet.size(), 0);
    }
    return delivered;
}

bool CVirtualMIDIBackend::Deliver(const std::string& sourceId, const std::vector<Bytes>& packets)
{
    return DeliverNow(sourceId, packets);
}

bool CVirtualMIDIBackend::DeliverFromThread(const std::string& sourceId, const std::vector<Bytes>& packets)
{
    bool delivered = false;
    std::thread thread([&] { delivered = DeliverNow(sourceId, packets); });
    thread.join();
    return delivered;
}

void CVirtualMIDIBackend::SetCompletion(eCompletion completion, std::chrono::milliseconds delay)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_completion = completion;
    m_delay = delay;
}

bool CVirtualMIDIBackend::Submit(CDestination& destination, const Bytes& bytes, IMIDISendCompletion& completion)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Tested before anything is recorded, so a refused send leaves no trace in GetSent and its
    // completion is not called.
    if (m_completion == eCompletion::Refused || FindEndpoint(destination.id) == nullptr)
        return false;
    m_sent.emplace_back(destination.id, bytes);
    switch (m_completion)
    {
    case eCompletion::Immediate:
        completion.SendCompleted();
        break;
    case eCompletion::Delayed:
        // The thread sleeps without the lock and then looks its connection up by serial. If
        // connection 1 closes meanwhile and a new one takes its memory as 2, the search for 1
        // fails and nothing is called. Mode and delay are read at submit time, so a later
        // SetCompletion does not affect this send.
        m_completionThreads.emplace_back([this, serial = destination.serial, due = &completion, delay = m_delay] {
            std::this_thread::sleep_for(delay);
            std::lock_guard<std::mutex> threadLock(m_mutex);
            if (IsOpen(serial))
                due->SendCompleted();
        });
        break;
    case eCompletion::Held:
        m_held.push_back({destination.serial, &completion});
        break;
    case eCompletion::Refused:
        break;
    }
    return true;
}

std::vector<CVirtualMIDIBackend::Bytes> CVirtualMIDIBackend::GetSent(const std::string& destinationId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Bytes> sent;
    // Records are found by id and stay after the connection closes or the endpoint is removed.
    for (const auto& [id, bytes] : m_sent)
        if (id == destinationId)
            sent.push_back(bytes);
    return sent;
}

int CVirtualMIDIBackend::CompleteHeldSends()
{
    int completed = 0;
    // Completes in order of submission and clears the list under one lock, so no send can be added
    // in between and lost. The count is read only after the join.
    std::thread thread([&] {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const DueSend& send : m_held)
            send.completion->SendCompleted();
        completed = static_cast<int>(m_held.size());
        m_held.clear();
    });
    thread.join();
    return completed;
}

int CVirtualMIDIBackend::GetHeldSendCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_held.size());
}

int CVirtualMIDIBackend::GetOpenConnectionCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_sources.size() + m_destinations.size());
}

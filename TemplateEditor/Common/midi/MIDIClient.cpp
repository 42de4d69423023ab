/*
 * Keeps one process-wide client: a running backend and the endpoint lists read from it at
 * creation. Names and new ports are looked up by index in those stored lists, through one shared
 * range check, so both agree on what an index means. A port is opened on the running backend,
 * which is why creation comes first and ports go before disposal.
 */
#include "midi/MIDIClient.h"

#include <vector>

#include "midi/MIDISystem.h"
#include "midi/MidiInput.h"
#include "midi/MidiOutput.h"

namespace
{

struct Client
{
    std::shared_ptr<IMIDIBackend> installed; // what the next client starts, null for the system's
    std::shared_ptr<IMIDIBackend> backend;   // the running client's system
    std::vector<MIDIEndpoint> sources;
    std::vector<MIDIEndpoint> destinations;
};

Client& GetClient()
{
    static Client client;
    return client;
}

const MIDIEndpoint* FindEndpoint(const std::vector<MIDIEndpoint>& endpoints, int index)
{
    // With three endpoints, 0 to 2 pass, while -1 and 3 give null. Empty lists reject every index,
    // so lookups without a client fail quietly.
    if (index < 0 || static_cast<std::size_t>(index) >= endpoints.size())
        return nullptr;
    return &endpoints[static_cast<std::size_t>(index)];
}

std::string GetEndpointName(const MIDIEndpoint* endpoint, bool withEndpointName)
{
    if (endpoint == nullptr)
        return "";
    // Two endpoints of one device get the same text here; only the full form tells them apart.
    if (!withEndpointName && !endpoint->device.empty())
        return endpoint->device;
    return GetMIDIEndpointDisplayName(*endpoint);
}

template <typename Port>
Port* NewPort(const std::vector<MIDIEndpoint>& endpoints, int index)
{
    Client& client = GetClient();
    const MIDIEndpoint* endpoint = FindEndpoint(endpoints, index);
    if (endpoint == nullptr || !client.backend)
        return nullptr;
    auto port = std::make_unique<Port>();
    // On failure the unique_ptr deletes the unopened port; on success release() passes ownership
    // to the caller.
    if (!port->Open(*client.backend, *endpoint))
        return nullptr;
    return port.release();
}

} // namespace

void SetMIDIBackend(std::shared_ptr<IMIDIBackend> backend)
{
    GetClient().installed = std::move(backend);
}

bool CreateMIDIClient(const std::string& name)
{
    Client& client = GetClient();
    std::shared_ptr<IMIDIBackend> backend = client.installed ? client.installed : CreateSystemMIDIBackend();
    // A refusal returns before anything is stored, so a client already running keeps its backend
    // and lists.
    if (!backend->Start(name))
        return false;
    client.backend = std::move(backend);
    client.backend->ListEndpoints(client.sources, client.destinations);
    return true;
}

void DisposeMIDIClient()
{
    Client& client = GetClient();
    // The installed backend is left alone, so the next CreateMIDIClient starts that same object
    // again.
    client.sources.clear();
    client.destinations.clear();
    client.backend.reset();
}

std::string GetMIDISystemName()
{
    const Client& client = GetClient();
    return client.backend ? client.backend->GetName() : "";
}

int GetNumMIDISources()
{
    return static_cast<int>(GetClient().sources.size());
}

int GetNumMIDIDestinations()
{
    return static_cast<int>(GetClient().destinations.size());
}

MidiInput* NewMidiInput(int sourceIndex)
{
    return NewPort<MidiInput>(GetClient().sources, sourceIndex);
}

MidiOutput* NewMidiOutput(int destinationIndex)
{
    return NewPort<MidiOutput>(GetClient().destinations, destinationIndex);
}

std::string GetMIDISourceName(int sourceIndex, bool withEndpointName)
{
    return GetEndpointName(FindEndpoint(GetClient().sources, sourceIndex), withEndpointName);
}

std::string GetMIDIDestinationName(int destinationIndex, bool withEndpointName)
{
    return GetEndpointName(FindEndpoint(GetClient().destinations, destinationIndex), withEndpointName);
}

#include "midi/RtMidiBackend.h"

#include <atomic>
#include <chrono>

#include <rtmidi/RtMidi.h>

#include "midi/JackServerWatch.h"
#include "midi/PortNames.h"
#include "midi/RealTimeSplitter.h"

namespace
{

RtMidi::Api ToRtMidiApi(eMIDISystem system)
{
    switch (system)
    {
    case eMIDISystem::ALSA:
        return RtMidi::LINUX_ALSA;
    case eMIDISystem::JACK:
        return RtMidi::UNIX_JACK;
    default:
        return RtMidi::UNSPECIFIED;
    }
}

// Remembers that an RtMidi object reported a problem. RtMidi reports on the thread that made the
// call, or on its input thread for input errors.
struct ErrorFlag
{
    std::atomic<bool> raised{false};

    static void Raise(RtMidiError::Type, const std::string&, void* user)
    {
        static_cast<ErrorFlag*>(user)->raised = true;
    }
};

// The index of the port RtMidi names so now; -1 when it has gone. Indexes shift as ports come and
// go, so a port is found by name when it is opened.
template <typename RtMidiObject>
int FindPort(RtMidiObject& rtMidi, const std::string& portName)
{
    const unsigned int count = rtMidi.getPortCount();
    for (unsigned int i = 0; i < count; ++i)
        if (rtMidi.getPortName(i) == portName)
            return static_cast<int>(i);
    return -1;
}

// Whether the port an RtMidi object opened is still there: its name is still listed and, on
// JACK, the server still runs. RtMidi raises no error for a port that has gone (a send just goes
// nowhere), so the connections ask this before each send and at the device manager's port check.
// Once the port was seen gone it stays gone, even if a port of that name comes back: RtMidi does
// not reconnect to it.
class CPortPresence
{
public:
    CPortPresence(std::string portName, std::shared_ptr<const CJackServerWatch> serverWatch)
        : m_portName(std::move(portName)), m_serverWatch(std::move(serverWatch))
    {
    }

    template <typename RtMidiObject>
    bool Check(RtMidiObject& rtMidi)
    {
        // The server first: once it has gone, RtMidi lists the ports it last knew.
        if (m_present && m_serverWatch && m_serverWatch->IsServerGone())
            m_present = false;
        if (m_present && FindPort(rtMidi, m_portName) < 0)
            m_present = false;
        return m_present;
    }

private:
    const std::string m_portName;
    const std::shared_ptr<const CJackServerWatch> m_serverWatch;
    bool m_present = true;
};

class CRtMidiSource : public IMIDISourceConnection
{
public:
    CRtMidiSource(IMIDIPacketSink& sink, const std::string& portName, std::shared_ptr<const CJackServerWatch> watch)
        : m_sink(sink), m_presence(portName, std::move(watch))
    {
    }
    // RtMidiIn's destructor stops its thread: no callback after it.
    ~CRtMidiSource() override { m_in.reset(); }

    bool IsPresent() override { return m_presence.Check(*m_in); }

    bool Open(RtMidi::Api api, const std::string& clientName, const std::string& portName)
    {
        try
        {
            m_in = std::make_unique<RtMidiIn>(api, clientName);
        }
        catch (const RtMidiError&)
        {
            return false;
        }
        m_in->setErrorCallback(&ErrorFlag::Raise, &m_error);
        m_in->ignoreTypes(false, false, false);
        const int index = FindPort(*m_in, portName);
        if (index < 0)
            return false;
        m_in->setCallback(&CRtMidiSource::MessageReceived, this);
        m_in->openPort(static_cast<unsigned int>(index), "In");
        return m_in->isPortOpen() && !m_error.raised;
    }

private:
    static void MessageReceived(double, std::vector<unsigned char>* message, void* user)
    {
        auto* source = static_cast<CRtMidiSource*>(user);
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        const auto timeStamp = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
        ForwardRtMidiMessage(message->data(), message->size(), timeStamp, source->m_sink);
    }

    IMIDIPacketSink& m_sink;
    CPortPresence m_presence;
    ErrorFlag m_error;
    std::unique_ptr<RtMidiIn> m_in;
};

class CRtMidiDestination : public IMIDIDestinationConnection
{
public:
    CRtMidiDestination(const std::string& portName, std::shared_ptr<const CJackServerWatch> watch)
        : m_presence(portName, std::move(watch))
    {
    }

    bool IsPresent() override { return m_presence.Check(*m_out); }

    bool Open(RtMidi::Api api, const std::string& clientName, const std::string& portName)
    {
        try
        {
            m_out = std::make_unique<RtMidiOut>(api, clientName);
        }
        catch (const RtMidiError&)
        {
            return false;
        }
        m_out->setErrorCallback(&ErrorFlag::Raise, &m_error);
        const int index = FindPort(*m_out, portName);
        if (index < 0)
            return false;
        m_out->openPort(static_cast<unsigned int>(index), "Out");
        return m_out->isPortOpen() && !m_error.raised;
    }

    // RtMidi sends synchronously: the message is complete, or refused, when the call returns.
    // A destination that has gone is never sent to: the message would go nowhere.
    bool Submit(const unsigned char* bytes, std::size_t length, IMIDISendCompletion& completion) override
    {
        if (!IsPresent())
            return false;
        m_error.raised = false;
        m_out->sendMessage(bytes, length);
        if (m_error.raised)
            return false;
        completion.SendCompleted();
        return true;
    }

private:
    CPortPresence m_presence;
    ErrorFlag m_error;
    std::unique_ptr<RtMidiOut> m_out;
};

ErrorFlag g_listerErrors; // the listers' problems only mean that fewer ports are listed

} // namespace

CRtMidiBackend::CRtMidiBackend(eMIDISystem system) : m_system(system) {}
CRtMidiBackend::~CRtMidiBackend() = default;

std::string CRtMidiBackend::GetName() const
{
    switch (m_system)
    {
    case eMIDISystem::ALSA:
        return "ALSA";
    case eMIDISystem::JACK:
        return "JACK";
    default:
        return "platform";
    }
}

bool CRtMidiBackend::Start(const std::string& clientName)
{
    m_clientName = clientName;
    try
    {
        m_sourceLister = std::make_unique<RtMidiIn>(ToRtMidiApi(m_system), clientName);
        m_destinationLister = std::make_unique<RtMidiOut>(ToRtMidiApi(m_system), clientName);
    }
    catch (const RtMidiError&)
    {
        m_sourceLister.reset();
        m_destinationLister.reset();
        return false;
    }
    m_sourceLister->setErrorCallback(&ErrorFlag::Raise, &g_listerErrors);
    m_destinationLister->setErrorCallback(&ErrorFlag::Raise, &g_listerErrors);
    if (m_system == eMIDISystem::JACK)
        m_serverWatch = std::make_shared<CJackServerWatch>(clientName);
    return true;
}

bool CRtMidiBackend::IsOwnPort(const MIDIEndpoint& endpoint) const
{
    // JACK renames a second client of the same name "OrvantaEditor-01"; ALSA keeps the name.
    return !m_clientName.empty() && endpoint.device.compare(0, m_clientName.size(), m_clientName) == 0;
}

void CRtMidiBackend::ListEndpoints(std::vector<MIDIEndpoint>& sources, std::vector<MIDIEndpoint>& destinations)
{
    sources.clear();
    destinations.clear();
    if (!m_sourceLister || !m_destinationLister)
        return;
    auto list = [this](auto& rtMidi, std::vector<MIDIEndpoint>& endpoints) {
        const unsigned int count = rtMidi.getPortCount();
        for (unsigned int i = 0; i < count; ++i)
        {
            const std::string portName = rtMidi.getPortName(i);
            if (portName.empty())
                continue; // gone meanwhile
            MIDIEndpoint endpoint = SplitRtMidiPortName(m_system, portName);
            if (!IsOwnPort(endpoint))
                endpoints.push_back(std::move(endpoint));
        }
    };
    list(*m_sourceLister, sources);
    list(*m_destinationLister, destinations);
}

std::unique_ptr<IMIDISourceConnection> CRtMidiBackend::OpenSource(const MIDIEndpoint& source, IMIDIPacketSink& sink)
{
    auto connection = std::make_unique<CRtMidiSource>(sink, source.id, m_serverWatch);
    if (!connection->Open(ToRtMidiApi(m_system), m_clientName, source.id))
        return nullptr;
    return connection;
}

std::unique_ptr<IMIDIDestinationConnection> CRtMidiBackend::OpenDestination(const MIDIEndpoint& destination)
{
    auto connection = std::make_unique<CRtMidiDestination>(destination.id, m_serverWatch);
    if (!connection->Open(ToRtMidiApi(m_system), m_clientName, destination.id))
        return nullptr;
    return connection;
}

#include "midi/RtMidiBackend.h"

#include <atomic>
#include <chrono>
#include <iostream>

#include <rtmidi/RtMidi.h>

#ifdef TE_HAVE_JACK
#include <jack/jack.h>
#endif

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
    bool Check(RtMidiObject* rtMidi)
    {
        // The server first: once it has gone, RtMidi lists the ports it last knew.
        if (m_present && m_serverWatch && m_serverWatch->IsServerGone())
            m_present = false;
        if (m_present && (rtMidi == nullptr || FindPort(*rtMidi, m_portName) < 0))
            m_present = false;
        return m_present;
    }

private:
    const std::string m_portName;
    const std::shared_ptr<const CJackServerWatch> m_serverWatch;
    bool m_present = true;
};

ErrorFlag g_listerErrors; // the listers' problems only mean that fewer ports are listed

// A new RtMidi client that reports to the listers' flag; null when RtMidi refuses to make one.
template <typename RtMidiObject>
std::unique_ptr<RtMidiObject> NewClient(RtMidi::Api api, const std::string& clientName)
{
    std::unique_ptr<RtMidiObject> client;
    try
    {
        client = std::make_unique<RtMidiObject>(api, clientName);
    }
    catch (const RtMidiError&)
    {
        return nullptr;
    }
    client->setErrorCallback(&ErrorFlag::Raise, &g_listerErrors);
    return client;
}

// While it lives, a JACK server that does not answer is not reported on the terminal: RtMidi
// writes its warning to std::cerr when a client is made (before an error callback can be set),
// and libjack adds lines of its own.
class CQuietJack
{
public:
    explicit CQuietJack(bool jack) : m_bJack(jack)
    {
        if (!m_bJack)
            return;
#ifdef TE_HAVE_JACK
        jack_set_error_function(&Ignore);
        jack_set_info_function(&Ignore);
#endif
        m_cerrState = std::cerr.rdstate();
        std::cerr.setstate(std::ios::badbit); // what is written meanwhile is dropped
    }
    ~CQuietJack()
    {
        if (!m_bJack)
            return;
        std::cerr.clear(m_cerrState);
#ifdef TE_HAVE_JACK
        jack_set_error_function(&Print);
        jack_set_info_function(&Print);
#endif
    }
    CQuietJack(const CQuietJack&) = delete;
    CQuietJack& operator=(const CQuietJack&) = delete;

private:
    static void Ignore(const char*) {}
    static void Print(const char* message) { std::cerr << message << '\n'; }

    bool m_bJack;
    std::ios::iostate m_cerrState = std::ios::goodbit;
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

    bool IsPresent() override { return m_presence.Check(m_in.get()); }

    // Opens the port on the client, which the source keeps (a null client opens nothing).
    bool Open(std::unique_ptr<RtMidiIn> client, const std::string& portName)
    {
        m_in = std::move(client);
        if (!m_in)
            return false;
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

    bool IsPresent() override { return m_presence.Check(m_out.get()); }

    // Opens the port on the client, which the destination keeps (a null client opens nothing).
    bool Open(std::unique_ptr<RtMidiOut> client, const std::string& portName)
    {
        m_out = std::move(client);
        if (!m_out)
            return false;
        m_out->setErrorCallback(&ErrorFlag::Raise, &m_error);
        const int index = FindPort(*m_out, portName);
        if (index < 0)
            return false;
        m_out->openPort(static_cast<unsigned int>(index), "Out");
        return m_out->isPortOpen() && !m_error.raised;
    }

    // RtMidi sends synchronously: the message is complete, or refused, when the call returns.
    // A destination that has gone is never sent to: the message would go nowhere, and into a
    // JACK server that has gone RtMidi's send blocks once its buffer is full.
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

} // namespace

CRtMidiBackend::CRtMidiBackend(eMIDISystem system) : m_system(system) {}
CRtMidiBackend::~CRtMidiBackend() = default;

std::string CRtMidiBackend::GetName() const
{
    if (!m_bSystemAnswered && m_system == eMIDISystem::JACK)
        return "none";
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
    m_bSystemAnswered = false;
    m_sourceLister.reset();
    m_destinationLister.reset();
    const RtMidi::Api api = ToRtMidiApi(m_system);
    const CQuietJack quiet(m_system == eMIDISystem::JACK);
    m_sourceLister = NewClient<RtMidiIn>(api, clientName);
    if (m_system == eMIDISystem::JACK && m_sourceLister)
    {
        // Without a server RtMidi's client has none: asked for its ports, it tries again and
        // reports that it cannot connect. No server, no devices; the start still succeeds.
        g_listerErrors.raised = false;
        m_sourceLister->getPortCount();
        if (g_listerErrors.raised)
        {
            m_sourceLister.reset();
            return true;
        }
    }
    m_destinationLister = NewClient<RtMidiOut>(api, clientName);
    if (!m_sourceLister || !m_destinationLister)
    {
        m_sourceLister.reset();
        m_destinationLister.reset();
        return false;
    }
    m_bSystemAnswered = true;
    if (m_system == eMIDISystem::JACK)
        m_serverWatch = std::make_shared<CJackServerWatch>(clientName + "Watch");
    return true;
}

bool CRtMidiBackend::IsOwnPort(const MIDIEndpoint& endpoint) const
{
    // JACK renames a second client of the same name "OrvantaEditor-01"; ALSA keeps the name.
    return !m_clientName.empty() && endpoint.device.compare(0, m_clientName.size(), m_clientName) == 0;
}

RtMidiIn* CRtMidiBackend::GetSourceLister()
{
    if (!m_sourceLister && m_bSystemAnswered)
        m_sourceLister = NewClient<RtMidiIn>(ToRtMidiApi(m_system), m_clientName);
    return m_sourceLister.get();
}

RtMidiOut* CRtMidiBackend::GetDestinationLister()
{
    if (!m_destinationLister && m_bSystemAnswered)
        m_destinationLister = NewClient<RtMidiOut>(ToRtMidiApi(m_system), m_clientName);
    return m_destinationLister.get();
}

std::unique_ptr<RtMidiIn> CRtMidiBackend::TakeInputClient()
{
    if (m_sourceLister)
        return std::move(m_sourceLister);
    return m_bSystemAnswered ? NewClient<RtMidiIn>(ToRtMidiApi(m_system), m_clientName) : nullptr;
}

std::unique_ptr<RtMidiOut> CRtMidiBackend::TakeOutputClient()
{
    if (m_destinationLister)
        return std::move(m_destinationLister);
    return m_bSystemAnswered ? NewClient<RtMidiOut>(ToRtMidiApi(m_system), m_clientName) : nullptr;
}

void CRtMidiBackend::ListEndpoints(std::vector<MIDIEndpoint>& sources, std::vector<MIDIEndpoint>& destinations)
{
    sources.clear();
    destinations.clear();
    auto list = [this](auto* rtMidi, std::vector<MIDIEndpoint>& endpoints) {
        const unsigned int count = rtMidi != nullptr ? rtMidi->getPortCount() : 0;
        for (unsigned int i = 0; i < count; ++i)
        {
            const std::string portName = rtMidi->getPortName(i);
            if (portName.empty())
                continue; // gone meanwhile
            MIDIEndpoint endpoint = SplitRtMidiPortName(m_system, portName);
            if (!IsOwnPort(endpoint))
                endpoints.push_back(std::move(endpoint));
        }
    };
    list(GetSourceLister(), sources);
    list(GetDestinationLister(), destinations);
    // A lister with nothing to open would stay a client that carries no port.
    if (sources.empty())
        m_sourceLister.reset();
    if (destinations.empty())
        m_destinationLister.reset();
}

std::unique_ptr<IMIDISourceConnection> CRtMidiBackend::OpenSource(const MIDIEndpoint& source, IMIDIPacketSink& sink)
{
    auto connection = std::make_unique<CRtMidiSource>(sink, source.id, m_serverWatch);
    if (!connection->Open(TakeInputClient(), source.id))
        return nullptr;
    return connection;
}

std::unique_ptr<IMIDIDestinationConnection> CRtMidiBackend::OpenDestination(const MIDIEndpoint& destination)
{
    auto connection = std::make_unique<CRtMidiDestination>(destination.id, m_serverWatch);
    if (!connection->Open(TakeOutputClient(), destination.id))
        return nullptr;
    return connection;
}

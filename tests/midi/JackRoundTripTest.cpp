// The editor's MIDI layer over a real JACK server (the test script starts one with its dummy
// driver and sets TE_JACK_SERVER_RUNNING), through RtMidi's JACK ports, with the simulated unit
// as a JACK client of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>

#include "ManagerRecorder.h"
#include "support/SimulatedUnit.h"
#include "midi/MIDIClient.h"
#include "midi/MIDIDeviceManager.h"
#include "midi/MIDISystem.h"
#include "model/SysExStream.h"

#ifdef TE_HAVE_JACK
#include "JackUnitPorts.h"
#include "midi/RtMidiBackend.h"
#endif

namespace
{

using Bytes = std::vector<unsigned char>;

bool HasAlsaSequencer()
{
    return access("/dev/snd/seq", F_OK) == 0;
}

bool JackServerRunning()
{
    const char* running = std::getenv("TE_JACK_SERVER_RUNNING");
    return running != nullptr && std::string(running) == "1";
}

// Runs the step until done answers true or five seconds have passed.
template <typename Step, typename Done>
bool RunUntil(Step step, Done done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST(MIDISystemProbe, AnAbsentSystemPrintsNothing)
{
    if (HasAlsaSequencer())
        GTEST_SKIP() << "this machine has an ALSA sequencer";
    const char* server = std::getenv("JACK_DEFAULT_SERVER");
    const std::string saved = server ? server : "";
    setenv("JACK_DEFAULT_SERVER", "te-no-such-jack-server", 1);
    SetMIDIBackend(nullptr); // the system of this machine
    ::testing::internal::CaptureStderr();
    const bool started = InitMIDI(false);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    if (server)
        setenv("JACK_DEFAULT_SERVER", saved.c_str(), 1);
    else
        unsetenv("JACK_DEFAULT_SERVER");
    // The editor still starts: templates can be edited without a unit.
    EXPECT_TRUE(started);
    EXPECT_EQ(GetMIDISystemName(), "none");
    EXPECT_EQ(GetNumMIDIDevices(), 0);
    EXPECT_EQ(printed, "");
    ShutdownMIDI();
}

#ifdef TE_HAVE_JACK

// What the JACK server holds of the editor's client "OrvantaEditor" (JACK names a second client
// of one name "OrvantaEditor-01", and so on), asked through a client of the test's own.
class CJackView
{
public:
    CJackView() : m_client(jack_client_open("TeClientView", JackNoStartServer, nullptr)) {}
    ~CJackView()
    {
        if (m_client != nullptr)
            jack_client_close(m_client);
    }
    CJackView(const CJackView&) = delete;
    CJackView& operator=(const CJackView&) = delete;

    std::set<std::string> Clients() const
    {
        std::set<std::string> clients;
        for (int suffix = 0; m_client != nullptr && suffix < 10; ++suffix)
        {
            const std::string name = suffix == 0 ? "OrvantaEditor" : "OrvantaEditor-0" + std::to_string(suffix);
            if (char* uuid = jack_get_uuid_for_client_name(m_client, name.c_str()))
            {
                clients.insert(name);
                jack_free(uuid);
            }
        }
        return clients;
    }
    std::vector<std::string> Ports() const
    {
        std::vector<std::string> names;
        const char** ports = m_client != nullptr ? jack_get_ports(m_client, "^OrvantaEditor", nullptr, 0) : nullptr;
        for (const char** port = ports; port != nullptr && *port != nullptr; ++port)
            names.push_back(*port);
        if (ports != nullptr)
            jack_free(ports);
        return names;
    }

private:
    jack_client_t* m_client;
};

std::set<std::string> EditorClients()
{
    return CJackView().Clients();
}

std::vector<std::string> EditorPorts()
{
    return CJackView().Ports();
}

std::set<std::string> EditorPortOwners()
{
    std::set<std::string> owners;
    for (const std::string& port : EditorPorts())
        owners.insert(port.substr(0, port.find(':')));
    return owners;
}

class JackRoundTrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!JackServerRunning())
            GTEST_SKIP() << "no JACK server for the tests (tests/run-all.sh starts one)";
        // The unit's ports exist before the editor takes its device list.
        // Named per process: the tests of a run may meet on one server at the same time.
        const std::string name = "TrivexUnit" + std::to_string(getpid());
        ports = std::make_unique<CJackUnitPorts>(name.c_str(), [this](const Bytes& message) { unit.Receive(message); });
        ASSERT_TRUE(ports->IsOpen());
        unitName = ports->GetClientName();
    }
    void TearDown() override
    {
        ShutdownMIDI();
        SetMIDIBackend(nullptr);
        ports.reset();
    }

    std::string unitName;
    CSimulatedUnit unit{[this](const Bytes& message) { ports->Send(message); }};
    std::unique_ptr<CJackUnitPorts> ports;
    std::vector<std::string> log;
    CRecordingListener listener{log};
};

TEST_F(JackRoundTrip, TheSystemProbeFindsTheServerSilently)
{
    if (HasAlsaSequencer())
        GTEST_SKIP() << "ALSA comes first on this machine";
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(InitMIDI(false)); // on the system of this machine
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(GetMIDISystemName(), "JACK");
    EXPECT_EQ(printed, "");
    EXPECT_TRUE(IsMIDIDevicePresent(unitName + ": MIDI Out"));
}

// Each JACK client runs in every processing cycle: the editor keeps only those that carry its
// ports, also after the user chose the ports again.
TEST_F(JackRoundTrip, OnlyTheClientsThatCarryTheOpenPortsStay)
{
    SetMIDIBackend(std::make_shared<CRtMidiBackend>(eMIDISystem::JACK));
    ASSERT_TRUE(InitMIDI(false));
    const std::string input = unitName + ": MIDI Out";
    const std::string output = unitName + ": MIDI In";
    ASSERT_TRUE(SelectMIDIInputByName(input));
    ASSERT_TRUE(SelectMIDIOutputByName(output));
    EXPECT_EQ(EditorClients().size(), 2u);
    EXPECT_EQ(EditorClients(), EditorPortOwners());

    // Choosing the devices again replaces each port with one on a client of its own.
    ASSERT_TRUE(SelectMIDIInputByName(input));
    ASSERT_TRUE(SelectMIDIOutputByName(output));
    ASSERT_TRUE(SelectMIDIInputByName(input));
    EXPECT_EQ(EditorClients().size(), 2u);
    EXPECT_EQ(EditorClients(), EditorPortOwners());
    EXPECT_EQ(EditorPorts().size(), 2u);

    ShutdownMIDI();
    EXPECT_TRUE(EditorClients().empty());
}

TEST_F(JackRoundTrip, ATemplateTravelsBothWaysByteForByte)
{
    SetMIDIBackend(std::make_shared<CRtMidiBackend>(eMIDISystem::JACK));
    ASSERT_TRUE(InitMIDI(false));
    ASSERT_TRUE(SelectMIDIInputByName(unitName + ": MIDI Out"));
    ASSERT_TRUE(SelectMIDIOutputByName(unitName + ": MIDI In"));
    // A new connection joins JACK's graph a few cycles after it is made (a cycle is 256 frames,
    // about 5 ms): what is sent before that is lost, as on any JACK system.
    ASSERT_TRUE(RunUntil([] {}, [&] { return ports->IsConnected(); })) << "the editor's ports never connected";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (int i = 0; i < GetNumMIDIDevices(); ++i)
        EXPECT_FALSE(GetMIDIDeviceName(i).StartsWith("OrvantaEditor")) << GetMIDIDeviceName(i); // our own ports

    // Editor to unit.
    const Bytes sent = CSimulatedUnit::MakeTemplate(9, 77, false);
    ASSERT_EQ(sent.size(), 4112u);
    ASSERT_TRUE(SendSysExDump(CSysExStream(std::basic_string<unsigned char>(sent.begin(), sent.end())), &listener));
    PollMIDI();
    EXPECT_EQ(log, (std::vector<std::string>{"started", "complete"}));
    EXPECT_TRUE(RunUntil([] {}, [&] { return !unit.GetReceived().empty(); })) << "the unit received nothing";
    ASSERT_EQ(unit.GetReceived().size(), 1u);
    EXPECT_EQ(unit.GetReceived()[0], sent);
    EXPECT_EQ(unit.GetSlot(9), sent);

    // Unit to editor.
    log.clear();
    unit.SetSlot(3, CSimulatedUnit::MakeTemplate(3, 5, false));
    ASSERT_TRUE(ListenForSysEx(&listener, nullptr));
    unit.SendTemplate(3);
    EXPECT_TRUE(RunUntil([] { PollMIDI(); }, [&] { return !listener.received.empty(); })) << "the editor received nothing";
    ASSERT_EQ(listener.received.size(), 1u);
    EXPECT_EQ(listener.received[0], unit.GetSlot(3));
    EXPECT_EQ(GetMIDIState(), kMIDIStateIdle);
}

#endif

} // namespace

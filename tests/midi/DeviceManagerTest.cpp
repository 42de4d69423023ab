/*
 * Drives the MIDI manager's free functions over an in-memory backend and compares the callbacks
 * they make with an expected list of strings. A typical test starts the manager, selects ports,
 * queues a send, a listen or some incoming packets, and then calls PollMIDI, which acts as the
 * clock: queued work happens and callbacks fire inside that call. The recording listeners append
 * to one shared log, so the order of callbacks across listeners can be checked too. The manager's
 * state belongs to the process and not to the fixture, so each test has to leave it shut down,
 * without a backend and without listeners.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ManagerRecorder.h"
#include "midi/MIDIClient.h"
#include "midi/MIDIDeviceManager.h"
#include "midi/NullMIDIBackend.h"
#include "midi/VirtualMIDIBackend.h"
#include "model/SysExStream.h"
#include "support/TestApp.h"

namespace
{

using Bytes = std::vector<unsigned char>;
using Log = std::vector<std::string>;

// Copies by range, so the length is kept even when the message contains 0x00 bytes.
CSysExStream Stream(const Bytes& bytes)
{
    return CSysExStream(std::basic_string<unsigned char>(bytes.begin(), bytes.end()));
}

// A manager on a virtual MIDI system with two sources and two destinations:
// 0 "Trivex Vento QX: Port 1", 1 "Other Unit: In", 2 "Trivex Vento QX: Port 1", 3 "Other Unit: Out".
class DeviceManager : public ::testing::Test
{
protected:
    // The endpoints must exist before InitMIDI takes its list, and the order of these calls fixes
    // the indexes the tests use: sources get 0 and 1, destinations 2 and 3. One test calls this
    // again by hand after replacing the backend.
    void SetUp() override
    {
        unitSource = backend->AddSource("Trivex Vento QX", "Port 1");
        otherSource = backend->AddSource("Other Unit", "In");
        unitDestination = backend->AddDestination("Trivex Vento QX", "Port 1");
        otherDestination = backend->AddDestination("Other Unit", "Out");
        SetMIDIBackend(backend);
    }
    // Shuts the manager down before its backend is taken away. Removal repeats until it answers
    // false because a listener may be registered several times, or may already have been removed
    // by the test. Listeners local to a test body are destroyed by now, so the pointers serve for
    // removal and must not be dereferenced here.
    void TearDown() override
    {
        ShutdownMIDI();
        SetMIDIBackend(nullptr);
        for (IMessageListener* listener : messageListeners)
            while (RemoveMIDIMessageListener(listener))
            {
            }
    }

    // Part of a name is enough to select a port: the input becomes index 0 and the output index 2.
    // A failed ASSERT leaves only this helper, so the calling test would carry on with the failure
    // recorded.
    void StartWithUnit()
    {
        ASSERT_TRUE(InitMIDI(false));
        ASSERT_TRUE(SelectMIDIInputByName("Trivex"));
        ASSERT_TRUE(SelectMIDIOutputByName("Trivex"));
    }
    // Use this instead of registering directly, so that TearDown can unregister the listener even
    // when the test stops early.
    void AddListener(IMessageListener* listener)
    {
        AddMIDIMessageListener(listener);
        messageListeners.push_back(listener);
    }
    // Each inner vector is one packet. The packets wait in the manager until a PollMIDI call deals
    // with them.
    void FromUnit(const std::vector<Bytes>& packets) { ASSERT_TRUE(backend->Deliver(unitSource, packets)); }

    // The fixture keeps its own reference, so a test can inject failures and inspect sent bytes
    // while the manager uses the same backend.
    std::shared_ptr<CVirtualMIDIBackend> backend = std::make_shared<CVirtualMIDIBackend>();
    std::string unitSource, otherSource, unitDestination, otherDestination;
    std::vector<IMessageListener*> messageListeners;
    // Declared ahead of the listener, which is constructed with it.
    Log log;
    CRecordingListener listener{log};
};

// --- Start, device list and selection ---------------------------------------------------------

TEST_F(DeviceManager, InitTakesTheDeviceListOnce)
{
    // Before the start the count is -1, which differs from the 0 of a started system that has no
    // devices.
    EXPECT_EQ(GetNumMIDIDevices(), -1);
    ASSERT_TRUE(InitMIDI(false));
    EXPECT_EQ(GetMIDIState(), kMIDIStateIdle);
    backend->AddSource("Late", "Port"); // not listed: indexes stay as they were
    ASSERT_EQ(GetNumMIDIDevices(), 4);
    const wxString names[] = {"Trivex Vento QX: Port 1", "Other Unit: In", "Trivex Vento QX: Port 1", "Other Unit: Out"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(GetMIDIDeviceName(i), names[i]) << i;
    EXPECT_EQ(GetMIDIDeviceName(4), "");
    EXPECT_EQ(GetMIDIDeviceName(-1), "");
    // Inputs and outputs share one index range, so a valid index can still be of the wrong kind: 2
    // is in the list but is an output. The values -1 and 4 check both ends of the range.
    EXPECT_TRUE(IsMIDIInputIndex(1));
    EXPECT_FALSE(IsMIDIInputIndex(2));
    EXPECT_TRUE(IsMIDIOutputIndex(2));
    EXPECT_FALSE(IsMIDIOutputIndex(4));
    EXPECT_FALSE(IsMIDIOutputIndex(-1));
    EXPECT_TRUE(IsMIDIDevicePresent("Other"));
    EXPECT_FALSE(IsMIDIDevicePresent("Late"));
}

TEST_F(DeviceManager, AnEndpointWithoutADeviceIsListedByItsOwnName)
{
    // Added last, so it gets index 4. With no device name the ": " separator is left out as well.
    backend->AddDestination("", "Loose Port");
    ASSERT_TRUE(InitMIDI(false));
    EXPECT_EQ(GetMIDIDeviceName(4), "Loose Port");
}

TEST_F(DeviceManager, ASystemThatRefusesItsClientFailsTheStart)
{
    // A failed start must look the same as no start at all: state none and a count of -1.
    backend->SetStartFails(true);
    EXPECT_FALSE(InitMIDI(false));
    EXPECT_EQ(GetMIDIState(), kMIDIStateNone);
    EXPECT_EQ(GetNumMIDIDevices(), -1);
}

TEST_F(DeviceManager, NoMIDISystemIsAClientWithNoDevices)
{
    SetMIDIBackend(std::make_shared<CNullMIDIBackend>());
    ASSERT_TRUE(InitMIDI(false));
    EXPECT_EQ(GetNumMIDIDevices(), 0);
    EXPECT_FALSE(SelectFirstMIDIInput());
    EXPECT_FALSE(SelectFirstMIDIOutput());
    // An empty name matches the first device when there is one, so the false answer here comes
    // from the list being empty.
    EXPECT_FALSE(IsMIDIDevicePresent(""));
    EXPECT_TRUE(PollMIDI()); // nothing selected: nothing to report
    EXPECT_FALSE(SendSysExDump(Stream({0xF0, 0xF7}), &listener));
}

TEST_F(DeviceManager, SelectByName)
{
    ASSERT_TRUE(InitMIDI(false));
    EXPECT_FALSE(SelectMIDIInputByName("Nobody"));
    // The name also fits destination 2, but an input selection considers sources only.
    EXPECT_TRUE(SelectMIDIInputByName("Port 1"));
    backend->SetCompletion(CVirtualMIDIBackend::eCompletion::Immediate);
    EXPECT_TRUE(ListenForSysEx(&listener, nullptr));
    FromUnit({{0xF0, 0x01, 0xF7}}); // the port is the unit's source, the first match
    PollMIDI();
    // The number is the length of the whole message, with 0xF0 and 0xF7 counted. No "complete"
    // precedes it because the listen was given no transfer listener.
    EXPECT_EQ(log, (Log{"sysex 3"}));

    EXPECT_FALSE(SelectMIDIInputByName("Nobody")); // the selection stays
    EXPECT_FALSE(SelectMIDIOutputByName("In"));    // a source's name is no destination's
    EXPECT_TRUE(SelectMIDIOutputByName(""));       // the first destination
    // A send may go without a transfer listener; the bytes kept by the backend are then the
    // evidence that it happened.
    EXPECT_TRUE(SendSysExDump(Stream({0xF0, 0x02, 0xF7}), nullptr));
    PollMIDI();
    EXPECT_EQ(backend->GetSent(unitDestination).size(), 1u);
}

TEST_F(DeviceManager, SelectChecksTheKindOfDevice)
{
    ASSERT_TRUE(InitMIDI(false));
    EXPECT_FALSE(SelectMIDIOutput(0));
    EXPECT_FALSE(SelectMIDIInput(2));
    EXPECT_FALSE(SelectMIDIInput(-1));
    EXPECT_TRUE(SelectFirstMIDIInput());
    EXPECT_TRUE(SelectFirstMIDIOutput());
}

TEST_F(DeviceManager, ADeviceThatCannotBeOpenedStaysSelectedAndIsReportedLost)
{
    // The selection answers false, yet index 0 is remembered. That lets OpenMIDIInput succeed
    // later without another selection, and it gives the port check something to report as lost.
    backend->SetOpenFails(unitSource, true);
    ASSERT_TRUE(InitMIDI(false));
    EXPECT_FALSE(SelectMIDIInputByName("Trivex"));
    EXPECT_FALSE(ListenForSysEx(&listener, &listener));
    EXPECT_EQ(GetMIDIState(), kMIDIStateIdle);
    for (int tick = 1; tick <= 200; ++tick)
        ASSERT_TRUE(PollMIDI()) << tick;
    // The port check runs once in 201 ticks. A loss makes that one call answer false, and the
    // following tick answers true again because the count has started over.
    EXPECT_FALSE(PollMIDI()); // the 201st idle tick
    EXPECT_TRUE(PollMIDI());

    backend->SetOpenFails(unitSource, false);
    EXPECT_TRUE(OpenMIDIInput()); // the kept index opens now
    // 201 ticks cover one complete check interval, so the port check has run and found the input
    // open.
    for (int tick = 1; tick <= 201; ++tick)
        ASSERT_TRUE(PollMIDI()) << tick;
}

TEST_F(DeviceManager, ADeviceThatHasGoneSinceTheStartCannotBeOpened)
{
    ASSERT_TRUE(InitMIDI(false));
    backend->RemoveEndpoint(unitDestination);
    // Index 2 is still in the list taken at the start, but opening it fails. With no open output
    // the send is refused at once, without any callback.
    EXPECT_FALSE(SelectMIDIOutput(2));
    EXPECT_FALSE(SendSysExDump(Stream({0xF0, 0xF7}), &listener));
}

// A new device opens before the old one closes: one that cannot be opened leaves the port in use
// open and selected.
TEST_F(DeviceManager, ADeviceThatCannotBeOpenedLeavesThePortInUse)
{
    StartWithUnit();
    backend->SetOpenFails(otherSource, true);
    backend->SetOpenFails(otherDestination, true);
    EXPECT_FALSE(SelectMIDIInput(1));
    EXPECT_FALSE(SelectMIDIOutput(3));
    EXPECT_EQ(GetSelectedMIDIInput(), 0);
    EXPECT_EQ(GetSelectedMIDIOutput(), 2);
    // Still two connections: the failed attempts neither closed a working port nor left an extra
    // one behind.
    EXPECT_EQ(backend->GetOpenConnectionCount(), 2);
    ASSERT_TRUE(SendSysExDump(Stream({0xF0, 0x01, 0xF7}), &listener));
    PollMIDI();
    EXPECT_EQ(backend->GetSent(unitDestination).size(), 1u);
    ASSERT_TRUE(ListenForSysEx(&listener, nullptr));
    FromUnit({{0xF0, 0x02, 0xF7}});
    PollMIDI();
    EXPECT_EQ(listener.received.size(), 1u);
    // Whatever the tick count was after the polls above, 201 more are sure to include a port
    // check.
    for (int tick = 1; tick <= 201; ++tick)
        ASSERT_TRUE(PollMIDI()) << tick;

    backend->SetOpenFails(otherSource, false);
    EXPECT_TRUE(SelectMIDIInput(1));
    EXPECT_EQ(backend->GetOpenConnectionCount(), 2) << "the old input closed once the new one was open";
}

// A unit unplugged after its ports opened: a send to it fails and sends nothing, and the port
// check finds the input gone, while idle and while a receive waits.
TEST_F(DeviceManager, AUnitUnpluggedAfterItsPortsOpenedIsFoundGone)
{
    StartWithUnit();
    backend->RemoveEndpoint(unitDestination);
    ASSERT_TRUE(SendSysExDump(Stream({0xF0, 0x01, 0xF7}), &listener)); // the port is still open
    PollMIDI();
    // SendSysExDump only queues the message, so it answered true above. The failure shows up on
    // the tick, as a callback.
    EXPECT_EQ(log, (Log{"started", "failed"}));
    EXPECT_TRUE(backend->GetSent(unitDestination).empty());
    ASSERT_TRUE(SendSysExDump(Stream({0xF0, 0x02, 0xF7}), &listener));
    PollMIDI();
    EXPECT_EQ(log.back(), "failed") << "gone for good";

    for (bool receiving : {false, true})
    {
        SCOPED_TRACE(receiving ? "receiving" : "idle");
        // Each pass needs a fresh system, since the endpoints were removed from the previous one.
        // The manager is shut down before its backend is replaced, and SetUp then refreshes the
        // endpoint identifiers and hands over the new backend.
        ShutdownMIDI();
        backend = std::make_shared<CVirtualMIDIBackend>();
        SetUp();
        StartWithUnit();
        if (receiving)
        {
            ASSERT_TRUE(ListenForSysEx(&listener, &listener));
        }
        // Also brings the count to the start of a new interval, which is why the loss below is
        // found at exactly tick 201 and not earlier.
        for (int tick = 1; tick <= 201; ++tick)
            ASSERT_TRUE(PollMIDI()) << tick; // the unit is there
        backend->RemoveEndpoint(unitSource);
        int lostAt = 0;
        // Stops at the first false answer; lostAt stays 0 if the loss is never reported.
        for (int tick = 1; tick <= 201 && lostAt == 0; ++tick)
            if (!PollMIDI())
                lostAt = tick;
        EXPECT_EQ(lostAt, 201);
        EXPECT_EQ(IsListeningForSysEx(), receiving) << "the receive goes on until its listener ends it";
    }
}

// --- Sending -----------------------------------------------------------------------------------

TEST_F(DeviceManager, ASendGoesOutOnTheNextTick)
{
    StartWithUnit();
    EXPECT_TRUE(SendSysExDump(Stream({0xF0, 0x01, 0x02, 0xF7}), &listener));
    // Nothing reaches the backend yet. The single tick that follows makes both callbacks and hands
    // over the bytes.
    EXPECT_EQ(GetMIDIState(), kMIDIStateSendPending);
    EXPECT_TRUE(backend->GetSent(unitDestination).empty());
    EXPECT_TRUE(PollMIDI());
    EXPECT_EQ(log, (Log{"started", "complete"}));
    EXPECT_EQ(GetMIDIState(), kMIDIStateIdle);
    EXPECT_EQ(backend->GetSent(unitDestination), (std::vector<Bytes>{{0xF0, 0x01, 0x02, 0xF7}}));
}

TEST_F(DeviceManager, ASendThatCannotBeMadeIsReportedFailed)
{
    StartWithUnit();
    // The refusal comes from the backend during the tick, so the request itself still succeeds and
    // the outcome is a "failed" callback.
    backend->SetCompletion(CVirtualMIDIBackend::eCompletion::Refused);
    ASSERT_TRUE(SendSysExDump(Stream({0xF0, 0x01, 0xF7}), &listener));
    PollMIDI();
    backend->SetCompletion(CVirtualMIDIBackend::eCompletion::Immediate);
    ASSERT_TRUE(SendSysExDump(Stream({0xF0, 0x02, 0xF7}), &listener)); // the refusal freed the lock
    PollMIDI();
    EXPECT_EQ(log, (Log{"started", "failed", "started", "complete"}));
    EXPECT_EQ(GetMIDIState(), kMIDIStateIdle);

    // Too long for the port.
    Bytes tooLong(4353, 0x01);
    // The message is framed correctly and the backend accepts sends again, so its 4353 bytes are
    // the only reason left for it to fail.
    tooLong[0] = 0xF0;
    tooLong.back() = 0xF7;
    ASSERT_TRUE(SendSysExDump(Stream(tooLong), &listener));
    PollMIDI();
    EXPECT_EQ(log.back(), "failed");
}

TEST_F(DeviceManager, ASendWhileThePreviousIsInFlightFails)
{
    StartWithUnit();
    // The backend keeps the first message unfinished. The manager still logs "complete" for it, so
    // that callback means the message was handed over, not that it has left the port. The second
    // send then finds the port busy.
    backend->SetCompletion(CVirtualMIDIBackend::eCompletion::Held);
    ASSERT_TRUE(SendSysExDump(Stream({0xF0, 0x01, 0xF7}), &listener));
    PollMIDI();
    ASSERT_TRUE(SendSysExDump(Stream({0xF0, 0x02, 0xF7}), &listener));
    PollMIDI();
    EXPECT_EQ(log, (Log{"started", "complete", "started", "failed"}));
    // Releases the held message, so teardown does not meet a send in flight.
    backend->CompleteHeldSends();
}

TEST_F(DeviceManager, TheNextSendCanStartFromTransferComplete)
{
    StartWithUnit();
    int sends = 0;
    // Runs inside the tick that finished a send, so the new pending send must survive the rest of
    // that tick. The counter goes 1, 2, 3: the first two calls queue the messages with 0x01 and
    // 0x02, the third queues nothing. Three of the five ticks send, and the other two show that
    // nothing more follows.
    listener.onComplete = [&] {
        if (++sends < 3)
        {
            EXPECT_TRUE(SendSysExDump(Stream({0xF0, static_cast<unsigned char>(sends), 0xF7}), &listener));
        }
    };
    ASSERT_TRUE(SendSysExDump(Stream({0xF0, 0x00, 0xF7}), &listener));
    for (int tick = 0; tick < 5; ++tick)
        PollMIDI();
    EXPECT_EQ(log, (Log{"started", "complete", "started", "complete", "started", "complete"}));
    EXPECT_EQ(backend->GetSent(unitDestination).size(), 3u);
}

TEST_F(DeviceManager, AListenAbandonsAPendingSendAndASendAPendingListen)
{
    StartWithUnit();
    ASSERT_TRUE(SendSysExDump(Stream({0xF0, 0x01, 0xF7}), &listener));
    // The listen takes the place of the pending send, which gets no callback at all: neither
    // "started" nor "failed" is logged.
    ASSERT_TRUE(ListenForSysEx(&listener, &listener));
    PollMIDI();
    EXPECT_EQ(log, (Log{"waiting"}));
    EXPECT_TRUE(backend->GetSent(unitDestination).empty());

    // In the other direction the send ends the listen, so the message that arrives before the tick
    // is not handed over.
    ASSERT_TRUE(SendSysExDump(Stream({0xF0, 0x02, 0xF7}), &listener));
    FromUnit({{0xF0, 0x03, 0xF7}});
    PollMIDI();
    EXPECT_EQ(log, (Log{"waiting", "started", "complete"}));
    EXPECT_FALSE(IsListeningForSysEx());
}

// --- Receiving -----------------------------------------------------------------------------------

TEST_F(DeviceManager, AReceiveWaitsThenCompletesBeforeTheMessageIsHandedOver)
{
    StartWithUnit();
    ASSERT_TRUE(ListenForSysEx(&listener, &listener));
    EXPECT_TRUE(IsListeningForSysEx());
    for (int tick = 0; tick < 5; ++tick)
        PollMIDI();
    // The message is split over two packets and comes from another thread than the one that polls.
    // The manager has to join the pieces into one message of four bytes.
    ASSERT_TRUE(backend->DeliverFromThread(unitSource, {{0xF0, 0x01}, {0x02, 0xF7}}));
    PollMIDI();
    // The five empty ticks log "waiting" once each. The tick that finds the message logs
    // "complete" and then the message, with no further "waiting".
    EXPECT_EQ(log, (Log{"waiting", "waiting", "waiting", "waiting", "waiting", "complete", "sysex 4"}));
    EXPECT_EQ(listener.received, (std::vector<Bytes>{{0xF0, 0x01, 0x02, 0xF7}}));
    EXPECT_EQ(GetMIDIState(), kMIDIStateIdle);
}

TEST_F(DeviceManager, AReceivedMessageIsMasked)
{
    StartWithUnit();
    ASSERT_TRUE(ListenForSysEx(&listener, nullptr));
    FromUnit({{0xF0, 0x01, 0x90, 0xF0, 0x7F, 0xF7}}); // status bytes collected inside the message
    PollMIDI();
    // The inner 0x90 arrives as 0x00, while the inner 0xF0 and the data byte 0x7F pass unchanged.
    // The length stays at six bytes.
    EXPECT_EQ(listener.received, (std::vector<Bytes>{{0xF0, 0x01, 0x00, 0xF0, 0x7F, 0xF7}}));
}

TEST_F(DeviceManager, AListenWithoutAnInputFails)
{
    ASSERT_TRUE(InitMIDI(false));
    EXPECT_FALSE(ListenForSysEx(&listener, &listener));
    EXPECT_EQ(GetMIDIState(), kMIDIStateIdle);
    // This starts a manager that is already running, which has to succeed.
    StartWithUnit();
    // The message listener is required even with an open input; only the transfer listener may be
    // null.
    EXPECT_FALSE(ListenForSysEx(nullptr, &listener));
    EXPECT_FALSE(IsListeningForSysEx());
}

TEST_F(DeviceManager, EachListenTakesOneMessage)
{
    StartWithUnit();
    FromUnit({{0xF0, 0x01, 0xF7}});
    FromUnit({{0xF0, 0x02, 0xF7}});
    ASSERT_TRUE(ListenForSysEx(&listener, nullptr)); // a message that came before the listen counts
    PollMIDI();
    PollMIDI(); // idle again: the second message is dropped, nobody listens
    ASSERT_TRUE(ListenForSysEx(&listener, nullptr));
    // The message with 0x02 was dropped by the idle tick, so this tick finds nothing and the
    // listen stays open for 0x03.
    PollMIDI();
    FromUnit({{0xF0, 0x03, 0xF7}});
    PollMIDI();
    EXPECT_EQ(listener.received, (std::vector<Bytes>{{0xF0, 0x01, 0xF7}, {0xF0, 0x03, 0xF7}}));
}

TEST_F(DeviceManager, AListenerThatListensAgainFromSysExReceivedGetsTheNextMessage)
{
    StartWithUnit();
    // Listening again inside the callback leaves no idle tick between the two messages. Such a
    // tick would drop the second one, which is already waiting.
    listener.onSysEx = [&](const CSysExStream&) { EXPECT_TRUE(ListenForSysEx(&listener, &listener)); };
    ASSERT_TRUE(ListenForSysEx(&listener, &listener));
    FromUnit({{0xF0, 0x01, 0xF7}});
    FromUnit({{0xF0, 0x02, 0xF7}});
    PollMIDI();
    PollMIDI();
    PollMIDI();
    EXPECT_EQ(log, (Log{"complete", "sysex 3", "complete", "sysex 3", "waiting"}));
    EXPECT_EQ(listener.received, (std::vector<Bytes>{{0xF0, 0x01, 0xF7}, {0xF0, 0x02, 0xF7}}));
}

TEST_F(DeviceManager, TheMessageStaysValidWhateverTheListenerCalls)
{
    StartWithUnit();
    // The callback tears down everything the message came through, so the message must not depend
    // on the ports or the client.
    listener.onSysEx = [&](const CSysExStream&) {
        StopListeningForSysEx();
        ShutdownMIDI(); // frees the ports and the client
        ASSERT_TRUE(InitMIDI(false));
    };
    ASSERT_TRUE(ListenForSysEx(&listener, &listener));
    FromUnit({{0xF0, 0x05, 0x06, 0xF7}});
    PollMIDI();
    EXPECT_EQ(listener.received, (std::vector<Bytes>{{0xF0, 0x05, 0x06, 0xF7}}));
    // The idle state comes from the restart inside the callback, and the rest of the tick must
    // leave it alone.
    EXPECT_EQ(GetMIDIState(), kMIDIStateIdle);
}

TEST_F(DeviceManager, StoppingFromTransferCompleteWithholdsTheMessage)
{
    StartWithUnit();
    // "complete" is reported before the message is handed over, so a listener can still cancel
    // here. The message is then never delivered.
    listener.onComplete = [] { StopListeningForSysEx(); };
    ASSERT_TRUE(ListenForSysEx(&listener, &listener));
    FromUnit({{0xF0, 0x01, 0xF7}});
    PollMIDI();
    EXPECT_EQ(log, (Log{"complete"}));
    EXPECT_EQ(GetMIDIState(), kMIDIStateIdle);
}

TEST_F(DeviceManager, StopListeningReturnsToIdle)
{
    StartWithUnit();
    ASSERT_TRUE(ListenForSysEx(&listener, &listener));
    StopListeningForSysEx();
    EXPECT_FALSE(IsListeningForSysEx());
    // Arrives with nobody listening, so the tick drops it without a callback.
    FromUnit({{0xF0, 0x01, 0xF7}});
    PollMIDI();
    EXPECT_TRUE(log.empty());
}

// --- Short messages ------------------------------------------------------------------------------

TEST_F(DeviceManager, ShortMessagesReachTheListenersInOrderWhileIdle)
{
    StartWithUnit();
    CRecordingListener first(log, "first"), second(log, "second");
    AddListener(&first);
    AddListener(&second);
    // Registering a listener twice is allowed and gives it two calls for each message, in the
    // order of registration.
    AddListener(&first);
    ASSERT_TRUE(backend->DeliverFromThread(unitSource, {{0x90, 0x3C, 0x64}, {0xC0, 0x05}}));
    PollMIDI();
    // The log shows decimal values: 0x90, 0x3C, 0x64 becomes 144 60 100. A message with fewer than
    // three bytes is filled with zeros, so 0xC0, 0x05 becomes 192 5 0.
    EXPECT_EQ(log, (Log{"first message 144 60 100", "second message 144 60 100", "first message 144 60 100",
                        "first message 192 5 0", "second message 192 5 0", "first message 192 5 0"}));

    log.clear();
    // The list goes from first, second, first to second, first, which is why second is called
    // before first below.
    EXPECT_TRUE(RemoveMIDIMessageListener(&first)); // its first occurrence
    FromUnit({{0xF8}});
    PollMIDI();
    EXPECT_EQ(log, (Log{"second message 248 0 0", "first message 248 0 0"}));
    EXPECT_TRUE(RemoveMIDIMessageListener(&first));
    EXPECT_FALSE(RemoveMIDIMessageListener(&first));
}

TEST_F(DeviceManager, AShortMessageDuringAReceiveWaitsUntilTheReceiveHasEnded)
{
    StartWithUnit();
    AddListener(&listener);
    ASSERT_TRUE(ListenForSysEx(&listener, &listener));
    FromUnit({{0xB0, 0x07, 0x40}});
    PollMIDI();
    FromUnit({{0xF0, 0x01, 0xF7}});
    PollMIDI();
    PollMIDI();
    // The first tick only waits and the second finishes the receive. The short message, 0xB0 0x07
    // 0x40, is held back until the third tick, when the manager is idle again.
    EXPECT_EQ(log, (Log{"waiting", "complete", "sysex 3", "message 176 7 64"}));
}

TEST_F(DeviceManager, ListenersChangedDuringADeliveryAreNeitherSkippedNorRepeated)
{
    StartWithUnit();
    CRecordingListener a(log, "a"), b(log, "b"), c(log, "c"), d(log, "d"), late(log, "late");
    AddListener(&a);
    AddListener(&b);
    AddListener(&c);
    AddListener(&d);
    // b removes itself and a (both already called) and c (not yet called), and adds late.
    b.onMessage = [&] {
        RemoveMIDIMessageListener(&b);
        RemoveMIDIMessageListener(&a);
        RemoveMIDIMessageListener(&c);
        AddListener(&late);
        b.onMessage = nullptr;
    };
    FromUnit({{0x90, 0x01, 0x01}, {0x90, 0x02, 0x02}});
    PollMIDI();
    EXPECT_EQ(log, (Log{"a message 144 1 1", "b message 144 1 1", "d message 144 1 1", "d message 144 2 2",
                        "late message 144 2 2"}));
}

TEST_F(DeviceManager, AListenStartedFromMessageReceivedKeepsTheWaitingMessages)
{
    StartWithUnit();
    AddListener(&listener);
    listener.onMessage = [&] {
        listener.onMessage = nullptr;
        EXPECT_TRUE(ListenForSysEx(&listener, nullptr));
    };
    FromUnit({{0x90, 0x01, 0x01}, {0x90, 0x02, 0x02}});
    FromUnit({{0xF0, 0x07, 0xF7}});
    PollMIDI(); // the first message starts a listen: the second and the SysEx wait
    PollMIDI();
    PollMIDI();
    // One entry for each tick. Without the stop after the first message, the second would have
    // been delivered ahead of the SysEx. No "complete" appears because the listen has no transfer
    // listener.
    EXPECT_EQ(log, (Log{"message 144 1 1", "sysex 3", "message 144 2 2"}));
}

TEST_F(DeviceManager, ShuttingDownFromMessageReceivedEndsTheDelivery)
{
    StartWithUnit();
    CRecordingListener other(log, "other");
    AddListener(&listener);
    AddListener(&other);
    // The message being delivered still reaches the remaining listener, but the second one in the
    // queue is discarded. The tick answers true, since a shutdown is not a lost device.
    listener.onMessage = [] { ShutdownMIDI(); };
    FromUnit({{0x90, 0x01, 0x01}, {0x90, 0x02, 0x02}});
    EXPECT_TRUE(PollMIDI());
    EXPECT_EQ(log, (Log{"message 144 1 1", "other message 144 1 1"}));
    EXPECT_EQ(GetMIDIState(), kMIDIStateNone);
    EXPECT_TRUE(PollMIDI());
}

// --- Closed state and release mode -----------------------------------------------------------

TEST_F(DeviceManager, ReleaseModeClosesAndReopensThePorts)
{
    ASSERT_TRUE(InitMIDI(true));
    EXPECT_EQ(GetMIDIState(), kMIDIStateClosed);
    // While closed, a selection only stores the index, so it succeeds without opening anything and
    // the connection count stays 0.
    EXPECT_TRUE(SelectMIDIInputByName("Trivex")); // opens at the reopen
    EXPECT_TRUE(SelectMIDIOutputByName("Trivex"));
    EXPECT_EQ(backend->GetOpenConnectionCount(), 0);
    EXPECT_FALSE(SendSysExDump(Stream({0xF0, 0xF7}), &listener));

    // A closed manager does not reopen by itself; without a request the tick changes nothing.
    PollMIDI();
    EXPECT_EQ(GetMIDIState(), kMIDIStateClosed);
    // True means the request was accepted. The ports open on the next tick, and a release likewise
    // waits for its tick.
    EXPECT_TRUE(RequestMIDIReopen());
    PollMIDI();
    EXPECT_EQ(GetMIDIState(), kMIDIStateIdle);
    EXPECT_EQ(backend->GetOpenConnectionCount(), 2);

    RequestMIDIRelease();
    PollMIDI();
    EXPECT_EQ(GetMIDIState(), kMIDIStateClosed);
    EXPECT_EQ(backend->GetOpenConnectionCount(), 0);
}

TEST_F(DeviceManager, AReopenThatFailsIsRetriedOnEveryClosedTick)
{
    backend->SetOpenFails(unitDestination, true);
    ASSERT_TRUE(InitMIDI(true));
    SelectMIDIInputByName("Trivex");
    SelectMIDIOutputByName("Trivex");
    // Requested only once. The failed attempt keeps the request alive, so the second tick tries
    // again and succeeds now that the output can be opened.
    RequestMIDIReopen();
    PollMIDI();
    EXPECT_EQ(GetMIDIState(), kMIDIStateClosed);
    backend->SetOpenFails(unitDestination, false);
    PollMIDI();
    EXPECT_EQ(GetMIDIState(), kMIDIStateIdle);
}

TEST_F(DeviceManager, OutsideReleaseModeTheRequestsDoNothing)
{
    StartWithUnit();
    RequestMIDIRelease();
    EXPECT_FALSE(RequestMIDIReopen());
    PollMIDI();
    EXPECT_EQ(GetMIDIState(), kMIDIStateIdle);

    // Unlike the requests, these two calls act at once, without a tick. The selection survives the
    // close, so both ports come back.
    CloseMIDIPorts();
    EXPECT_EQ(GetMIDIState(), kMIDIStateClosed);
    EXPECT_EQ(backend->GetOpenConnectionCount(), 0);
    EXPECT_TRUE(OpenMIDIPorts());
    EXPECT_EQ(GetMIDIState(), kMIDIStateIdle);
    EXPECT_EQ(backend->GetOpenConnectionCount(), 2);
}

} // namespace

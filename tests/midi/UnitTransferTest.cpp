// The editor's MIDI layer and a simulated unit on the virtual MIDI system.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ManagerRecorder.h"
#include "support/SimulatedUnit.h"
#include "midi/MIDIClient.h"
#include "midi/MIDIDeviceManager.h"
#include "midi/VirtualMIDIBackend.h"
#include "model/SysExStream.h"

namespace
{

using Bytes = std::vector<unsigned char>;

// The unit's MIDI out is a source of the virtual system and its MIDI in a destination. Its
// messages travel in packets of at most 256 bytes from a thread of their own, with a clock byte
// between packets, as a USB link interleaves them.
class UnitOnVirtualMIDI : public ::testing::Test
{
protected:
    void SetUp() override
    {
        unitOut = backend->AddSource("Trivex Vento QX", "Port 1");
        unitIn = backend->AddDestination("Trivex Vento QX", "Port 1");
        SetMIDIBackend(backend);
        ASSERT_TRUE(InitMIDI(false));
        ASSERT_TRUE(SelectMIDIInputByName("Trivex Vento QX"));
        ASSERT_TRUE(SelectMIDIOutputByName("Trivex Vento QX"));
    }
    void TearDown() override
    {
        ShutdownMIDI();
        SetMIDIBackend(nullptr);
    }

    void SendFromUnit(const Bytes& message)
    {
        std::vector<Bytes> packets;
        for (std::size_t start = 0; start < message.size(); start += 256)
        {
            packets.emplace_back(message.begin() + static_cast<std::ptrdiff_t>(start),
                                 message.begin() + static_cast<std::ptrdiff_t>(std::min(start + 256, message.size())));
            packets.push_back({0xF8});
        }
        ASSERT_TRUE(backend->DeliverFromThread(unitOut, packets));
    }
    // What the editor sent reaches the unit's MIDI in.
    void DeliverToUnit()
    {
        const std::vector<Bytes> sent = backend->GetSent(unitIn);
        for (std::size_t i = delivered; i < sent.size(); ++i)
            unit.Receive(sent[i]);
        delivered = sent.size();
    }

    std::shared_ptr<CVirtualMIDIBackend> backend = std::make_shared<CVirtualMIDIBackend>();
    std::string unitOut, unitIn;
    CSimulatedUnit unit{[this](const Bytes& message) { SendFromUnit(message); }};
    std::size_t delivered = 0;
    std::vector<std::string> log;
    CRecordingListener listener{log};
};

TEST_F(UnitOnVirtualMIDI, TheUnitStoresATemplateTheEditorSends)
{
    const Bytes sent = CSimulatedUnit::MakeTemplate(5, 42, false);
    const CSysExStream message(std::basic_string<unsigned char>(sent.begin(), sent.end()));
    ASSERT_EQ(message.size(), CSimulatedUnit::kTemplateSize);
    ASSERT_TRUE(SendSysExDump(message, &listener));
    PollMIDI();
    DeliverToUnit();
    EXPECT_EQ(log, (std::vector<std::string>{"started", "complete"}));
    EXPECT_EQ(unit.GetSlot(5), sent);
}

TEST_F(UnitOnVirtualMIDI, TheEditorReceivesATemplateTheUnitSends)
{
    unit.SetSlot(7, CSimulatedUnit::MakeTemplate(7, 3, false));
    CRecordingListener clock(log, "clock");
    AddMIDIMessageListener(&clock);
    ASSERT_TRUE(ListenForSysEx(&listener, &listener));
    PollMIDI();
    unit.SendTemplate(7);
    PollMIDI();
    ASSERT_EQ(listener.received.size(), 1u);
    EXPECT_EQ(listener.received[0], unit.GetSlot(7));
    EXPECT_EQ(log, (std::vector<std::string>{"waiting", "complete", "sysex 4112"}));
    // The clock bytes between the packets waited for the idle tick.
    PollMIDI();
    RemoveMIDIMessageListener(&clock);
    EXPECT_EQ(std::count(log.begin(), log.end(), "clock message 248 0 0"), 17);
}

TEST_F(UnitOnVirtualMIDI, AListenerThatListensAgainReceivesAWholeBulkDump)
{
    for (int slot = 0; slot < CSimulatedUnit::kSlotCount; ++slot)
        unit.SetSlot(slot, CSimulatedUnit::MakeTemplate(slot, slot + 1, false));
    listener.onSysEx = [&](const CSysExStream&) { EXPECT_TRUE(ListenForSysEx(&listener, &listener)); };
    ASSERT_TRUE(ListenForSysEx(&listener, &listener));
    unit.SendBulkDump();
    for (int tick = 0; tick < CSimulatedUnit::kSlotCount; ++tick)
        PollMIDI();
    StopListeningForSysEx();
    ASSERT_EQ(listener.received.size(), static_cast<std::size_t>(CSimulatedUnit::kSlotCount));
    for (int slot = 0; slot < CSimulatedUnit::kSlotCount; ++slot)
    {
        Bytes expected = unit.GetSlot(slot);
        expected[7] = 1; // the bulk flag
        EXPECT_EQ(listener.received[static_cast<std::size_t>(slot)], expected) << "slot " << slot;
    }
}

} // namespace

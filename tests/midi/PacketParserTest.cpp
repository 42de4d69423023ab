/*
 * Tests the way from raw MIDI bytes to queued messages: splitting real-time bytes out of a SysEx,
 * parsing packets into an input's event and SysEx queues, and what those queues do when full. Most
 * parser tests feed packets to a fresh MIDI::Input and then drain it, comparing what comes out
 * with a table. The input keeps a half-collected SysEx between packets, so the order of the
 * packets matters. The message lengths by status byte and the display names of ports are checked
 * on their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "midi/MIDIBackend.h"
#include "midi/MIDIPort.h"
#include "midi/MessageLength.h"
#include "midi/PacketParser.h"
#include "midi/PortNames.h"
#include "midi/RealTimeSplitter.h"

namespace
{

using Bytes = std::vector<unsigned char>;
using Packets = std::vector<Bytes>;

std::string Hex(const Bytes& bytes)
{
    std::string text;
    char buffer[4];
    for (unsigned char byte : bytes)
    {
        // Two digits, a space and the terminating zero fill the buffer of four exactly.
        std::snprintf(buffer, sizeof buffer, "%02X ", byte);
        text += buffer;
    }
    return text;
}

// What an input delivered: its events as "status data1 data2" and its SysEx messages up to and
// including their first 0xF7.
struct Delivered
{
    std::vector<std::string> events;
    std::vector<Bytes> sysexes;
};

// Empties both queues, events first. They are separate, so the result does not tell whether an
// event came before or after a SysEx.
Delivered Drain(MIDI::Input& input)
{
    Delivered delivered;
    while (input.HasEvent())
    {
        const MIDI::Event event = input.GetEvent();
        delivered.events.push_back(std::to_string(event.status) + " " + std::to_string(event.data1) + " " +
                                   std::to_string(event.data2));
    }
    while (input.HasSysex())
    {
        const MIDI::Sysex sysex = input.GetSysex();
        // A finished message arrives with its length already back at 0, so its size has to be
        // found by looking for the closing 0xF7. The loop below stops at kMaxSysexLength in case
        // there is none.
        EXPECT_EQ(sysex.length, 0);
        EXPECT_FALSE(sysex.collecting);
        Bytes bytes;
        for (int i = 0; i < MIDI::kMaxSysexLength; ++i)
        {
            bytes.push_back(sysex.data[i]);
            if (sysex.data[i] == 0xF7)
                break;
        }
        delivered.sysexes.push_back(bytes);
    }
    return delivered;
}

// All packets go into one input, which lets a SysEx begun in one packet end in a later one.
Delivered Parse(const Packets& packets)
{
    auto input = std::make_unique<MIDI::Input>();
    for (const Bytes& packet : packets)
        ParseMIDIPacket(*input, packet.data(), packet.size(), 7);
    return Drain(*input);
}

// Builds a SysEx of exactly totalLength bytes, both ends included; totalLength must be at least 1,
// and at least 2 with an end. Each data byte depends only on its position and stays below 0x80, so
// messages of different lengths agree up to the shorter one's end and hold no stray status byte.
Bytes SysEx(std::size_t totalLength, bool withEnd = true)
{
    Bytes bytes(totalLength);
    bytes[0] = 0xF0;
    for (std::size_t i = 1; i < totalLength; ++i)
        bytes[i] = static_cast<unsigned char>(i % 0x80);
    if (withEnd)
        bytes.back() = 0xF7;
    return bytes;
}

// Must give the same text as Drain does for an event: E(0x90, 60, 100) is "144 60 100".
std::string E(int status, int data1, int data2)
{
    return std::to_string(status) + " " + std::to_string(data1) + " " + std::to_string(data2);
}

struct ParseCase
{
    const char* name;
    Packets packets;
    std::vector<std::string> events;
    std::vector<Bytes> sysexes;
};

void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << c.name;
}

class ParseMIDIPackets : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseMIDIPackets, DeliversTheMessages)
{
    const ParseCase& c = GetParam();
    std::string dump;
    for (const Bytes& packet : c.packets)
        dump += "[" + Hex(packet) + "] ";
    const Delivered delivered = Parse(c.packets);
    EXPECT_EQ(delivered.events, c.events) << dump;
    // The loop below indexes both lists, so a difference in count has to end the test here.
    ASSERT_EQ(delivered.sysexes.size(), c.sysexes.size()) << dump;
    // The dump takes three characters a byte, over 13,000 for the longest packets, hence the cut
    // to 200.
    for (std::size_t i = 0; i < c.sysexes.size(); ++i)
        EXPECT_EQ(delivered.sysexes[i], c.sysexes[i]) << "message " << i << " of " << dump.substr(0, 200);
}

// What is left of a message that is too long: its first 4351 bytes, with 0xF7 in the place of byte
// 4352. It serves for the inputs of 4353 and 4360 bytes alike, since SysEx gives them the same
// beginning.
Bytes Cut4352()
{
    Bytes cut = SysEx(4352, false);
    cut.back() = 0xF7;
    return cut;
}

// Each row lists the packets, then the expected events, then the expected SysEx messages. Running
// status is not expanded: in DataWhereAStatusIsExpected the 0x3C 0x00 after a complete note yields
// no second note. A SysEx ends the reading of its packet, so even a whole second SysEx behind the
// first is lost.
const ParseCase kParseCases[] = {
    // Short messages
    {"SeveralShortMessagesInOnePacket", {{0x90, 0x3C, 0x64, 0x80, 0x3C, 0x00}}, {E(0x90, 60, 100), E(0x80, 60, 0)}, {}},
    {"ClockAlone", {{0xF8}}, {E(0xF8, 0, 0)}, {}},
    {"ProgramChange", {{0xC0, 0x05}}, {E(0xC0, 5, 0)}, {}},
    {"PitchBendThenClock", {{0xE1, 0x00, 0x40, 0xF8}}, {E(0xE1, 0, 64), E(0xF8, 0, 0)}, {}},
    // SysEx
    {"SysExAcrossThreePackets", {{0xF0, 0x01}, {0x02, 0x03}, {0x04, 0xF7}}, {}, {{0xF0, 0x01, 0x02, 0x03, 0x04, 0xF7}}},
    {"ContinuationStartingWithEnd", {{0xF0, 0x01}, {0xF7}}, {}, {{0xF0, 0x01, 0xF7}}},
    {"BytesAfterTheEndAreIgnored", {{0xF0, 0x01, 0x02, 0xF7, 0xF0, 0x03, 0xF7}}, {}, {{0xF0, 0x01, 0x02, 0xF7}}},
    {"DataBeforeTheStartIsSkipped", {{0x05, 0x06, 0xF0, 0x07, 0xF7}}, {}, {{0xF0, 0x07, 0xF7}}},
    {"ShortMessagesBetweenSysExPackets", {{0xF0, 0x01}, {0xF8}, {0x02, 0xF7}}, {E(0xF8, 0, 0)}, {{0xF0, 0x01, 0x02, 0xF7}}},
    {"Exactly4352Bytes", {SysEx(4352)}, {}, {SysEx(4352)}},
    {"A4353rdByteCutsTheMessage", {SysEx(4353, false)}, {}, {Cut4352()}},
    {"TheCutDropsTheRestOfThePacket", {SysEx(4360)}, {}, {Cut4352()}},
    // Garbage
    {"LoneEnd", {{0xF7}}, {}, {}},
    {"DataOnly", {{0x01, 0x02, 0x03}}, {}, {}},
    {"MessageCutOffByThePacketEnd", {{0x90, 0x3C}}, {}, {}},
    {"BytesThatStartNoMessage", {{0xF4, 0xF5, 0xF9, 0xFD, 0x90, 0x3C, 0x64}}, {E(0x90, 60, 100)}, {}},
    {"DataWhereAStatusIsExpected", {{0x90, 0x3C, 0x64, 0x3C, 0x00}}, {E(0x90, 60, 100)}, {}},
    {"EmptyPacket", {{}}, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(PortLayer, ParseMIDIPackets, ::testing::ValuesIn(kParseCases),
                         [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(PacketParser, RandomBytesNeverBreakTheParser)
{
    // The fixed seed gives the same bytes on each run, so a failure can be repeated. One input
    // serves all rounds, and a SysEx left open in one round meets the random bytes of the next.
    std::mt19937 random(20240611);
    auto input = std::make_unique<MIDI::Input>();
    for (int round = 0; round < 2000; ++round)
    {
        // Exactly sized heap packets, so that a read past the end is caught by the sanitizers.
        auto packet = std::make_unique<unsigned char[]>(static_cast<std::size_t>(round % 300) + 1);
        const std::size_t length = static_cast<std::size_t>(round % 300) + 1;
        for (std::size_t i = 0; i < length; ++i)
            packet[i] = static_cast<unsigned char>(random());
        ParseMIDIPacket(*input, packet.get(), length, 0);
        const MIDI::Sysex& collected = input->GetCollectedSysex();
        // The collecting position must stay within the buffer whatever the bytes were; queued
        // events must carry a status byte, and queued SysEx messages a start and an end.
        ASSERT_GE(collected.length, 0);
        ASSERT_LE(collected.length, MIDI::kMaxSysexLength);
        while (input->HasEvent())
            ASSERT_GE(input->GetEvent().status, 0x80);
        while (input->HasSysex())
        {
            const MIDI::Sysex sysex = input->GetSysex();
            ASSERT_EQ(sysex.data[0], 0xF0);
            ASSERT_NE(std::find(sysex.data, sysex.data + MIDI::kMaxSysexLength, 0xF7), sysex.data + MIDI::kMaxSysexLength);
        }
    }
}

TEST(QueueRing, AFullRingDropsAndCountsTheNewRecordAndKeepsTheOthersInOrder)
{
    auto input = std::make_unique<MIDI::Input>();
    for (int i = 0; i < 256; ++i)
    {
        // The index is spread over two data bytes to keep both below 0x80: 200 becomes 72 and 1,
        // and the check below puts it together again as 72 + 128 * 1.
        const unsigned char packet[] = {0xB0, static_cast<unsigned char>(i % 128), static_cast<unsigned char>(i / 128)};
        ParseMIDIPacket(*input, packet, sizeof packet, 0);
    }
    // The ring holds 255 records, so of 256 events the last one is refused and 0 to 254 remain.
    EXPECT_EQ(input->GetDroppedEventCount(), 1u);
    for (int i = 0; i < 255; ++i)
    {
        ASSERT_TRUE(input->HasEvent());
        const MIDI::Event event = input->GetEvent();
        ASSERT_EQ(event.data1 + 128 * event.data2, i);
    }
    EXPECT_FALSE(input->HasEvent());

    // Freed slots are used again, across the ring's end.
    const unsigned char again[] = {0xC0, 0x01};
    ParseMIDIPacket(*input, again, sizeof again, 0);
    ASSERT_TRUE(input->HasEvent());
    EXPECT_EQ(input->GetEvent().data1, 1);
}

TEST(QueueRing, FlushSysexDropsEveryWaitingMessage)
{
    auto input = std::make_unique<MIDI::Input>();
    for (int i = 0; i < 300; ++i)
    {
        const unsigned char message[] = {0xF0, static_cast<unsigned char>(i % 128), 0xF7};
        ParseMIDIPacket(*input, message, sizeof message, 0);
    }
    // 300 messages less the 255 that fit.
    EXPECT_EQ(input->GetDroppedSysexCount(), 45u);
    input->FlushSysex();
    EXPECT_FALSE(input->HasSysex());
}

TEST(MessageLength, ByStatusByte)
{
    // The pairs sit at the edges of the ranges, where the length changes. A length of 0 marks a
    // byte that starts no message, such as a data byte, an undefined status or the lone end 0xF7.
    // 0xF0 counts as 3 here, although a SysEx can have other lengths.
    const std::pair<int, int> cases[] = {{0x00, 0}, {0x7F, 0}, {0x80, 3}, {0xBF, 3}, {0xC0, 2}, {0xDF, 2},
                                         {0xE0, 3}, {0xF0, 3}, {0xF1, 2}, {0xF2, 3}, {0xF3, 2}, {0xF4, 0},
                                         {0xF5, 0}, {0xF6, 1}, {0xF7, 0}, {0xF8, 1}, {0xF9, 0}, {0xFA, 1},
                                         {0xFC, 1}, {0xFD, 0}, {0xFE, 1}, {0xFF, 1}};
    for (const auto& [status, length] : cases)
        EXPECT_EQ(GetMIDIMessageLength(static_cast<unsigned char>(status)), length) << std::hex << status;
}

// Records the packets handed to a sink.
struct PacketRecorder : IMIDIPacketSink
{
    Packets packets;
    void PacketReceived(const unsigned char* data, std::size_t length, std::uint64_t) override
    {
        // Copies the bytes, so the record does not depend on the caller's buffer after the call.
        packets.emplace_back(data, data + length);
    }
};

TEST(RealTimeSplitter, ARealTimeByteInsideASysExBecomesAMessageOfItsOwn)
{
    // RtMidi's ALSA input hands over the SysEx up to the clock byte, then the rest.
    PacketRecorder recorder;
    const Bytes first = {0xF0, 0x01, 0x02, 0xF8};
    const Bytes second = {0x03, 0xFE, 0x04, 0xF7};
    ForwardRtMidiMessage(first.data(), first.size(), 0, recorder);
    ForwardRtMidiMessage(second.data(), second.size(), 0, recorder);
    EXPECT_EQ(recorder.packets, (Packets{{0xF0, 0x01, 0x02}, {0xF8}, {0x03}, {0xFE}, {0x04, 0xF7}}));

    // The split packets go through the parser as well, to show that the real-time bytes come out
    // as events and the SysEx is still put together whole.
    const Delivered delivered = Parse(recorder.packets);
    EXPECT_EQ(delivered.events, (std::vector<std::string>{E(0xF8, 0, 0), E(0xFE, 0, 0)}));
    EXPECT_EQ(delivered.sysexes, (std::vector<Bytes>{{0xF0, 0x01, 0x02, 0x03, 0x04, 0xF7}}));
}

TEST(RealTimeSplitter, ShortMessagesPassWhole)
{
    PacketRecorder recorder;
    const Bytes note = {0x90, 0x3C, 0x64};
    ForwardRtMidiMessage(note.data(), note.size(), 0, recorder);
    EXPECT_EQ(recorder.packets, (Packets{note}));
}

TEST(PortNames, RtMidiNamesBecomeDeviceAndEndpoint)
{
    struct Case
    {
        eMIDISystem system;
        const char* raw;
        const char* shown;
    };
    // The device ends at the first colon, and later colons stay in the endpoint's name. For ALSA a
    // closing pair of numbers such as " 24:0" is dropped as well; "1:x" is no such pair and stays.
    // A name without a colon is shown as it is.
    const Case cases[] = {
        {eMIDISystem::ALSA, "Trivex Vento QX:Trivex Vento QX MIDI 1 24:0", "Trivex Vento QX: Trivex Vento QX MIDI 1"},
        {eMIDISystem::ALSA, "Midi Through:Midi Through Port-0 14:0", "Midi Through: Midi Through Port-0"},
        {eMIDISystem::ALSA, "Odd name 1:x", "Odd name 1: x"},
        {eMIDISystem::JACK, "system:midi_capture_1", "system: midi_capture_1"},
        {eMIDISystem::JACK, "a2j:Unit [20] (capture): Port 1", "a2j: Unit [20] (capture): Port 1"},
        {eMIDISystem::JACK, "NoDevice", "NoDevice"},
        {eMIDISystem::Platform, "Unit Port 1", "Unit Port 1"},
    };
    for (const Case& c : cases)
    {
        const MIDIEndpoint endpoint = SplitRtMidiPortName(c.system, c.raw);
        EXPECT_EQ(GetMIDIEndpointDisplayName(endpoint), c.shown) << c.raw;
        // The id keeps the raw name, including the numbers that the shown name leaves out.
        EXPECT_EQ(endpoint.id, c.raw);
    }
}

} // namespace

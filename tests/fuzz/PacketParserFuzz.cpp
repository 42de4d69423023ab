// Packets from a MIDI system, as the unit or anything on the cable can send them: the parser
// advances through every packet without reading past it, a SysEx message handed over starts with
// 0xF0, ends at its first 0xF7 and never exceeds 4352 bytes, and holds exactly the bytes the
// packets carried; short messages come from the packet's bytes, in order.
//
// Input: packets, each a big-endian 16-bit length and that many bytes (the last one takes what
// is left, a lone last byte is a packet of one byte).
#include <memory>
#include <vector>

#include "FuzzHarness.h"
#include "midi/MIDIPort.h"
#include "midi/MessageLength.h"
#include "midi/PacketParser.h"

namespace
{
using Bytes = std::vector<unsigned char>;

// The SysEx side of the port layer on plain vectors: collects a message across packets, skips
// bytes before its 0xF0, cuts it at 4352 bytes, ignores what follows its 0xF7 in a packet.
class CSysExModel
{
public:
    // The message the packet completes, or an empty one.
    Bytes Feed(const std::uint8_t* data, std::size_t length)
    {
        for (std::size_t i = 0; i < length; ++i)
        {
            if (m_message.size() == MIDI::kMaxSysexLength)
                m_message.back() = 0xF7;
            else if (!m_message.empty() || data[i] == 0xF0)
                m_message.push_back(data[i]);
            if (!m_message.empty() && m_message.back() == 0xF7)
            {
                Bytes complete;
                complete.swap(m_message);
                return complete;
            }
        }
        return Bytes();
    }

private:
    Bytes m_message;
};

bool IsSysExPacket(std::uint8_t first) { return first < 0x80 || first == 0xF0 || first == 0xF7; }

// The short messages of a packet made only of whole messages with proper data bytes; false when
// the packet is not such a packet.
bool WellFormedEvents(const std::uint8_t* data, std::size_t length, std::vector<MIDI::Event>& events)
{
    for (std::size_t p = 0; p < length;)
    {
        const int n = GetMIDIMessageLength(data[p]);
        if (n == 0 || p + n > length)
            return false;
        MIDI::Event event;
        event.status = data[p];
        for (int k = 1; k < n; ++k)
            if (data[p + k] >= 0x80)
                return false;
        event.data1 = n > 1 ? data[p + 1] : 0;
        event.data2 = n > 2 ? data[p + 2] : 0;
        events.push_back(event);
        p += n;
    }
    return true;
}

bool SameEvent(const MIDI::Event& a, const MIDI::Event& b)
{
    return a.status == b.status && a.data1 == b.data1 && a.data2 == b.data2 && a.timeStamp == b.timeStamp;
}

void CheckEvents(MIDI::Input& input, const std::uint8_t* data, std::size_t length, std::uint64_t timeStamp,
                 std::uint32_t droppedBefore)
{
    std::vector<MIDI::Event> delivered;
    while (input.HasEvent())
        delivered.push_back(input.GetEvent());
    const std::uint32_t dropped = input.GetDroppedEventCount() - droppedBefore;

    // Each event is a message of the packet: its status byte, then the bytes after it, found in
    // order and inside the packet.
    std::size_t from = 0;
    for (const MIDI::Event& event : delivered)
    {
        FUZZ_CHECK(event.timeStamp == timeStamp);
        const int n = GetMIDIMessageLength(event.status);
        FUZZ_CHECK(n > 0);
        bool found = false;
        for (; !found && from + n <= length; ++from)
            found = data[from] == event.status && (n < 2 || data[from + 1] == event.data1) &&
                    (n < 3 || data[from + 2] == event.data2) && (n > 1 || event.data1 == 0) &&
                    (n > 2 || event.data2 == 0);
        FUZZ_CHECK(found);
        from += n - 1;
    }

    std::vector<MIDI::Event> expected;
    if (WellFormedEvents(data, length, expected))
    {
        // Ring of 256 slots: 255 events wait, the rest of the packet's are dropped and counted.
        FUZZ_CHECK(delivered.size() + dropped == expected.size());
        for (std::size_t i = 0; i < delivered.size(); ++i)
        {
            expected[i].timeStamp = timeStamp;
            FUZZ_CHECK(SameEvent(delivered[i], expected[i]));
        }
    }
}

void CheckSysEx(MIDI::Input& input, const Bytes& expected)
{
    FUZZ_CHECK(input.HasSysex() == !expected.empty());
    if (!input.HasSysex())
        return;
    const MIDI::Sysex sysex = input.GetSysex();
    FUZZ_CHECK(!input.HasSysex()); // one message at most per packet
    FUZZ_CHECK(sysex.length == 0 && !sysex.collecting);
    FUZZ_CHECK(sysex.data[0] == 0xF0);
    std::size_t end = 0;
    while (end < MIDI::kMaxSysexLength && sysex.data[end] != 0xF7)
        ++end;
    FUZZ_CHECK(end < MIDI::kMaxSysexLength);
    FUZZ_CHECK(Bytes(sysex.data, sysex.data + end + 1) == expected);
}

MIDI::Input& TheInput()
{
    // One input for every run (its rings are more than 1 MB), emptied before each.
    static const std::unique_ptr<MIDI::Input> input = std::make_unique<MIDI::Input>();
    return *input;
}
} // namespace

void FuzzOneInput(const std::uint8_t* data, std::size_t size)
{
    MIDI::Input& input = TheInput();
    input.GetCollectedSysex() = MIDI::Sysex();
    while (input.HasEvent())
        input.GetEvent();
    input.FlushSysex();

    CSysExModel model;
    for (std::uint64_t timeStamp = 0; size > 0; ++timeStamp)
    {
        // A lone last byte is a packet of its own.
        std::size_t length = size < 2 ? size : TakeUInt16(data, size);
        if (length > size)
            length = size;
        // A packet of its own, so that the address sanitizer sees any read past its end.
        const std::unique_ptr<std::uint8_t[]> packet(new std::uint8_t[length > 0 ? length : 1]);
        std::copy(data, data + length, packet.get());
        data += length;
        size -= length;

        const std::uint32_t droppedBefore = input.GetDroppedEventCount();
        ParseMIDIPacket(input, packet.get(), length, timeStamp);
        const bool sysExPacket = length > 0 && IsSysExPacket(packet[0]);
        CheckSysEx(input, sysExPacket ? model.Feed(packet.get(), length) : Bytes());
        if (sysExPacket || length == 0)
            FUZZ_CHECK(!input.HasEvent());
        else
            CheckEvents(input, packet.get(), length, timeStamp, droppedBefore);
    }
}

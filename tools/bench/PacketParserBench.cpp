// The MIDI input's packet parser on a stream of template dumps, in packets of the given size (a
// whole message per packet, as ALSA and JACK deliver SysEx, or small packets as a USB cable does).
#include <memory>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "midi/MIDIPort.h"
#include "midi/PacketParser.h"
#include "support/SampleMessages.h"

namespace
{
void BM_ParseTemplateDumps(benchmark::State& state)
{
    const std::size_t packetSize = static_cast<std::size_t>(state.range(0));
    std::vector<unsigned char> dumps;
    for (const CSysExStream& message : BulkDumpMessages())
        dumps.insert(dumps.end(), message.GetBytes().begin(), message.GetBytes().end());
    // A message ends its packet, so the packets are cut at the end of every message too.
    std::vector<std::pair<std::size_t, std::size_t>> packets; // start, length
    for (std::size_t start = 0; start < dumps.size();)
    {
        std::size_t length = 0;
        while (length < packetSize && start + length < dumps.size())
            if (dumps[start + length++] == CSysExStream::kEnd)
                break;
        packets.emplace_back(start, length);
        start += length;
    }
    const auto input = std::make_unique<MIDI::Input>();
    std::size_t messages = 0;
    for (auto _ : state)
    {
        for (const auto& packet : packets)
            ParseMIDIPacket(*input, dumps.data() + packet.first, packet.second, 0);
        messages += input->HasSysex() ? 1 : 0;
        input->FlushSysex();
    }
    if (messages == 0)
        state.SkipWithError("no message came through");
    ReportBytes(state, dumps.size());
}
BENCHMARK(BM_ParseTemplateDumps)->Arg(4112)->Arg(256)->Arg(64)->Unit(benchmark::kMicrosecond);
} // namespace

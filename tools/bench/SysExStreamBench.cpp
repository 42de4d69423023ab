// The message container every encoder and the MIDI input write through: pushing the bytes of a
// 4112-byte template message one by one (what an encoder does), taking a received message's bytes
// (what the MIDI input does), and checking a message.
#include <string>

#include "BenchSupport.h"
#include "support/SampleMessages.h"

namespace
{
void BM_StreamPushBytes(benchmark::State& state)
{
    const CSysExStream source = EditionTemplateMessage(1, false);
    for (auto _ : state)
    {
        CSysExStream message;
        for (std::size_t i = 0; i < source.size(); ++i)
            message.PushByte(source[i]);
        benchmark::DoNotOptimize(message.data());
    }
    ReportBytes(state, source.size());
}
BENCHMARK(BM_StreamPushBytes);

void BM_StreamFromReceivedBytes(benchmark::State& state)
{
    const CSysExStream source = EditionTemplateMessage(1, false);
    const std::basic_string<unsigned char> received(source.data(), source.size());
    for (auto _ : state)
    {
        CSysExStream message(received);
        benchmark::DoNotOptimize(message.data());
    }
    ReportBytes(state, source.size());
}
BENCHMARK(BM_StreamFromReceivedBytes);

void BM_StreamIsValid(benchmark::State& state)
{
    const CSysExStream message = EditionTemplateMessage(1, false);
    for (auto _ : state)
    {
        const bool valid = message.IsValid();
        benchmark::DoNotOptimize(valid);
    }
    ReportBytes(state, message.size());
}
BENCHMARK(BM_StreamIsValid);
} // namespace

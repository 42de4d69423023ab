#include "BenchSupport.h"

#include "support/ScratchFolder.h"

namespace
{
const double kDINBytesPerSecond = 3125.0;

ScratchFolder& Scratch()
{
    static ScratchFolder folder;
    return folder;
}
} // namespace

void ReportBytes(benchmark::State& state, std::size_t bytesPerIteration)
{
    const double bytes = static_cast<double>(bytesPerIteration) * static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["x_DIN"] = benchmark::Counter(bytes / kDINBytesPerSecond, benchmark::Counter::kIsRate);
}

std::string WriteScratchFile(const std::string& name, const std::vector<CSysExStream>& messages)
{
    std::vector<unsigned char> bytes;
    for (const CSysExStream& message : messages)
        bytes.insert(bytes.end(), message.GetBytes().begin(), message.GetBytes().end());
    const std::string path = Scratch() / name;
    WriteBytes(path, bytes);
    return path;
}

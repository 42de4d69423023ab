/*
 * Measures what a plain memory copy costs on this machine and adds that yardstick to the benchmark
 * output. MeasureCopyFloors must run before the benchmarks: it fills two shared figures that
 * CopyFloorSeconds hands out. Benchmarks call ReportBytes after their loop, which sets the byte
 * rate; CopyFloorReporter later works the bytes of one iteration back out of that rate, picks the
 * matching floor and passes the extended runs to the library's own display.
 */
#include "BenchSupport.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "support/ScratchFolder.h"

namespace
{
// MIDI runs at 31,250 bits per second and a byte takes 10 bits with its start and stop bit: 31,250
// / 10 = 3,125.
const double kDINBytesPerSecond = 3125.0;

// The folder is made on first use and lives until the program exits, so files written by one
// benchmark stay readable throughout the run.
ScratchFolder& Scratch()
{
    static ScratchFolder folder;
    return folder;
}

// Zero means not measured yet; ReportRuns then leaves the x_copy column out.
double g_templateCopySeconds = 0;
double g_bulkCopySeconds = 0;

// The CPU time of this thread: the time Google Benchmark divides its rates by.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The median over batches of the seconds one memcpy of bytes takes (source and target stay in the
// cache, as a message being decoded does).
double MeasureCopy(std::size_t bytes)
{
    const std::vector<unsigned char> source(bytes, 0x55);
    std::vector<unsigned char> target(bytes);
    const int kBatches = 31;
    // 4,194,304 / 4112 gives 1020 copies a batch, and 25 for the bulk file. The lower limit of 1
    // covers sizes above 4 MB; bytes must not be zero.
    const std::size_t copiesPerBatch = std::max<std::size_t>(1, (4u << 20) / bytes); // 4 MB a batch
    std::vector<double> perCopy;
    for (int batch = 0; batch < kBatches; ++batch)
    {
        const double start = ThreadSeconds();
        for (std::size_t i = 0; i < copiesPerBatch; ++i)
        {
            std::memcpy(target.data(), source.data(), bytes);
            // These two calls make the copied bytes count as used; without them the compiler could
            // drop the memcpy and the loop would time nothing.
            benchmark::DoNotOptimize(target.data());
            benchmark::ClobberMemory();
        }
        perCopy.push_back((ThreadSeconds() - start) / static_cast<double>(copiesPerBatch));
    }
    // Only the middle element has to be in place, so a full sort is not needed: index 15 of 31 is
    // the median.
    std::nth_element(perCopy.begin(), perCopy.begin() + kBatches / 2, perCopy.end());
    return perCopy[kBatches / 2];
}

std::string Microseconds(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f us", seconds * 1e6);
    return text;
}

void BM_CopyFloor(benchmark::State& state)
{
    const std::size_t bytes = static_cast<std::size_t>(state.range(0));
    const std::vector<unsigned char> source(bytes, 0x55);
    std::vector<unsigned char> target(bytes);
    for (auto _ : state)
    {
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    ReportBytes(state, bytes);
}
BENCHMARK(BM_CopyFloor)->ArgName("bytes")->Arg(kTemplateMessageBytes)->Arg(kBulkFileBytes);
} // namespace

void MeasureCopyFloors()
{
    MeasureCopy(kBulkFileBytes); // warms the caches and the clock
    g_templateCopySeconds = MeasureCopy(kTemplateMessageBytes);
    g_bulkCopySeconds = MeasureCopy(kBulkFileBytes);
    // The sizes in these labels are written out by hand and must follow the two constants.
    benchmark::AddCustomContext("copy floor, 4112 bytes", Microseconds(g_templateCopySeconds));
    benchmark::AddCustomContext("copy floor, 164480 bytes", Microseconds(g_bulkCopySeconds));
}

double CopyFloorSeconds(std::size_t bytes)
{
    return bytes >= kBulkFileBytes ? g_bulkCopySeconds : g_templateCopySeconds;
}

void ReportBytes(benchmark::State& state, std::size_t bytesPerIteration)
{
    const double bytes = static_cast<double>(bytesPerIteration) * static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    // kIsRate makes the library divide by the elapsed seconds, so the value passed here is a total
    // over the iterations.
    state.counters["x_DIN"] = benchmark::Counter(bytes / kDINBytesPerSecond, benchmark::Counter::kIsRate);
}

CopyFloorReporter::CopyFloorReporter() : m_display(benchmark::CreateDefaultDisplayReporter())
{
}

bool CopyFloorReporter::ReportContext(const Context& context)
{
    return m_display->ReportContext(context);
}

void CopyFloorReporter::ReportRuns(const std::vector<Run>& reports)
{
    // The runs arrive as const, so the column is added to a copy.
    std::vector<Run> withFloor = reports;
    for (Run& run : withFloor)
    {
        const auto rate = run.counters.find("bytes_per_second");
        // Failed runs, percentage aggregates and runs without a byte rate have no time per copy to
        // compare, but they are still displayed.
        if (run.error_occurred || run.iterations <= 0 || run.aggregate_unit != benchmark::kTime || rate == run.counters.end())
            continue;
        const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
        const double bytes = rate->second.value * seconds;
        // Rate times seconds per iteration gives back the bytes, perhaps slightly rounded, so the
        // limit lies well between the sizes: 4112 is below 8224, 164,480 far above. An iteration
        // of 10 us against a floor of 2 us shows as 5.
        const double floor = CopyFloorSeconds(bytes >= 2.0 * kTemplateMessageBytes ? kBulkFileBytes : kTemplateMessageBytes);
        if (floor > 0)
            run.counters["x_copy"] = benchmark::Counter(seconds / floor);
    }
    m_display->ReportRuns(withFloor);
}

void CopyFloorReporter::Finalize()
{
    m_display->Finalize();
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

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/SysExStream.h"

// The sizes the copy floors copy: one template message of this edition, and the bulk-dump file of
// its 40 templates.
const std::size_t kTemplateMessageBytes = 4112;
const std::size_t kBulkFileBytes = 40 * kTemplateMessageBytes;

// The copy floor of this run: the CPU time of a plain memcpy of one template message and of the
// bulk file, each the median of many batches, measured once before the benchmarks run (so that a
// figure on a busy or slower machine still reads against what a copy costs on it).
void MeasureCopyFloors();
// Seconds per copy of that many bytes (one of the two sizes above).
double CopyFloorSeconds(std::size_t bytes);

// Bytes per second next to every figure, and the same rate as a multiple of the MIDI wire rate of
// a DIN cable (3,125 bytes per second, the "x_DIN" column).
void ReportBytes(benchmark::State& state, std::size_t bytesPerIteration);

// The display of the benchmarks' own format (--benchmark_format), with each figure that reports
// its bytes also as a multiple of the copy floor ("x_copy": the CPU time of one iteration over
// that of the copy): of the bulk file's copy for figures over the whole bulk file, else of one
// template message's copy.
class CopyFloorReporter : public benchmark::BenchmarkReporter
{
public:
    CopyFloorReporter();
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_display;
};

// A file in the benchmarks' scratch folder (removed at exit) holding the messages back to back;
// returns its path.
std::string WriteScratchFile(const std::string& name, const std::vector<CSysExStream>& messages);

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/SysExStream.h"

// Bytes per second next to every figure, and the same rate as a multiple of the MIDI wire rate
// of a DIN cable (3,125 bytes per second, the "x_DIN" column).
void ReportBytes(benchmark::State& state, std::size_t bytesPerIteration);

// A file in the benchmarks' scratch folder (removed at exit) holding the messages back to back;
// returns its path.
std::string WriteScratchFile(const std::string& name, const std::vector<CSysExStream>& messages);

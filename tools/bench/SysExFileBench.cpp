// Reading ".syx" files from disk: one template, and a bulk file of 40 templates (164,480 bytes).
#include <wx/filename.h>

#include "BenchSupport.h"
#include "model/SysExFile.h"
#include "support/SampleMessages.h"

namespace
{
// Writing the file and adding up its bytes happen before the loop, so only loading is timed.
void LoadFile(benchmark::State& state, const std::vector<CSysExStream>& messages, const char* name,
              eInputFileKind kind)
{
    const std::string path = WriteScratchFile(name, messages);
    const wxFileName fileName(wxString::FromUTF8(path.c_str()));
    std::size_t bytes = 0;
    for (const CSysExStream& message : messages)
        bytes += message.size();
    for (auto _ : state)
    {
        // A new object for each iteration keeps messages from an earlier load out of the count
        // below.
        CSysExFile file(kind);
        // Comparing the count catches a load that reports success but yields fewer or more
        // messages than were written.
        if (!file.Load(fileName) || file.GetMessages().size() != messages.size())
        {
            state.SkipWithError("the file did not load whole");
            // Returning here skips ReportBytes, so a failed run shows no rate.
            return;
        }
        benchmark::DoNotOptimize(file.GetMessages().data());
    }
    ReportBytes(state, bytes);
}

void BM_LoadTemplateFile(benchmark::State& state)
{
    LoadFile(state, {EditionTemplateMessage(1, false)}, "template.syx", eTemplateFile);
}
BENCHMARK(BM_LoadTemplateFile)->Unit(benchmark::kMicrosecond);

void BM_LoadBulkFile(benchmark::State& state)
{
    LoadFile(state, BulkDumpMessages(), "bulk.blk", eBulkDumpFile);
}
BENCHMARK(BM_LoadBulkFile)->Unit(benchmark::kMicrosecond);
} // namespace

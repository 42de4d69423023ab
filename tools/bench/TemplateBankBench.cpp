// Reading a bulk-dump file (".blk") of 40 templates (164,480 bytes) from disk into the template
// bank, as the bulk-dump dialog does.
#include <memory>

#include "BenchSupport.h"
#include "midi/BulkDumpFile.h"
#include "model/TemplateBank.h"
#include "support/SampleMessages.h"

namespace
{
void BM_BankLoadBulkFile(benchmark::State& state)
{
    const std::vector<CSysExStream> messages = BulkDumpMessages();
    const wxString path = wxString::FromUTF8(WriteScratchFile("bank.blk", messages).c_str());
    const auto bank = std::make_unique<CTemplateBank>();
    for (auto _ : state)
    {
        if (!LoadBulkDump(*bank, path))
        {
            state.SkipWithError("the bulk file did not load whole");
            return;
        }
    }
    ReportBytes(state, messages.size() * messages.front().size());
}
BENCHMARK(BM_BankLoadBulkFile)->Unit(benchmark::kMillisecond);
} // namespace

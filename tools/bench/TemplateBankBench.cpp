// The template bank loading a bulk-dump file of 40 templates (164,480 bytes) from disk, entry
// after entry as the bulk-dump dialog does.
#include <memory>

#include "BenchSupport.h"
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
        std::size_t offset = 0;
        for (int index = 0; index < bank->GetCount(); ++index)
            if (!bank->LoadEntryFromFile(index, path, offset))
            {
                state.SkipWithError("the bulk file did not load whole");
                return;
            }
    }
    ReportBytes(state, messages.size() * messages.front().size());
}
BENCHMARK(BM_BankLoadBulkFile)->Unit(benchmark::kMillisecond);
} // namespace

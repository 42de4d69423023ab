// Opening a template of another unit: decoding its message into that unit's class and converting
// it into a fresh template of this edition (LoadTemplateSysEx), for each other unit kind.
#include <memory>

#include "BenchSupport.h"
#include "app/EditorApp.h"
#include "model/EditorTemplate.h"
#include "model/TemplateLoading.h"
#include "support/SampleMessages.h"

namespace
{
void BM_ConvertTemplate(benchmark::State& state)
{
    const CSysExStream message = UnitTemplateMessage(static_cast<eDeviceType>(state.range(0)));
    for (auto _ : state)
    {
        const std::unique_ptr<CEditorTemplate> target(wxGetApp().CreateTemplate());
        bool converted = false;
        if (!LoadTemplateSysEx(message, *target, converted) || !converted)
        {
            state.SkipWithError("the template was not converted");
            return;
        }
    }
    ReportBytes(state, message.size());
}
BENCHMARK(BM_ConvertTemplate)
    ->ArgName("kind")
    ->Arg(eDeviceTrivex)
    ->Arg(eDeviceTrivexJV)
    ->Arg(eDeviceQRack)
    ->Arg(eDeviceBrixel)
    ->Unit(benchmark::kMicrosecond);
} // namespace

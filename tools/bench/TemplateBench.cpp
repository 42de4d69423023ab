// This edition's template message of 4112 bytes: decoding, encoding, the round trip of both, and
// the loading path that opening a file or receiving a dump takes (decode, data-error check,
// validation) into a fresh template.
#include <memory>

#include <wx/filename.h>

#include "BenchSupport.h"
#include "app/EditorApp.h"
#include "model/EditorTemplate.h"
#include "model/TemplateLoading.h"
#include "support/SampleMessages.h"

namespace
{
// The caller owns the new template; the unique_ptr deletes it.
std::unique_ptr<CEditorTemplate> NewEditionTemplate()
{
    return std::unique_ptr<CEditorTemplate>(wxGetApp().CreateTemplate());
}

void BM_TemplateDecode(benchmark::State& state)
{
    const CSysExStream message = EditionTemplateMessage(1, false);
    // One template is decoded into again and again, so creating it is not part of the figure,
    // unlike in the loading benchmarks below.
    const auto edition = NewEditionTemplate();
    for (auto _ : state)
    {
        // The position is set back for each iteration so that decoding starts at the first byte of
        // the message.
        std::size_t position = 0;
        if (!edition->FromSysEx(message, position))
        {
            state.SkipWithError("the template did not decode");
            return;
        }
    }
    ReportBytes(state, message.size());
}
BENCHMARK(BM_TemplateDecode);

void BM_TemplateEncode(benchmark::State& state)
{
    const CSysExStream message = EditionTemplateMessage(1, false);
    const auto edition = NewEditionTemplate();
    std::size_t position = 0;
    // Decoding once before the loop gives the encoder the sample message's contents to write
    // rather than a new template's defaults.
    edition->FromSysEx(message, position);
    for (auto _ : state)
    {
        const CSysExStream encoded = edition->ToSysEx();
        benchmark::DoNotOptimize(encoded.data());
    }
    ReportBytes(state, message.size());
}
BENCHMARK(BM_TemplateEncode);

void BM_TemplateRoundTrip(benchmark::State& state)
{
    const CSysExStream message = EditionTemplateMessage(1, false);
    const auto edition = NewEditionTemplate();
    for (auto _ : state)
    {
        std::size_t position = 0;
        edition->FromSysEx(message, position);
        const CSysExStream encoded = edition->ToSysEx();
        // The comparison runs inside the timed loop, so its cost is part of the round trip's
        // figure. It also covers a failed decode in so far as the encoded bytes then differ.
        if (encoded != message)
        {
            state.SkipWithError("the round trip changed the message");
            return;
        }
    }
    ReportBytes(state, message.size());
}
BENCHMARK(BM_TemplateRoundTrip);

void BM_LoadTemplateSysEx(benchmark::State& state)
{
    const CSysExStream message = EditionTemplateMessage(1, false);
    for (auto _ : state)
    {
        // Creating and destroying the target is timed too, as opening a file needs a fresh
        // template each time.
        const auto target = NewEditionTemplate();
        bool converted = true;
        if (!LoadTemplateSysEx(message, *target, converted))
        {
            state.SkipWithError("the template did not load");
            return;
        }
    }
    ReportBytes(state, message.size());
}
BENCHMARK(BM_LoadTemplateSysEx)->Unit(benchmark::kMicrosecond);

// What opening a ".syx" file does: its first message from disk, loaded into a fresh template.
void BM_OpenTemplateFile(benchmark::State& state)
{
    const CSysExStream message = EditionTemplateMessage(1, false);
    // The file is written once, before timing starts. Repeated reads normally come from the
    // operating system's file cache, so the figure says little about the speed of the disk.
    const wxFileName fileName(wxString::FromUTF8(WriteScratchFile("open.syx", {message}).c_str()));
    for (auto _ : state)
    {
        CSysExStream read;
        const auto target = NewEditionTemplate();
        bool converted = true;
        // The order of the two conditions matters: the message is decoded only after it was read.
        // The converted flag is required by the call but not checked here.
        if (!read.LoadFromFile(fileName, 0, eTemplateFile) || !LoadTemplateSysEx(read, *target, converted))
        {
            state.SkipWithError("the file did not open");
            return;
        }
    }
    ReportBytes(state, message.size());
}
BENCHMARK(BM_OpenTemplateFile)->Unit(benchmark::kMicrosecond);
} // namespace

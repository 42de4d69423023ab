// Loading any message as a template, as opening a file or receiving a dump does: whatever the
// unit kind the header names, the template loaded into a fresh template of this edition, or
// converted into one, encodes to a valid message of 4112 bytes that loads again, unconverted, and
// encodes to the same bytes.
#include <memory>

#include "FuzzHarness.h"
#include "app/EditorApp.h"
#include "model/EditorTemplate.h"
#include "model/TemplateLoading.h"
#include "model/TemplateTypeDetection.h"

namespace
{
const std::size_t kEditionMessageSize = 4112;

std::unique_ptr<CEditorTemplate> NewEditionTemplate()
{
    return std::unique_ptr<CEditorTemplate>(wxGetApp().CreateTemplate());
}
} // namespace

void FuzzOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes as a file or the MIDI input hands them on: bit 7 cleared except on 0xF0 and 0xF7.
    CSysExStream message;
    message.Append(data, size);

    const std::unique_ptr<CEditorTemplate> target = NewEditionTemplate();
    bool converted = false;
    const bool loaded = LoadTemplateSysEx(message, *target, converted);
    const eDeviceType kind = DetectTemplateType(message);
    FUZZ_CHECK(converted == (kind != wxGetApp().GetDeviceType()));
    FUZZ_CHECK(!loaded || kind != eDeviceInvalid);

    // Even a template whose load failed part way is one the editor can encode.
    const CSysExStream encoded = target->ToSysEx();
    FUZZ_CHECK(encoded.size() == kEditionMessageSize);
    FUZZ_CHECK(encoded.IsValid());
    FUZZ_CHECK(DetectTemplateType(encoded) == wxGetApp().GetDeviceType());
    if (!loaded)
        return;

    // Into a new template, as opening the saved file does: what the message does not carry (a
    // display format the record cannot hold, an MMC control's channel group) stays as a new
    // template has it, and loading validates.
    const std::unique_ptr<CEditorTemplate> again = NewEditionTemplate();
    bool convertedAgain = true;
    FUZZ_CHECK(LoadTemplateSysEx(encoded, *again, convertedAgain));
    FUZZ_CHECK(!convertedAgain);
    FUZZ_CHECK(again->ToSysEx() == encoded);
}

#include "support/SampleMessages.h"

#include <memory>

#include "app/EditorApp.h"
#include "model/EditorTemplate.h"

namespace
{
const int kBulkSlots = 40;
} // namespace

CSysExStream EditionTemplateMessage(int templateNumber, bool bulkEntry)
{
    const std::unique_ptr<CEditorTemplate> edition(wxGetApp().CreateTemplate());
    edition->SetTemplateNumber(templateNumber);
    edition->SetBulkFlag(bulkEntry);
    return edition->ToSysEx();
}

std::vector<CSysExStream> BulkDumpMessages()
{
    std::vector<CSysExStream> messages;
    for (int slot = 0; slot < kBulkSlots; ++slot)
        messages.push_back(EditionTemplateMessage(slot, true));
    return messages;
}

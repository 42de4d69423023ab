/*
 * Creates a default template, sets what the sample needs and lets the template encode itself, so
 * the samples follow the model's own format.
 */
#include "support/SampleMessages.h"

#include <memory>

#include "model/DeviceProfile.h"
#include "model/EditorTemplate.h"
#include "model/ModelHost.h"
#include "model/ModelServices.h"
#include "model/TemplateFactory.h"

namespace
{
const int kBulkSlots = 40;
} // namespace

CSysExStream EditionTemplateMessage(int templateNumber, bool bulkEntry)
{
    const std::unique_ptr<CEditorTemplate> edition(GetDeviceProfile().CreateTemplate());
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

CSysExStream UnitTemplateMessage(eDeviceType kind, bool bulkStreamMode)
{
    const std::unique_ptr<CEditorTemplate> unit(CreateTemplateOfKind(kind));
    IModelHost& host = GetModelHost();
    // The mode is state of the shared host, not an argument of ToSysEx, so it is set just around
    // the encoding. It ends off, whatever it was before the call.
    host.SetBulkStreamMode(bulkStreamMode);
    const CSysExStream message = unit->ToSysEx();
    host.SetBulkStreamMode(false);
    return message;
}

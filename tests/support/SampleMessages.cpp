#include "support/SampleMessages.h"

#include "model/TrivexQXSysExHeader.h"

namespace
{
const std::size_t kTemplateMessageSize = 4112;
const int kBulkSlots = 40;
} // namespace

CSysExStream EditionTemplateMessage(int templateNumber, bool bulkEntry)
{
    CTrivexQXSysExHeader header;
    header.SetTemplateNumber(templateNumber);
    header.SetBulkFlag(bulkEntry);
    CSysExStream message = header.ToSysEx();
    message.AppendNulls(kTemplateMessageSize - message.size() - 1);
    message.PushByte(CSysExStream::kEnd);
    return message;
}

std::vector<CSysExStream> BulkDumpMessages()
{
    std::vector<CSysExStream> messages;
    for (int slot = 0; slot < kBulkSlots; ++slot)
        messages.push_back(EditionTemplateMessage(slot, true));
    return messages;
}

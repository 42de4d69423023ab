#pragma once

#include <vector>

#include "model/DeviceType.h"
#include "model/SysExStream.h"

// Sample messages for the fuzz seeds and the benchmarks, each written by the program's own
// encoders.

// The default template of this edition (the application object's CreateTemplate) as a message.
CSysExStream EditionTemplateMessage(int templateNumber, bool bulkEntry);
// The 40 slots of a bulk dump, one template message each, as a bulk-dump file holds them.
std::vector<CSysExStream> BulkDumpMessages();
// The default template of a unit kind (the class that reads its messages) as a message; in the
// bulk stream mode the whole-bank units write it without their own framing.
CSysExStream UnitTemplateMessage(eDeviceType kind, bool bulkStreamMode = false);

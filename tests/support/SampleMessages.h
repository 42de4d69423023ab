#pragma once

#include <vector>

#include "model/SysExStream.h"

// Sample messages for the fuzz seeds and the benchmarks, each written by the program's own
// encoders.

// The default template of this edition (the application object's CreateTemplate) as a message.
CSysExStream EditionTemplateMessage(int templateNumber, bool bulkEntry);
// The 40 slots of a bulk dump, one template message each, as a bulk-dump file holds them.
std::vector<CSysExStream> BulkDumpMessages();

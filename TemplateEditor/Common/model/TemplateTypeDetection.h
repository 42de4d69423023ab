#pragma once

#include <wx/string.h>

#include "model/DeviceType.h"
#include "model/SysExStream.h"

// Which unit made a template message, judged by its header. A message shorter than a header is
// judged by the header's default bytes (a Trivex template, which then fails to decode).
eDeviceType DetectTemplateType(const CSysExStream& message);

// The name of the detected kind: "Trivex", "Trivex JV", "Trivex QX", "Q-Rack", "Brixel" or
// "Unknown".
wxString GetTemplateTypeName(const CSysExStream& message);

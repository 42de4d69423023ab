#pragma once

#include "model/DeviceType.h"

class CEditorTemplate;

// A new template of the class that reads messages of the unit kind, with its defaults; the
// caller owns it. Null for a kind whose messages the editor cannot decode (eDeviceInvalid, and
// every kind whose template class this build does not have). The one place where a unit's class
// joins the loading of templates.
CEditorTemplate* CreateTemplateOfKind(eDeviceType kind);

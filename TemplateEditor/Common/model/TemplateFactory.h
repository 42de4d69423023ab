#pragma once

#include "model/DeviceType.h"

class CEditorTemplate;

// A new template of the class that reads messages of the unit kind, with its defaults; the
// caller owns it. Null for eDeviceInvalid, a message no unit claims. The one place where a unit's
// class joins the loading of templates.
CEditorTemplate* CreateTemplateOfKind(eDeviceType kind);

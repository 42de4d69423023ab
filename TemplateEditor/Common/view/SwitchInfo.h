#pragma once

#include <wx/string.h>

// What the panel's listen and send switches say of themselves, in the status bar and as their
// tool tips: what a click does, and whether the switch is on now.
wxString GetListenSwitchInfo(bool listening);
wxString GetSendSwitchInfo(bool sending);

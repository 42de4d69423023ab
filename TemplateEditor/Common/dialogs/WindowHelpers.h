#pragma once

#include <wx/string.h>

class wxWindow;

// Replaces every occurrence of from in the window's label with to (placeholders in dialog texts).
void ReplaceInLabel(wxWindow* window, const wxString& from, const wxString& to);
// With remove, takes a field the unit or the control does not support out of its dialog: out of
// its sizer (hidden, detached, the sizer laid out again), or only hidden when it has no sizer.
// The window is not destroyed. Without remove, nothing happens.
void RemoveFromLayout(wxWindow* window, bool remove);

#pragma once

#include <wx/dialog.h>

// Loads a dialog's layout into it, under the caller's window id (the layout's own id would
// replace it). A missing layout is logged and the dialog is created empty, so that the caller's
// modal run still has a window to close. Returns whether the layout was loaded.
bool LoadDialogLayout(wxDialog* dialog, wxWindow* parent, const char* layoutName, wxWindowID id,
                      const wxString& caption, const wxPoint& pos, const wxSize& size, long style);

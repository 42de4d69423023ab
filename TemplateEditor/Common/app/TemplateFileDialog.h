#pragma once

#include <wx/string.h>

// The file dialogs for templates, also used by the bulk-dump and firmware-update dialogs.
// The path goes in as the proposal and comes out as the choice; false when the user cancelled
// (the path is then unchanged) or chose, for saving, a file another open template already uses.
bool ShowTemplateFileDialog(wxString& path, bool save, const wxString& wildcard);
bool ShowSaveTemplateDialog(wxString& path, const wxString& wildcard);
bool ShowOpenTemplateDialog(wxString& path, const wxString& wildcard);

// The wildcard of every template file dialog.
extern const char* const kTemplateFileWildcard;

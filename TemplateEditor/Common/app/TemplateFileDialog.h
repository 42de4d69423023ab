#pragma once

#include <functional>

#include <wx/string.h>

// The file dialogs for templates, also used by the bulk-dump and firmware-update dialogs.
// The path goes in as the proposal and comes out as the choice; false when the user cancelled
// (the path is then unchanged) or chose, for saving, a file another open template already uses.
bool ShowTemplateFileDialog(wxString& path, bool save, const wxString& wildcard);
bool ShowSaveTemplateDialog(wxString& path, const wxString& wildcard);
bool ShowOpenTemplateDialog(wxString& path, const wxString& wildcard);

// The wildcard of every template file dialog.
extern const char* const kTemplateFileWildcard;

// Replaces the file dialog of every later ShowTemplateFileDialog with chooser, which gets the
// proposed path and whether to save, and answers wxID_OK with the chosen path in place or any
// other id for a cancel (tests choose files this way). An empty function restores the dialog.
void SetTemplateFileChooser(std::function<int(wxString& path, bool save)> chooser);

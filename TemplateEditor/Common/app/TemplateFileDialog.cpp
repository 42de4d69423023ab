/*
 * Gets a template path from the wxWidgets file dialog, or from a chooser function set in its
 * place, and turns down a save onto a file that the main frame has open. Both sources meet in
 * ShowTemplateFileDialog, which writes the caller's path as its last step.
 */
#include "app/TemplateFileDialog.h"

#include <utility>

#include <wx/filedlg.h>

#include "app/EditorApp.h"
#include "app/MainFrame.h"

const char* const kTemplateFileWildcard = "SysEx Dump (*.syx)|*.syx";

namespace
{
std::function<int(wxString&, bool)> s_chooser;
} // namespace

void SetTemplateFileChooser(std::function<int(wxString& path, bool save)> chooser)
{
    s_chooser = std::move(chooser);
}

bool ShowTemplateFileDialog(wxString& path, bool save, const wxString& wildcard)
{
    // Split at the last slash: "/data/x.syx" proposes "x.syx" in the folder "/data", while "x.syx"
    // alone leaves the folder empty.
    const int slash = path.Find('/', true);
    const wxString folder = slash == wxNOT_FOUND ? wxString() : path.Left(static_cast<size_t>(slash));
    const wxString file = slash == wxNOT_FOUND ? path : path.Mid(static_cast<size_t>(slash) + 1);
    CMainFrame* frame = wxGetApp().GetMainFrame();
    wxString chosen = path;
    if (s_chooser)
    {
        if (s_chooser(chosen, save) != wxID_OK)
            return false;
    }
    else
    {
        wxFileDialog dialog(frame, "", folder, file, wildcard,
                            save ? (wxFD_SAVE | wxFD_OVERWRITE_PROMPT) : wxFD_OPEN);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        chosen = dialog.GetPath();
    }
    // This test follows both the dialog and the chooser; without a main frame there are no open
    // templates to ask about.
    if (save && frame != nullptr && frame->IsFileOpen(chosen))
    {
        wxGetApp().ShowMessage("A template with the same filename is already loaded.\nPlease choose a different filename.", wxOK);
        return false;
    }
    path = chosen;
    return true;
}

bool ShowSaveTemplateDialog(wxString& path, const wxString& wildcard)
{
    return ShowTemplateFileDialog(path, true, wildcard);
}

bool ShowOpenTemplateDialog(wxString& path, const wxString& wildcard)
{
    return ShowTemplateFileDialog(path, false, wildcard);
}

#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

#include "dialogs/VSTPluginExaminer.h"

class CEditorTemplate;
class wxButton;
class wxCommandEvent;
class wxListCtrl;
class wxListEvent;

// The plug-in chooser, layout "ID_VSTSELECTOR": scans the plug-in folder ("VSTDir") while it is
// created, lists every plug-in found by manufacturer and name, and lets the user pick one, or
// choose another folder and scan that. OK ends the modal run with wxOK, only possible while
// exactly one row is selected; a double click (or Return) on a row ends it with that row at once;
// Cancel ends it with wxCANCEL.
class CVSTSelector : public wxDialog
{
public:
    static constexpr int kDialogID = 10066;

    CVSTSelector() = default;
    CVSTSelector(wxWindow* parent, wxWindowID id = kDialogID,
                 const wxString& caption = wxGetTranslation("Select Plugin"),
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(177, 113),
                 long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    // Without the layout the error is logged and the dialog is an empty one that can only be
    // closed; no scan runs.
    bool Create(wxWindow* parent, wxWindowID id = kDialogID, const wxString& caption = wxGetTranslation("Select Plugin"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(177, 113),
                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

    // The plug-in of the chosen row (valid while the selector lives), null when none was chosen.
    const CPluginData* GetSelectedPlugin() const;

    // What "Choose_VST_Directory" does once the user has picked folder: it becomes "VSTDir" (in
    // memory; the scan writes it to the file), nothing is chosen any more, and the list is
    // scanned anew.
    void ChangeVSTFolder(const wxString& folder);

private:
    void CreateControls(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                        const wxSize& size, long style);
    // Runs the scan of "VSTDir" under the progress window and fills the list from it.
    void PopulatePluginList();
    // OK is enabled exactly while one row is selected.
    bool UpdateOkButton();

    void OnChooseVSTDirectoryClick(wxCommandEvent& event);
    void OnPluginSelected(wxListEvent& event);
    void OnPluginDeselected(wxListEvent& event);
    void OnPluginActivated(wxListEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);

    wxListCtrl* m_pPluginList = nullptr;
    wxButton* m_pOkButton = nullptr;
    CVSTPluginExaminer m_examiner; // holds the listed plug-ins
    int m_chosenRow = -1;

    wxDECLARE_DYNAMIC_CLASS(CVSTSelector);
    wxDECLARE_EVENT_TABLE();
};

// The File menu's "Import Names from Plug-in...": shows the selector over parent, modally, and,
// when the user picked a plug-in, builds a new template of the edition from it (named after the
// plug-in's file, made by its vendor, one control per named parameter; a notice tells of
// parameters left over). Returns that template, which the caller takes over and makes current;
// null when nothing was picked.
CEditorTemplate* ShowVSTSelector(wxWindow* parent);

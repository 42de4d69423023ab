#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxWindow;
struct PreferenceValues;

// The preferences the user sees (layout "ID_PREFSDIALOG"): the start-up action and the flags of
// the old-firmware notice, the problem reports, the control tool tips, name abbreviation, name
// completion and expanding pages. OK stores them and writes the preferences file; Cancel stores
// nothing. Purging the recent files and choosing the VST folder take effect at once, whatever
// ends the dialog.
//
// Boxes the unit does not use are out of the layout (or hidden) but still filled and read, so
// their preferences come back through OK as they were.
class CPreferencesDialog : public wxDialog
{
public:
    static constexpr int kDialogID = 10011;

    CPreferencesDialog() = default;
    CPreferencesDialog(wxWindow* parent, wxWindowID id = kDialogID,
                       const wxString& caption = wxGetTranslation("Preferences"),
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                       long style = wxDEFAULT_DIALOG_STYLE);

    // Builds the controls from the layout and fills them from the preferences; the title is the
    // application's title followed by " preferences". Without the layout the error is logged and
    // the dialog is an empty one that can only be closed.
    bool Create(wxWindow* parent, wxWindowID id = kDialogID,
                const wxString& caption = wxGetTranslation("Preferences"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxDEFAULT_DIALOG_STYLE);

protected:
    // The folder dialog (folder in as the start, out as the choice; false when cancelled), apart
    // so that tests can answer it.
    virtual bool ChooseFolder(wxString& folder);

private:
    // A check box of the dialog and the preference flag it shows.
    struct FlagBox
    {
        wxCheckBox* CPreferencesDialog::*box;
        int PreferenceValues::*flag;
    };
    static const FlagBox kFlagBoxes[];

    void CreateControls(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                        const wxSize& size, long style);
    void FillControls();

    void OnPurgeRecentFiles(wxCommandEvent& event);
    void OnChooseVSTDirectory(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnRestoreDefaults(wxCommandEvent& event);

    wxChoice* m_pStartupAction = nullptr;
    wxCheckBox* m_pWarnOnOldOS = nullptr;
    wxCheckBox* m_pSendErrorReports = nullptr;
    wxCheckBox* m_pShowControlTooltips = nullptr;
    wxWindow* m_pAbbreviateSpacer = nullptr;
    wxCheckBox* m_pAbbreviateNames = nullptr;
    wxCheckBox* m_pAutoCompleteNames = nullptr;
    wxCheckBox* m_pUseExpandingPages = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CPreferencesDialog);
    wxDECLARE_EVENT_TABLE();
};

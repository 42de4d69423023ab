/*
 * Shows the in-memory preferences in a dialog and copies them back on OK. Creation loads the
 * layout, looks up the controls by name, takes out or hides the boxes the unit does not use, and
 * only then fills what was found. Filling, storing and restoring the flags all walk kFlagBoxes,
 * which pairs a check box member with a flag member, so a new flag needs a row there as well as
 * its lookup. A control the layout lacks leaves a null pointer, which is tested before use.
 */
#include "app/PreferencesDialog.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "app/EditorApp.h"
#include "app/MainFrame.h"
#include "app/Preferences.h"
#include "app/RecentFiles.h"
#include "app/WindowHelpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(CPreferencesDialog, wxDialog);

// The OK and Cancel handlers do not call Skip, so wxDialog's own handling of these buttons does
// not run and the handlers must end the modal loop themselves.
wxBEGIN_EVENT_TABLE(CPreferencesDialog, wxDialog)
    EVT_BUTTON(XRCID("Purge_Recent_Files"), CPreferencesDialog::OnPurgeRecentFiles)
    EVT_BUTTON(XRCID("Choose_VST_Directory"), CPreferencesDialog::OnChooseVSTDirectory)
    EVT_BUTTON(wxID_OK, CPreferencesDialog::OnOK)
    EVT_BUTTON(wxID_CANCEL, CPreferencesDialog::OnCancel)
    EVT_BUTTON(XRCID("Restore_Defaults"), CPreferencesDialog::OnRestoreDefaults)
wxEND_EVENT_TABLE()

const CPreferencesDialog::FlagBox CPreferencesDialog::kFlagBoxes[] = {
    {&CPreferencesDialog::m_pUseExpandingPages, &PreferenceValues::useExpandPanes},
    {&CPreferencesDialog::m_pWarnOnOldOS, &PreferenceValues::showOldOSDialog},
    {&CPreferencesDialog::m_pShowControlTooltips, &PreferenceValues::showCtrlToolTips},
    {&CPreferencesDialog::m_pAbbreviateNames, &PreferenceValues::abbreviateNames},
    {&CPreferencesDialog::m_pAutoCompleteNames, &PreferenceValues::shouldUseAutoComplete},
    {&CPreferencesDialog::m_pSendErrorReports, &PreferenceValues::sendErrorsHome},
};

namespace
{
const char kLayoutName[] = "ID_PREFSDIALOG";

// The start-up actions in the order of eStartupAction.
const char* const kStartupActions[] = {"Show welcome dialog", "Blank window", "New blank template",
                                       "Open last template", "File open dialog"};
// What "Restore_Defaults" selects: the most useful start, not the default of the file.
const int kRestoredStartupAction = eStartupLastTemplate;

template <typename T>
T* FindControl(wxWindow* dialog, const char* name)
{
    // The result is null both when no window has the name and when the window is of another class
    // than T.
    return wxDynamicCast(dialog->FindWindow(XRCID(name)), T);
}
} // namespace

CPreferencesDialog::CPreferencesDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    // A dialog made with the default constructor has null control pointers until its owner calls
    // Create.
    Create(parent, id, caption, pos, size, style);
}

bool CPreferencesDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                const wxSize& size, long style)
{
    CreateControls(parent, id, caption, pos, size, style);
    // The fit comes after CreateControls, so that it measures the layout without the boxes taken
    // out there. The empty dialog made when the layout is missing has no sizer and keeps the size
    // it was given.
    if (GetSizer())
    {
        GetSizer()->Fit(this);
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    SetTitle(wxGetApp().GetAppTitle() + " preferences");
    return true;
}

void CPreferencesDialog::CreateControls(wxWindow* parent, wxWindowID id, const wxString& caption,
                                        const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxXmlResource::Get()->LoadDialog(this, parent, kLayoutName))
    {
        wxLogError("Missing wxXmlResource::Get()->Load() in OnInit()?");
        // An empty dialog, so that the caller's modal run still has a window to close.
        wxDialog::Create(parent, id, caption, pos, size, style);
        return;
    }
    // Loading gives the dialog the id that belongs to its layout name; the id the caller asked for
    // has to be set again afterwards.
    SetId(id);

    m_pStartupAction = FindControl<wxChoice>(this, "Startup_Action");
    m_pWarnOnOldOS = FindControl<wxCheckBox>(this, "Warn_On_Old_OS");
    m_pSendErrorReports = FindControl<wxCheckBox>(this, "Send_Error_Reports");
    m_pShowControlTooltips = FindControl<wxCheckBox>(this, "Show_Control_Tooltips");
    m_pAbbreviateSpacer = FindWindow(XRCID("ID_ABBREV_SPACER"));
    m_pAbbreviateNames = FindControl<wxCheckBox>(this, "Abbreviate_Names");
    m_pAutoCompleteNames = FindControl<wxCheckBox>(this, "Auto_Complete_Names");
    m_pUseExpandingPages = FindControl<wxCheckBox>(this, "Use_Expanding_Pages");
    if (wxWindow* ok = FindWindow(wxID_OK))
        SetDefaultItem(ok);

    CEditorApp& app = wxGetApp();
    if (m_pUseExpandingPages != nullptr)
        RemoveFromLayout(m_pUseExpandingPages, !app.HasExpandingPages());
    // Names that always fit their label need no abbreviating.
    const bool namesFit = app.GetDisplayNameLength() >= app.GetMaxControlNameLength();
    // With 10 characters shown and names of at most 8, namesFit is true and the box goes together
    // with its spacer; with 8 shown and names of up to 10, both stay. The cast gives the two
    // pointers the one type that the braced list needs.
    for (wxWindow* window : {static_cast<wxWindow*>(m_pAbbreviateNames), m_pAbbreviateSpacer})
        if (window != nullptr)
            RemoveFromLayout(window, namesFit);
    // Name completion has no switch the user sees; its box stays in the layout, hidden.
    if (m_pAutoCompleteNames != nullptr)
        m_pAutoCompleteNames->Hide();

    // This must follow the lookups above, because FillControls passes over null pointers without a
    // message.
    FillControls();
}

void CPreferencesDialog::FillControls()
{
    const PreferenceValues& preferences = Preferences();
    if (m_pStartupAction != nullptr)
    {
        // Clearing first keeps the item index equal to the eStartupAction value, which
        // FillControls and OnOK rely on when they use one as the other.
        m_pStartupAction->Clear();
        for (const char* action : kStartupActions)
            m_pStartupAction->Append(action);
        // A stored value that is no action selects nothing; OK then keeps it.
        const int action = preferences.startupAction;
        // With the five actions above, 0 to 4 are known; a stored 5 or -1 gives wxNOT_FOUND.
        const bool known = action >= 0 && action < static_cast<int>(m_pStartupAction->GetCount());
        m_pStartupAction->SetSelection(known ? action : wxNOT_FOUND);
    }
    for (const FlagBox& flagBox : kFlagBoxes)
        if (wxCheckBox* box = this->*flagBox.box)
            box->SetValue(IsPreferenceOn(preferences.*flagBox.flag));
}

bool CPreferencesDialog::ChooseFolder(wxString& folder)
{
    wxDirDialog dialog(this, "Select VST plugins directory", folder,
                       wxDD_DEFAULT_STYLE | wxRESIZE_BORDER | wxDD_NEW_DIR_BUTTON);
    // On cancel, folder is left as the caller passed it.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    folder = dialog.GetPath();
    return true;
}

void CPreferencesDialog::OnPurgeRecentFiles(wxCommandEvent&)
{
    ClearRecentFiles();
    // The main frame may be null, in which case just the list is cleared.
    if (CMainFrame* frame = wxGetApp().GetMainFrame())
        frame->UpdateFileMenu();
}

void CPreferencesDialog::OnChooseVSTDirectory(wxCommandEvent&)
{
    // The folder dialog works on a copy, so cancelling it leaves the preference alone. A choice
    // changes the value in memory, and Cancel in this dialog does not take it back; the file gets
    // it at the next SavePreferences.
    wxString folder = Preferences().vstDir;
    if (ChooseFolder(folder))
        Preferences().vstDir = folder;
}

void CPreferencesDialog::OnOK(wxCommandEvent&)
{
    PreferenceValues& preferences = Preferences();
    if (m_pStartupAction != nullptr && m_pStartupAction->GetSelection() != wxNOT_FOUND)
        preferences.startupAction = m_pStartupAction->GetSelection();
    // A ticked box must be stored as exactly 1, the one value that IsPreferenceOn takes as on.
    for (const FlagBox& flagBox : kFlagBoxes)
        if (const wxCheckBox* box = this->*flagBox.box)
            preferences.*flagBox.flag = box->GetValue() ? 1 : 0;
    // A tool tip shown now would stay up without tool tips.
    if (m_pShowControlTooltips != nullptr && !m_pShowControlTooltips->GetValue())
        if (CMainFrame* frame = wxGetApp().GetMainFrame())
            frame->SetPanelToolTip("");
    // Saving comes after the last assignment, since SavePreferences writes what Preferences()
    // holds at that moment.
    SavePreferences();
    // The modal run returns 0 for OK and -1 for Cancel, not wxID_OK and wxID_CANCEL, so callers
    // must compare with these numbers.
    EndModal(0);
}

void CPreferencesDialog::OnCancel(wxCommandEvent&)
{
    EndModal(-1);
}

void CPreferencesDialog::OnRestoreDefaults(wxCommandEvent&)
{
    // Just the controls change here; the preferences follow if the user presses OK. The VST folder
    // and the recent files are not touched.
    if (m_pStartupAction != nullptr)
        m_pStartupAction->SetSelection(kRestoredStartupAction);
    // Ticking each box matches PreferenceValues, where these six flags default to 1. Hidden boxes
    // are ticked too, so OK then also turns name completion on.
    for (const FlagBox& flagBox : kFlagBoxes)
        if (wxCheckBox* box = this->*flagBox.box)
            box->SetValue(true);
}

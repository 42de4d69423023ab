// The main frame's commands that open dialogs, pages and settings: device selection, the
// transfer and firmware dialogs, help and the maker's pages, About and preferences, the template
// dialogs and the View menu.
#include "app/MainFrame.h"

#include <wx/menu.h>

#include "Resources.h"
#include "app/AboutDialog.h"
#include "app/EditorApp.h"
#include "app/Links.h"
#include "app/MenuIds.h"
#include "app/PanelView.h"
#include "app/Preferences.h"
#include "app/PreferencesDialog.h"
#include "midi/MIDIDeviceManager.h"
#include "model/EditorTemplate.h"
#include "transfers/BulkDumpDialog.h"
#include "transfers/SelectMIDIDevices.h"
#include "transfers/UpdateOSDialog.h"

namespace
{
const char* const kWebsiteURL = "https://www.orvanta.com/";
const char* const kSupportURL = "https://www.orvanta.com/support/";
const int kAboutBorder = 26;
} // namespace

// --- Device -------------------------------------------------------------------------------------

void CMainFrame::OnSelectMIDIDevices(wxCommandEvent&)
{
    // The listen belongs to the input that is about to change.
    StopListeningForSysEx();
    CheckListenItem(false);
    m_pPanel->ClearListening();
    Invalidate();
    HideSettingsWindow();
    ShowSelectMIDIDevices(this);
    UpdateDeviceMenu();
}

void CMainFrame::OnBulkDumps(wxCommandEvent&)
{
    HideSettingsWindow();
    // The dialog listens for dumps itself: the frame's listen would take the first one.
    if (IsListeningForSysEx())
        StopListening(false);
    ShowBulkDumpDialog(this);
}

void CMainFrame::OnPatchLibrarian(wxCommandEvent&)
{
    HideSettingsWindow();
    // The patch librarian is the bulk-dump dialog in patch mode, which this edition does not offer.
}

void CMainFrame::OnUpdateOS(wxCommandEvent&)
{
    HideSettingsWindow();
    ShowOSUpdateDialog(this);
}

// --- Help and the application menu -----------------------------------------------------------

void CMainFrame::OnHelp(wxCommandEvent&)
{
    ShowHelpPage();
}

void CMainFrame::OnWebsite(wxCommandEvent&)
{
    LaunchURL(kWebsiteURL);
}

void CMainFrame::OnSupport(wxCommandEvent&)
{
    LaunchURL(kSupportURL);
}

void CMainFrame::OnAbout(wxCommandEvent&)
{
    HideSettingsWindow();
    CEditorApp& app = wxGetApp();
    CAboutDialog dialog(this, FindBundleResource("signatures", "png"), "About " + app.GetAppTitle(),
                        app.GetAboutText(), kAboutBorder);
    dialog.ShowModal();
}

void CMainFrame::OnPreferences(wxCommandEvent&)
{
    HideSettingsWindow();
    CPreferencesDialog dialog(this, CPreferencesDialog::kDialogID, wxGetTranslation("Preferences"), wxDefaultPosition,
                              wxSize(400, 300), wxDEFAULT_DIALOG_STYLE);
    dialog.ShowModal();
    Invalidate(); // the labels may be abbreviated differently now
}

// --- Template ------------------------------------------------------------------------------------

void CMainFrame::OnTemplateSettings(wxCommandEvent&)
{
    if (m_pCurrentTemplate == nullptr)
        return;
    HideSettingsWindow();
    wxGetApp().ShowTemplateSettingsDialog(this, *m_pCurrentTemplate);
    RefreshCurrentTemplate();
}

void CMainFrame::OnPortGroups(wxCommandEvent&)
{
    if (m_pCurrentTemplate == nullptr)
        return;
    HideSettingsWindow();
    wxGetApp().ShowPortGroupsDialog(this, *m_pCurrentTemplate);
    ReloadSettingsWindow(); // panels that follow a group show its new channel and ports
}

void CMainFrame::OnAudioFXSettings(wxCommandEvent&)
{
    m_pPanel->EditAudioFXSettings();
}

void CMainFrame::OnEnableZones(wxCommandEvent& event)
{
    HideSettingsWindow();
    if (wxMenuBar* menuBar = GetMenuBar())
        if (menuBar->FindItem(kIdEnableZones) != nullptr)
            menuBar->Check(kIdEnableZones, event.IsChecked());
    m_pPanel->SetZonesEnabled(event.IsChecked());
}

void CMainFrame::OnEditKeyboardZone(wxCommandEvent& event)
{
    HideSettingsWindow();
    const int zoneIndex = event.GetId() - kIdFirstKeyboardZone;
    CKeyboardZone* zone = m_pCurrentTemplate != nullptr ? m_pCurrentTemplate->GetKeyboardZone(zoneIndex) : nullptr;
    if (zone == nullptr)
        return;
    wxGetApp().ShowKeyboardZoneDialog(this, *zone, zoneIndex);
    Invalidate(); // the zone strip shows the zone's range
}

// --- View ----------------------------------------------------------------------------------------

void CMainFrame::SetViewType(int viewType)
{
    Preferences().viewType = viewType;
    UpdateViewMenu();
    Invalidate();
}

void CMainFrame::OnViewInfo(wxCommandEvent&)
{
    SetViewType(eViewInfo);
}

void CMainFrame::OnViewName(wxCommandEvent&)
{
    SetViewType(eViewName);
}

void CMainFrame::OnViewMIDIChannel(wxCommandEvent&)
{
    SetViewType(eViewMIDIChannel);
}

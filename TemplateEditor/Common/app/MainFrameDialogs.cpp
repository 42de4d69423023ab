// The main frame's commands that open dialogs, pages and settings: device selection, the
// transfer and firmware dialogs, help and the maker's pages, About and preferences, the template
// dialogs and the View menu.
#include "app/MainFrame.h"

#include <wx/menu.h>

#include "app/EditorApp.h"
#include "app/Links.h"
#include "app/MenuIds.h"
#include "app/Preferences.h"
#include "midi/MIDIDeviceManager.h"
#include "midi/SelectMIDIDevices.h"
#include "model/EditorTemplate.h"
#include "view/DevicePanel.h"

namespace
{
const char* const kWebsiteURL = "https://www.orvanta.com/";
const char* const kSupportURL = "https://www.orvanta.com/support/";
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
    // The bulk-dump dialog comes with the bulk dumps.
}

void CMainFrame::OnPatchLibrarian(wxCommandEvent&)
{
    HideSettingsWindow();
    // The patch librarian is the bulk-dump dialog in patch mode, which this edition does not offer.
}

void CMainFrame::OnUpdateOS(wxCommandEvent&)
{
    HideSettingsWindow();
    // The OS-update dialog comes with the firmware update.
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
    // The About dialog comes with the shell's dialogs.
}

void CMainFrame::OnPreferences(wxCommandEvent&)
{
    HideSettingsWindow();
    // The preferences dialog comes with the shell's dialogs.
}

// --- Template ------------------------------------------------------------------------------------

void CMainFrame::OnTemplateSettings(wxCommandEvent&)
{
    if (m_pCurrentTemplate == nullptr)
        return;
    HideSettingsWindow();
    // The template settings dialog comes with the template dialogs.
}

void CMainFrame::OnPortGroups(wxCommandEvent&)
{
    if (m_pCurrentTemplate == nullptr)
        return;
    HideSettingsWindow();
    // The port-group dialog comes with the template dialogs.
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
    m_pPanel->OpenZoneDialog(event.GetId() - kIdFirstKeyboardZone);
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

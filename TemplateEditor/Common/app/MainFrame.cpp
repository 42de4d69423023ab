#include "app/MainFrame.h"

#include <algorithm>
#include <vector>

#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/statusbr.h>

#include "app/EditorApp.h"
#include "app/MenuIds.h"
#include "app/MenuLabels.h"
#include "app/Observer.h"
#include "app/PanelView.h"
#include "app/RecentFiles.h"
#include "app/SettingsWindow.h"
#include "midi/MIDIDeviceManager.h"
#include "midi/MIDIMessageString.h"
#include "model/BaseControlState.h"
#include "model/Clipboard.h"
#include "model/EditorTemplate.h"

// The mouse, the keys and the paint of the panel are bound on the panel window (CreatePanelWindow).
wxBEGIN_EVENT_TABLE(CMainFrame, wxFrame)
    EVT_ACTIVATE(CMainFrame::OnActivate)
    EVT_MENU(kIdCloseWindow, CMainFrame::OnQuit)
    EVT_MENU(kIdOpen, CMainFrame::OnOpen)
    EVT_MENU(kIdImportControls, CMainFrame::OnImport)
    EVT_MENU(kIdSave, CMainFrame::OnSave)
    EVT_MENU(kIdNew, CMainFrame::OnNew)
    EVT_MENU(kIdNewFromSelection, CMainFrame::OnNewFromSelection)
    EVT_MENU(kIdImportPlugin, CMainFrame::OnImportPlugin)
    EVT_MENU(kIdSaveAs, CMainFrame::OnSaveAs)
    EVT_MENU(kIdPreferences, CMainFrame::OnPreferences)
    EVT_MENU(kIdCloseTemplate, CMainFrame::OnCloseTemplate)
    EVT_MENU_RANGE(kIdFirstRecentFile, kIdLastRecentFile, CMainFrame::OnRecentFile)
    EVT_MENU(kIdCut, CMainFrame::OnCut)
    EVT_MENU(kIdCopy, CMainFrame::OnCopy)
    EVT_MENU(kIdPaste, CMainFrame::OnPaste)
    EVT_MENU(kIdDelete, CMainFrame::OnDelete)
    EVT_MENU(kIdUndo, CMainFrame::OnUndo)
    EVT_MENU(kIdRedo, CMainFrame::OnRedo)
    EVT_MENU(kIdEditSelection, CMainFrame::OnEditSelection)
    EVT_MENU(kIdGetInfo, CMainFrame::OnGetInfo)
    EVT_MENU(kIdSelectAll, CMainFrame::OnSelectAll)
    EVT_MENU(kIdListen, CMainFrame::OnListen)
    EVT_MENU(kIdUpload, CMainFrame::OnUpload)
    EVT_MENU(kIdSelectMIDIDevices, CMainFrame::OnSelectMIDIDevices)
    EVT_MENU(kIdBulkDumps, CMainFrame::OnBulkDumps)
    EVT_MENU(kIdPatchLibrarian, CMainFrame::OnPatchLibrarian)
    EVT_MENU(kIdUpdateOS, CMainFrame::OnUpdateOS)
    EVT_MENU(kIdHelp, CMainFrame::OnHelp)
    EVT_MENU(kIdWebsite, CMainFrame::OnWebsite)
    EVT_MENU(kIdSupport, CMainFrame::OnSupport)
    EVT_MENU(kIdAbout, CMainFrame::OnAbout)
    EVT_MENU(kIdTemplateSettings, CMainFrame::OnTemplateSettings)
    EVT_MENU(kIdPortGroups, CMainFrame::OnPortGroups)
    EVT_MENU(kIdAudioFXSettings, CMainFrame::OnAudioFXSettings)
    EVT_MENU(kIdEnableZones, CMainFrame::OnEnableZones)
    EVT_MENU_RANGE(kIdFirstKeyboardZone, kIdLastKeyboardZone, CMainFrame::OnEditKeyboardZone)
    EVT_MENU_RANGE(kIdFirstTemplate, kIdLastTemplate, CMainFrame::OnSelectTemplate)
    EVT_MENU_RANGE(kIdFirstImportedControl, kIdLastImportedControl, CMainFrame::OnAssignImportedControl)
    EVT_MENU(kIdViewInfo, CMainFrame::OnViewInfo)
    EVT_MENU(kIdViewName, CMainFrame::OnViewName)
    EVT_MENU(kIdViewMIDIChannel, CMainFrame::OnViewMIDIChannel)
    EVT_CONTEXT_MENU(CMainFrame::OnContextMenu)
    EVT_CLOSE(CMainFrame::OnCloseWindow)
wxEND_EVENT_TABLE()

namespace
{
const wxColour kOffscreenGrey(170, 170, 170);
const char* const kNoTemplateLoaded = "No templates loaded";
// Room around a status field's text: the field's borders and the margins the text is drawn in.
const int kStatusFieldPadding = 16;

// The status texts of every kind of short message, each with its longest values (channel 16,
// data of three digits or two hexadecimal ones).
std::vector<CMIDIMessageString> EveryKindOfMIDIMessageString()
{
    std::vector<CMIDIMessageString> texts;
    for (int type = 0x00; type <= 0xF0; type += 0x10)
        for (int data : {127, 88})
            texts.push_back(GetMIDIMessageString(type | 0x0F, data, data));
    return texts;
}

wxMenuItem* AppendItem(wxMenu* menu, int id, const wxString& label, const wxString& help,
                       wxItemKind kind = wxITEM_NORMAL)
{
    return menu->Append(id, label, help, kind);
}

// The Template menu's label of an open template: its file name without the folders.
wxString TemplateMenuLabel(CEditorTemplate* editorTemplate)
{
    wxString label = MenuLabelFromFileName(editorTemplate->GetFileName());
    if (!editorTemplate->IsSaved())
        label += "*";
    return label;
}
} // namespace

CMainFrame::CMainFrame(const wxString& title, const wxPoint& position, const wxSize& size, long style)
    : wxFrame(nullptr, wxID_ANY, title, position, size, style, "")
{
}

CMainFrame::~CMainFrame()
{
    wxGetApp().ForgetMainFrame(this);
    // The device manager keeps its listeners beyond a shutdown: it must not call a frame that
    // has gone.
    RemoveMIDIMessageListener(this);
    // Nor a listen or a send that still names the frame as its listener.
    StopListeningForSysEx();
    m_pFocusHook.reset();
    ClearClipboard();
    DeleteAllTemplates();
    delete m_pPanel;
    m_offscreenDC.SelectObject(wxNullBitmap);
}

bool CMainFrame::Create()
{
    CreatePanelWindow();
    m_pPanel = wxGetApp().CreatePanel();
    if (m_pPanel == nullptr)
        return false;
    m_offscreenDC.SetBackground(wxBrush(kOffscreenGrey, wxBRUSHSTYLE_SOLID));

    CreateMenus();
    CreateStatusFields();
    UpdateEditMenu(false, false);
    UpdateTitle();
    UpdateDeviceMenu();
    UpdateViewMenu();

    SetClientSize(m_pPanel->GetBackgroundWidth(), m_pPanel->GetBackgroundHeight());

    m_pSettingsWindow = wxGetApp().CreateSettingsWindow(this);
    if (m_pSettingsWindow != nullptr)
        m_pSettingsWindow->Show(false);
    m_stopWatch.Start();
    FocusPanel();
    return true;
}

// --- Menus and title ---------------------------------------------------------------------------

void CMainFrame::CreateMenus()
{
    CEditorApp& app = wxGetApp();

    wxMenu* helpMenu = new wxMenu;
    AppendItem(helpMenu, kIdHelp, "&View help...\t", "View documentation");
    AppendItem(helpMenu, kIdWebsite, "Visit the Orvanta &website...\t", "Visit the Orvanta website");
    AppendItem(helpMenu, kIdSupport, "Online &support...\t", "Visit the online answerbase");
    AppendItem(helpMenu, kIdAbout, "&About...\tF1", "Show about dialog");
    AppendItem(helpMenu, kIdPreferences, "&Preferences...\tCtrl-,", "Edit preferences");

    wxMenu* fileMenu = new wxMenu;
    AppendItem(fileMenu, kIdNew, "&New\tCtrl+N", "Create a new empty template");
    AppendItem(fileMenu, kIdOpen, "&Open...\tCtrl+O", "Open file...");
    AppendItem(fileMenu, kIdCloseTemplate, "&Close", "Close current template");
    fileMenu->AppendSeparator();
    AppendItem(fileMenu, kIdSave, "&Save\tCtrl+S", "Save file");
    AppendItem(fileMenu, kIdSaveAs, "S&ave As...\tCtrl+Shift+S", "Save file as...");
    fileMenu->AppendSeparator();
    AppendItem(fileMenu, kIdImportControls, "&Import Controls from Template...\tCtrl+I",
               "Import controls from another template");
    AppendItem(fileMenu, kIdImportPlugin, "Import Names from &Plug-in...\tCtrl+Shift+I",
               "Import parameter names from a plug-in");
    fileMenu->AppendSeparator();
    fileMenu->Append(kIdRecentFiles, "Recent files...", new wxMenu, "");
#ifndef __WXOSX__
    // Where the system offers no application menu with its Quit, the File menu has one, as other
    // programs of the desktop do; closing the window asks about unsaved templates.
    fileMenu->AppendSeparator();
    AppendItem(fileMenu, kIdCloseWindow, "&Quit\tCtrl+Q", "Quit the editor");
#endif

    wxMenu* editMenu = new wxMenu;
    AppendItem(editMenu, kIdUndo, "&Undo\tCtrl+Z", "Undo");
    AppendItem(editMenu, kIdRedo, wxString("&Redo\t") + "Ctrl+Shift+Z", "Redo");
    editMenu->AppendSeparator();
    AppendItem(editMenu, kIdCut, "Cu&t\tCtrl+X", "Cut");
    AppendItem(editMenu, kIdCopy, "&Copy\tCtrl+C", "Copy");
    AppendItem(editMenu, kIdPaste, "&Paste\tCtrl+V", "Paste");
    AppendItem(editMenu, kIdDelete, "&Delete\tDel", "Delete");
    editMenu->AppendSeparator();
    AppendItem(editMenu, kIdSelectAll, "Select &All\tCtrl+A", "Select All");
    AppendItem(editMenu, kIdGetInfo, "&Get Info...\tCtrl+G", "Info on selected control(s)");

    wxMenu* deviceMenu = new wxMenu;
    AppendItem(deviceMenu, kIdSelectMIDIDevices, "&Select MIDI input/output device...",
               "Choose input and output MIDI devices");
    deviceMenu->AppendSeparator();
    AppendItem(deviceMenu, kIdListen, "&Listen for template dump\tCtrl+L",
               "Listen for a template dump from the hardware", wxITEM_CHECK);
    AppendItem(deviceMenu, kIdUpload, "&Upload template\tCtrl+U", "Send a template dump to the hardware");
    deviceMenu->AppendSeparator();
    if (app.HasBulkDumps())
        AppendItem(deviceMenu, kIdBulkDumps, "&Bulk dumps...\tCtrl+B", "Dump multiple templates");
    if (app.HasPatchLibrarian())
        AppendItem(deviceMenu, kIdPatchLibrarian, "&Patch Librarian...\t", "Manage patches and banks");
    if (app.HasOSUpdate())
    {
        deviceMenu->AppendSeparator();
        AppendItem(deviceMenu, kIdUpdateOS, "Update &OS...", "Update the hardware operating system");
    }

    wxMenu* viewMenu = new wxMenu;
    AppendItem(viewMenu, kIdViewInfo, "&Info", "Display type-specific info under each control", wxITEM_CHECK);
    AppendItem(viewMenu, kIdViewName, "&Name", "Display name under each control", wxITEM_CHECK);
    AppendItem(viewMenu, kIdViewMIDIChannel, "&MIDI channel",
               "Display MIDI channel / MMC device under each control", wxITEM_CHECK);

    wxMenu* templateMenu = new wxMenu;

    wxMenuBar* menuBar = new wxMenuBar;
    menuBar->Append(fileMenu, "&File");
    menuBar->Append(editMenu, "&Edit");
    if (app.HasViewMenu())
        menuBar->Append(viewMenu, "&View");
    else
        delete viewMenu;
    menuBar->Append(deviceMenu, "&Device");
    menuBar->Append(templateMenu, "&Template");
    menuBar->Append(helpMenu, "&Help");
    SetMenuBar(menuBar);

    UpdateTemplateMenu();
    UpdateFileMenu();
}

void CMainFrame::UpdateTitle()
{
    wxString title = wxGetApp().GetAppTitle() + " - ";
    if (m_pCurrentTemplate == nullptr)
        title += "No Template Loaded";
    else
    {
        title += m_pCurrentTemplate->GetFileName();
        if (!m_pCurrentTemplate->IsSaved())
            title += "*";
    }
    SetTitle(title);
}

void CMainFrame::UpdateFileMenu()
{
    wxMenuBar* menuBar = GetMenuBar();
    if (menuBar == nullptr)
        return;
    const bool open = m_pCurrentTemplate != nullptr;
    menuBar->Enable(kIdSave, open);
    menuBar->Enable(kIdSaveAs, open);
    menuBar->Enable(kIdCloseTemplate, open);
    menuBar->Enable(kIdImportControls, open);

    wxMenuItem* recentItem = menuBar->FindItem(kIdRecentFiles);
    wxMenu* recentMenu = recentItem != nullptr ? recentItem->GetSubMenu() : nullptr;
    if (recentMenu == nullptr)
        return;
    while (recentMenu->GetMenuItemCount() > 0)
        recentMenu->Destroy(recentMenu->FindItemByPosition(0));
    const int count = GetRecentFileCount();
    for (int i = 0; i < count; ++i)
        AppendItem(recentMenu, kIdFirstRecentFile + i, MenuLabelFromName(GetRecentFile(i)), "");
    recentItem->Enable(count > 0);
}

void CMainFrame::UpdateEditMenu(bool canUndo, bool canRedo)
{
    wxMenuBar* menuBar = GetMenuBar();
    if (menuBar == nullptr)
        return;
    const bool open = m_pCurrentTemplate != nullptr;

    wxString undoLabel = "Can't undo\tCtrl+Z";
    if (open && canUndo)
        undoLabel = "&Undo " + m_pCurrentTemplate->GetUndoName() + "\tCtrl+Z";
    wxString redoLabel = wxString("Can't redo\t") + "Ctrl+Shift+Z";
    if (open && canRedo)
        redoLabel = "&Redo " + m_pCurrentTemplate->GetRedoName() + "\t" + "Ctrl+Shift+Z";
    menuBar->Enable(kIdUndo, canUndo);
    menuBar->SetLabel(kIdUndo, undoLabel);
    menuBar->Enable(kIdRedo, canRedo);
    menuBar->SetLabel(kIdRedo, redoLabel);

    const bool ready = open && !IsSettingsWindowShown();
    const CSelection& selection = GetPanelSelection();
    const bool hasSelection = !selection.empty();
    const bool removable = hasSelection && !selection.ContainsImportedControl();
    menuBar->Enable(kIdCut, ready && removable);
    menuBar->Enable(kIdDelete, ready && removable);
    menuBar->Enable(kIdCopy, ready && hasSelection);
    menuBar->Enable(kIdGetInfo, ready && hasSelection);
    menuBar->Enable(kIdPaste, ready && CanPasteClipboardOnto(selection));
    menuBar->Enable(kIdSelectAll, ready);
}

void CMainFrame::UpdateEditMenuFromHistory()
{
    if (m_pCurrentTemplate == nullptr)
        UpdateEditMenu(false, false);
    else
        UpdateEditMenu(m_pCurrentTemplate->CanUndo(), m_pCurrentTemplate->CanRedo());
}

void CMainFrame::UpdateDeviceMenu()
{
    wxMenuBar* menuBar = GetMenuBar();
    if (menuBar == nullptr)
        return;
    const bool outputSelected = GetSelectedMIDIOutput() >= 0;
    const bool inputSelected = GetSelectedMIDIInput() >= 0;
    const bool anyDevice = GetNumMIDIDevices() > 0;
    menuBar->Enable(kIdUpload, m_pCurrentTemplate != nullptr && outputSelected);
    menuBar->Enable(kIdListen, inputSelected);
    menuBar->Enable(kIdSelectMIDIDevices, anyDevice);
    if (wxGetApp().HasOSUpdate())
        menuBar->Enable(kIdUpdateOS, outputSelected);
}

void CMainFrame::UpdateViewMenu()
{
    CEditorApp& app = wxGetApp();
    wxMenuBar* menuBar = GetMenuBar();
    if (menuBar == nullptr || !app.HasViewMenu())
        return;
    const int viewType = app.GetViewType();
    menuBar->Check(kIdViewInfo, viewType == 0);
    menuBar->Check(kIdViewName, viewType == 1);
    menuBar->Check(kIdViewMIDIChannel, viewType == 2);
}

// Only adds what is missing, so it can run after every change. The template items are check
// items rather than radio items: GTK cannot show a radio group with nothing checked, and with no
// template open the "No templates loaded" item must be unchecked.
void CMainFrame::UpdateTemplateMenu()
{
    wxMenuBar* menuBar = GetMenuBar();
    if (menuBar == nullptr)
        return;
    const int menuIndex = menuBar->FindMenu("Template");
    if (menuIndex == wxNOT_FOUND)
        return;
    wxMenu* menu = menuBar->GetMenu(static_cast<size_t>(menuIndex));
    CEditorApp& app = wxGetApp();
    const bool hasPortGroups = app.HasPortGroups();

    if (menu->FindItem(kIdTemplateSettings) == nullptr)
        AppendItem(menu, kIdTemplateSettings, "Edit Se&ttings...\tCtrl+T", "Edit the settings of the current template");
    if (hasPortGroups && menu->FindItem(kIdPortGroups) == nullptr)
        // Ctrl+G is Edit > Get Info's: every shortcut the menus show does what its item does.
        AppendItem(menu, kIdPortGroups, "MIDI &Groups...\tCtrl+Shift+G",
                   "Edit the Keyboard and Common MIDI port & channel groups");
    if (app.HasAudioFXSettings() && menu->FindItem(kIdAudioFXSettings) == nullptr)
        AppendItem(menu, kIdAudioFXSettings, "Audio + &FX Settings...\tCtrl+F", "Edit the audio & FX settings");
    if (app.HasKeyboardZones())
    {
        if (menu->FindItem(kIdEnableZones) == nullptr)
        {
            menu->AppendSeparator();
            AppendItem(menu, kIdEnableZones, "Enable Keyboard &Zones", "Use zones", wxITEM_CHECK);
        }
        if (menu->FindItem(kIdEditKeyboardZone) == nullptr)
        {
            wxMenu* zones = new wxMenu;
            const char* const labels[] = {"&1...", "&2...", "&3...", "&4..."};
            for (int zone = 0; zone < 4; ++zone)
                AppendItem(zones, kIdFirstKeyboardZone + zone, labels[zone], "");
            menu->Append(kIdEditKeyboardZone, "Edit Keyboard Zone", zones, "");
        }
        const bool zonesOn = m_pCurrentTemplate != nullptr && m_pCurrentTemplate->GetZonesEnabled();
        for (int id = kIdFirstKeyboardZone; id <= kIdLastKeyboardZone; ++id)
            menu->Enable(id, zonesOn);
        menu->Enable(kIdEnableZones, m_pCurrentTemplate != nullptr);
        menu->Check(kIdEnableZones, zonesOn);
    }
    if (menu->FindItem(kIdFirstTemplate) == nullptr)
        menu->AppendSeparator();

    if (m_pCurrentTemplate != nullptr)
    {
        menu->Enable(kIdTemplateSettings, true);
        if (hasPortGroups)
            menu->Enable(kIdPortGroups, true);
    }
    else
    {
        if (menu->FindItem(kIdFirstTemplate) == nullptr)
            AppendItem(menu, kIdFirstTemplate, kNoTemplateLoaded, "", wxITEM_CHECK);
        menu->Enable(kIdTemplateSettings, false);
        menu->Enable(kIdFirstTemplate, false);
        if (hasPortGroups)
            menu->Enable(kIdPortGroups, false);
    }

    // The ids 49 to 113 are bound to template selection: templates beyond the 65th are not listed
    // (Ctrl+` still reaches them).
    const int listable = kIdLastTemplate - kIdFirstTemplate + 1;
    const int previousCount = m_templateMenuCount;
    const int count = std::min(GetTemplateCount(), listable);
    m_templateMenuCount = count;
    for (int j = 0; j < count; ++j)
    {
        const wxString label = TemplateMenuLabel(GetTemplate(j));
        wxMenuItem* item = menu->FindItem(kIdFirstTemplate + j);
        if (item != nullptr)
            item->SetItemLabel(label);
        else
            item = AppendItem(menu, kIdFirstTemplate + j, label, "", wxITEM_CHECK);
        item->Enable(true);
        item->Check(j == m_currentIndex);
    }
    if (count > 0)
    {
        for (int id = kIdFirstTemplate + count; id < kIdFirstTemplate + previousCount; ++id)
            if (menu->FindItem(id) != nullptr)
                menu->Destroy(id);
    }
    else
    {
        wxMenuItem* item = menu->FindItem(kIdFirstTemplate);
        item->SetItemLabel(kNoTemplateLoaded);
        item->Check(false);
        item->Enable(false);
        menu->Enable(kIdTemplateSettings, false);
        if (hasPortGroups)
            menu->Enable(kIdPortGroups, false);
    }
}

void CMainFrame::CheckListenItem(bool checked)
{
    if (wxMenuBar* menuBar = GetMenuBar())
        menuBar->Check(kIdListen, checked);
}

void CMainFrame::CreateStatusFields()
{
    wxStatusBar* statusBar = wxFrame::CreateStatusBar(5, 0, 0, "");
    // Fields 1 to 4 are as wide as the longest of the texts a short message puts there, in the
    // status bar's own font (fixed widths clip with larger fonts); field 0 takes the rest of the
    // window's width. A missing background picture would make that negative, which wxWidgets
    // reads as a proportion: keep it a width.
    int widths[5] = {0, 0, 0, 0, 0};
    for (const CMIDIMessageString& texts : EveryKindOfMIDIMessageString())
    {
        const wxString fields[4] = {texts.m_type, texts.m_channel, texts.m_data1, texts.m_data2};
        for (int field = 0; field < 4; ++field)
        {
            const int needed = statusBar->GetTextExtent(fields[field]).x + kStatusFieldPadding;
            widths[field + 1] = std::max(widths[field + 1], needed);
        }
    }
    widths[0] = std::max(m_pPanel->GetBackgroundWidth() - (widths[1] + widths[2] + widths[3] + widths[4]), 0);
    SetStatusWidths(5, widths);
}

// --- Open templates ----------------------------------------------------------------------------

void CMainFrame::SelectTemplate(int index)
{
    // Hidden while the template that was current is still current: hiding commits the field
    // being edited, and its edit belongs to that template.
    HideSettingsWindow();
    // Every gesture on the panel (a drag, a band, a pressed switch) belongs to that template too.
    m_pPanel->EndGestures();
    // A pending edit, and the control last edited, belong to the template that was current.
    m_pendingEdit = -1;
    m_editedControl = CPlacedControl();
    bool canUndo = false;
    bool canRedo = false;
    if (index < 0 || index >= GetTemplateCount())
    {
        m_currentIndex = -1;
        m_pCurrentTemplate = nullptr;
        // Its controls belonged to the template that was current.
        m_pPanel->GetSelection().Clear();
    }
    else
    {
        m_currentIndex = index;
        m_pCurrentTemplate = GetTemplate(index);
        m_pPanel->SetTemplate(m_pCurrentTemplate);
        if (m_pCurrentTemplate->IsNamed())
            AddRecentFile(m_pCurrentTemplate->GetFileName());
        canUndo = m_pCurrentTemplate->CanUndo();
        canRedo = m_pCurrentTemplate->CanRedo();
    }
    UpdateEditMenu(canUndo, canRedo);
    if (m_pCurrentTemplate != nullptr)
    {
        for (int i = 0; i <= m_pCurrentTemplate->GetLastControlIndex(); ++i)
            if (CBaseControlState* state = m_pCurrentTemplate->GetControlState(i))
                wxGetApp().AddAutoCompletePhrase(state->GetName());
    }
    UpdateTemplateMenu();
    UpdateDeviceMenu();
    UpdateFileMenu();
    UpdateTitle();
    m_bNeedsRefresh = true;
    m_pPanelWindow->Refresh(false);
    m_bNeedsRefresh = false;
}

void CMainFrame::AddTemplate(CEditorTemplate* editorTemplate)
{
    m_templates.insert(m_templates.begin(), editorTemplate);
    SelectTemplate(0);
}

void CMainFrame::MoveCurrentTemplateToFront()
{
    if (m_currentIndex < 0)
        return;
    CEditorTemplate* current = m_pCurrentTemplate;
    m_templates.erase(m_templates.begin() + m_currentIndex);
    AddTemplate(current);
}

void CMainFrame::RefreshCurrentTemplate()
{
    SelectTemplate(m_currentIndex);
}

void CMainFrame::DeleteAllTemplates()
{
    for (CEditorTemplate* editorTemplate : m_templates)
        delete editorTemplate;
    m_templates.clear();
    // Its controls belonged to the templates that went.
    if (m_pPanel != nullptr)
        m_pPanel->GetSelection().Clear();
    m_pCurrentTemplate = nullptr;
    m_currentIndex = -1;
    m_pendingEdit = -1;
    m_editedControl = CPlacedControl();
}

bool CMainFrame::IsFileOpen(const wxString& path) const
{
    for (CEditorTemplate* editorTemplate : m_templates)
        if (editorTemplate != m_pCurrentTemplate && editorTemplate->GetFileName() == path)
            return true;
    return false;
}

// --- Repainting, observers and deferred work ---------------------------------------------------

void CMainFrame::RefreshIfNeeded()
{
    if (!m_bNeedsRefresh)
        return;
    m_pPanelWindow->Refresh(false);
    m_bNeedsRefresh = false;
}

void CMainFrame::AddActionObserver(IObserver* observer)
{
    m_actionObservers.push_back(observer);
}

void CMainFrame::ClearObservers()
{
    m_pValueObserver = nullptr;
    m_actionObservers.clear();
}

void CMainFrame::NotifyActionObservers()
{
    // A panel told of the change may rebuild the settings window, which empties the list: walk
    // a copy.
    const std::vector<IObserver*> observers = m_actionObservers;
    for (IObserver* observer : observers)
        observer->Notify();
}

void CMainFrame::OnPaint(wxPaintEvent&)
{
    wxPaintDC paintDC(m_pPanelWindow);
    if (m_pCurrentTemplate != nullptr)
    {
        m_pPanel->Animate(static_cast<int>(m_stopWatch.Time()));
        m_stopWatch.Start();
    }
    const wxSize client = m_pPanelWindow->GetClientSize();
    if (client.GetWidth() <= 0 || client.GetHeight() <= 0)
        return;
    wxBitmap bitmap(client);
    m_offscreenDC.SelectObject(bitmap);
    if (m_pCurrentTemplate != nullptr)
        m_pPanel->Draw(m_offscreenDC);
    else
        m_offscreenDC.Clear();
    paintDC.Blit(0, 0, client.GetWidth(), client.GetHeight(), &m_offscreenDC, 0, 0, wxCOPY, false);
    m_offscreenDC.SelectObject(wxNullBitmap);
}

CSelection& CMainFrame::GetPanelSelection()
{
    return m_pPanel->GetSelection();
}

void CMainFrame::HideSettingsWindow()
{
    if (m_pSettingsWindow != nullptr)
        m_pSettingsWindow->Show(false);
}

void CMainFrame::ReloadSettingsWindow()
{
    if (m_pSettingsWindow != nullptr)
        m_pSettingsWindow->ReloadPanels();
}

bool CMainFrame::IsSettingsWindowShown() const
{
    return m_pSettingsWindow != nullptr && m_pSettingsWindow->IsShown();
}

// --- Template menu -----------------------------------------------------------------------------

void CMainFrame::OnSelectTemplate(wxCommandEvent& event)
{
    const int index = event.GetId() - kIdFirstTemplate;
    if (index < 0 || index >= GetTemplateCount())
        return;
    // The template that was current is still current while the settings window commits.
    HideSettingsWindow();
    m_currentIndex = index;
    m_pCurrentTemplate = GetTemplate(index);
    MoveCurrentTemplateToFront();
}

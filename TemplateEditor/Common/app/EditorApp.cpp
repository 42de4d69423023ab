#include "app/EditorApp.h"

#include <functional>
#include <vector>

#include <wx/dialog.h>
#include <wx/file.h>
#include <wx/filesys.h>
#include <wx/fs_zip.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/msgout.h>
#include <wx/stdpaths.h>
#include <wx/sysopt.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "Resources.h"
#include "app/MainFrame.h"
#include "app/Observer.h"
#include "app/PanelView.h"
#include "app/Preferences.h"
#include "app/CrashWatch.h"
#include "app/ProblemReport.h"
#include "app/RecentFiles.h"
#include "app/SettingsWindow.h"
#include "app/TemplateFileDialog.h"
#include "app/WelcomeDialog.h"
#include "midi/MIDIDeviceManager.h"
#include "model/Selection.h"
#include "model/AbbreviationDictionary.h"
#include "model/EditorTemplate.h"
#include "model/ModelServices.h"
#include "model/PlacedControl.h"

CEditorApp::CEditorApp()
{
    RegisterModelServices(this, this);
    RegisterTransferHost(this);
}

CEditorApp::~CEditorApp()
{
    UnregisterModelServices(this, this);
    UnregisterTransferHost(this);
}

int CEditorApp::GetMaxMMCDeviceNumber() { return 99; }
bool CEditorApp::HasTranspose() { return false; }
void CEditorApp::OnInitHook() {}

void CEditorApp::FillAbbreviator()
{
    AddStandardAbbreviations(m_abbreviator);
    for (int i = 0; i < m_abbreviator.GetSize(); ++i)
        AddAutoCompleteWord(m_abbreviator.GetKey(i));
}

int CEditorApp::GetViewType()
{
    return HasViewMenu() ? GetViewTypePreference() : eViewFixed;
}

void CEditorApp::AddAutoCompleteWord(const wxString& word)
{
    m_autoCompleteWords.AddAutoCompleteWord(word);
}

void CEditorApp::AddAutoCompletePhrase(const wxString& phrase)
{
    AddAutoCompleteWord(phrase);
    const std::vector<wxString> words = SplitWords(phrase);
    if (words.size() > 1)
    {
        for (const wxString& word : words)
            AddAutoCompleteWord(word);
    }
}

wxString& CEditorApp::InputDevicePreference()
{
    return Preferences().inputDevice;
}

wxString& CEditorApp::OutputDevicePreference()
{
    return Preferences().outputDevice;
}

bool CEditorApp::ShouldShowOldOSDialog()
{
    return IsPreferenceOn(Preferences().showOldOSDialog);
}

void CEditorApp::StopShowingOldOSDialog()
{
    Preferences().showOldOSDialog = 0;
}

bool CEditorApp::ShouldSendErrorsHome()
{
    return IsPreferenceOn(Preferences().sendErrorsHome);
}

int CEditorApp::ShowMessage(const wxString& text, long style)
{
    // A box asked for while a modal dialog is open (a transfer's failure, a question of the
    // bulk-dump dialog) belongs to that dialog: centred on it and kept in front of it, not of a
    // window behind it that happens to be active.
    wxWindow* parent = wxGetActiveWindow();
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog != nullptr && dialog->IsModal())
            parent = dialog;
    return wxMessageBox(text, GetAppTitle(), style | wxCENTRE, parent);
}

// --- Seams towards the main frame ----------------------------------------------------------------
// Each reaches the main frame, its panel or its settings window when they exist, else does nothing.

void CEditorApp::NotifyValueObserver()
{
    if (m_pMainFrame != nullptr && m_pMainFrame->GetValueObserver() != nullptr)
        m_pMainFrame->GetValueObserver()->Notify();
}

void CEditorApp::NotifyActionObservers()
{
    if (m_pMainFrame != nullptr)
        m_pMainFrame->NotifyActionObservers();
}

void CEditorApp::SelectControl(int index, bool select)
{
    if (m_pMainFrame != nullptr)
        m_pMainFrame->GetPanel()->SelectControl(index, select);
}

void CEditorApp::ClearControlSettings()
{
    if (CSettingsWindow* settings = m_pMainFrame != nullptr ? m_pMainFrame->GetSettingsWindow() : nullptr)
        settings->SetControl(nullptr);
}

void CEditorApp::SetPendingEdit(CPlacedControl* control)
{
    if (m_pMainFrame != nullptr)
        m_pMainFrame->SetPendingEdit(control != nullptr ? control->GetIndex() : -1);
}

bool CEditorApp::IsControlSettingsShowing(int index)
{
    CSettingsWindow* settings = m_pMainFrame != nullptr ? m_pMainFrame->GetSettingsWindow() : nullptr;
    return settings != nullptr && settings->IsShown() && settings->GetControlIndex() == index;
}

void CEditorApp::RefreshControlSettings(CPlacedControl* control)
{
    if (CSettingsWindow* settings = m_pMainFrame != nullptr ? m_pMainFrame->GetSettingsWindow() : nullptr)
        settings->RefreshPanels(control);
}

void CEditorApp::RebuildControlSettings(CPlacedControl* control, ePanelBuilder builder)
{
    if (CSettingsWindow* settings = m_pMainFrame != nullptr ? m_pMainFrame->GetSettingsWindow() : nullptr)
        settings->RebuildPanels(control, builder);
}

CPlacedControl* CEditorApp::GetFirstSelectedControl()
{
    if (m_pMainFrame == nullptr || m_pMainFrame->GetPanel() == nullptr)
        return nullptr;
    CSelection& selection = m_pMainFrame->GetPanel()->GetSelection();
    return selection.empty() ? nullptr : selection[0];
}

void CEditorApp::UpdateEditMenu(bool canUndo, bool canRedo)
{
    if (m_pMainFrame != nullptr)
        m_pMainFrame->UpdateEditMenu(canUndo, canRedo);
}

void CEditorApp::UpdateTitle()
{
    if (m_pMainFrame != nullptr)
        m_pMainFrame->UpdateTitle();
}

void CEditorApp::UpdateTemplateMenu()
{
    if (m_pMainFrame != nullptr)
        m_pMainFrame->UpdateTemplateMenu();
}

void CEditorApp::InvalidateFrame()
{
    if (m_pMainFrame != nullptr)
        m_pMainFrame->Invalidate();
}

void CEditorApp::FocusMainFrame()
{
    if (m_pMainFrame != nullptr)
        m_pMainFrame->FocusPanel();
}

void CEditorApp::ReselectCurrentTemplate()
{
    if (m_pMainFrame != nullptr)
        m_pMainFrame->RefreshCurrentTemplate();
}

void CEditorApp::HideControlSettings()
{
    if (CSettingsWindow* settings = m_pMainFrame != nullptr ? m_pMainFrame->GetSettingsWindow() : nullptr)
        settings->Show(false);
}

CEditorTemplate* CEditorApp::GetCurrentTemplate()
{
    return m_pMainFrame != nullptr ? m_pMainFrame->GetCurrentTemplate() : nullptr;
}

bool CEditorApp::IsTemplateOpen(const CEditorTemplate* editorTemplate)
{
    if (m_pMainFrame == nullptr || editorTemplate == nullptr)
        return false;
    for (int i = 0; i < m_pMainFrame->GetTemplateCount(); ++i)
        if (m_pMainFrame->GetTemplate(i) == editorTemplate)
            return true;
    return false;
}

// --- Start-up ------------------------------------------------------------------------------------

bool CEditorApp::OnInit()
{
    m_pMainFrame = nullptr;
    m_bWasActive = false;

    // The folder that holds the application: the executable's path without its last four parts.
    m_programFolder = argc > 0 ? wxString(argv[0]) : wxString();
    for (int part = 0; part < 4; ++part)
        m_programFolder = m_programFolder.BeforeLast('/');

    wxSystemOptions::SetOption("mac.window-plain-transition", 1);
    SetVendorName("Orvanta");
    SetAppName(GetAppTitle());
    // Started by the crash watch of a crashed run: only its report, no editor (and no watch, so
    // that a crash of the reporter cannot start another one).
    if (argc == 3 && wxString(argv[1]) == kCrashReporterOption)
    {
        m_bCrashReporterRun = true;
        RunCrashReporter(this, argv[2]);
        return true;
    }
    InstallCrashWatch(this);
    if (argc > 1 && wxString(argv[1]) == kCrashForTestOption)
        CrashThroughNullPointer();
    FillAbbreviator();
    // The preferences name the MIDI devices: read first, so that the MIDI start (the slowest part
    // of start-up) runs on its worker while the layouts and the font load.
    m_bBulkStreamMode = false;
    LoadPreferences(GetAppTitle());
    m_bDeviceLostNoticeShown = false;
    m_startupMIDI.Begin(Preferences().inputDevice, Preferences().outputDevice, GetDefaultMIDIPortName());

    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxFileSystem::AddHandler(new wxZipFSHandler);
    wxXmlResource::Get()->InitAllHandlers();
    wxXmlResource::Get()->Load(FindBundleResource("Common", "xrc"));
    const wxString editionLayouts = FindBundleResource(GetResourceBaseName(), "xrc");
    if (wxFile::Exists(editionLayouts))
        wxXmlResource::Get()->Load(editionLayouts);
    if (!LoadPanelFont(FindBundleResource("Font", "png")))
        return FailStartup("the pixel font (the resource \"Font.png\") is missing or unreadable");
    const CStartupMIDI::Result midi = m_startupMIDI.Finish();
    if (!midi.started)
        return FailStartup("the MIDI client could not be created");
    // From here on: the notices and the welcome dialog of start-up are modal, and the MIDI tick
    // runs while they are open.
    StartTicks();
    TellOfStartupMIDIDevices(midi.devices);
    WarnOfUnfinishedPluginScan();

    m_pMainFrame = new CMainFrame("", wxDefaultPosition, wxDefaultSize,
                                  wxCAPTION | wxCLIP_CHILDREN | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX |
                                      wxWANTS_CHARS);
    if (!m_pMainFrame->Create())
    {
        m_pMainFrame->Destroy();
        m_pMainFrame = nullptr;
        return FailStartup("the main window could not be set up");
    }
    m_pMainFrame->Centre(wxBOTH | wxCENTRE_ON_SCREEN);
    SetTopWindow(m_pMainFrame);
    AddMIDIMessageListener(m_pMainFrame);

    if (argc <= 1)
        RunStartupAction();
    else
        for (int i = 1; i < argc; ++i)
            m_pMainFrame->OpenTemplateFile(argv[i], true);

    OnInitHook();
    m_pMainFrame->Show(true);
    return true;
}

// Start-up ends without a window; the reason goes to the terminal, for whoever started it there.
// wxWidgets runs no exit sequence after a failed start-up, so what start-up took is given back
// here (the preferences file must not outlive wxWidgets).
bool CEditorApp::FailStartup(const wxString& reason)
{
    wxMessageOutputStderr().Printf("%s cannot start: %s.\n", GetAppTitle(), reason);
    ReleaseResources();
    return false;
}

void CEditorApp::RunStartupAction()
{
    wxCommandEvent none;
    switch (Preferences().startupAction)
    {
    case eStartupWelcome:
        ShowWelcomeDialog();
        break;
    case eStartupNewTemplate:
        m_pMainFrame->OnNew(none);
        break;
    case eStartupLastTemplate:
        if (GetRecentFileCount() > 0)
            m_pMainFrame->OpenTemplateFile(GetRecentFile(0), true);
        break;
    case eStartupOpenDialog:
        m_pMainFrame->OnOpen(none);
        break;
    default:
        break; // 1 and anything else: a blank window
    }
}

// Where the user finds the preferences: the application menu on a Mac, the Help menu elsewhere.
wxString CEditorApp::PreferencesMenuPath()
{
#ifdef __WXMAC__
    return GetAppTitle() + "->Preferences...";
#else
    return "Help->Preferences...";
#endif
}

// A plug-in that brought the program down during the last scan is named once; the flags reach
// the file with the next save of the preferences.
void CEditorApp::WarnOfUnfinishedPluginScan()
{
    PreferenceValues& preferences = Preferences();
    if (IsPreferenceOn(preferences.pluginsEnumeratedOK))
        return;
    ShowMessage("It appears that the plug-in \"" + preferences.lastPluginEnumerated +
                    " \" may not have loaded properly last time.  Try choosing \"" + PreferencesMenuPath() +
                    "\" to change the VST plugin location, or remove the plug-in and try again.",
                wxOK);
    preferences.pluginsEnumeratedOK = 1;
    preferences.lastPluginEnumerated = "";
}

void CEditorApp::OpenMIDIDevices()
{
    const PreferenceValues& preferences = Preferences();
    TellOfStartupMIDIDevices(
        ChooseStartupMIDIDevices(preferences.inputDevice, preferences.outputDevice, GetDefaultMIDIPortName()));
}

// A stored device is the one used before: not finding it is worth a notice, the input's before
// the output's, which is then not told.
void CEditorApp::TellOfStartupMIDIDevices(const StartupMIDIDevices& found)
{
    if (found.noDevices)
    {
        ShowMessage("Unable to find any MIDI input and/or output devices!\n\n"
                    "You may still edit templates, but will be unable to transfer them to/from the hardware.",
                    wxOK);
        return;
    }
    const PreferenceValues& preferences = Preferences();
    if (found.inputMissing)
    {
        const wxString advice =
            IsMIDIDevicePresent(preferences.inputDevice)
                ? "Perhaps it is in use by another application?  Try closing other MIDI applications\n"
                  "such as sequencers etc. and then restart this program."
                : "Please select another device by choosing 'Device->Select MIDI input/output device...'";
        ShowMessage("Unable to open the input device \"" + preferences.inputDevice +
                        "\" which you were using before.\n\n" + advice,
                    wxOK);
    }
    else if (found.outputMissing)
        ShowMessage("Unable to find the output device \"" + preferences.outputDevice +
                        "\" which you were using before.\n"
                        "Please select another device by choosing 'Device->Select MIDI input/output device...'",
                    wxOK);
}

void CEditorApp::ShowWelcomeDialog()
{
    CWelcomeDialog dialog(m_pMainFrame, CWelcomeDialog::kDialogID, wxGetTranslation("Welcome"), wxDefaultPosition,
                          wxSize(400, 300), wxCAPTION);
    dialog.ShowModal();
}

void CEditorApp::ReportProblem(const wxString& message, const wxString& attachmentPath, const wxString& kind)
{
    ::ReportProblem(message, attachmentPath, kind, m_pMainFrame);
}

void CEditorApp::ReportOutputDeviceLost()
{
    if (m_bDeviceLostNoticeShown)
        return;
    // Set before showing: a tick inside the message box must not show a second one.
    m_bDeviceLostNoticeShown = true;
    ShowMessage("The output MIDI device is no longer accessible!\n\n"
                "Please ensure the device is turned on and plugged in correctly, then restart the editor",
                wxOK);
}

void CEditorApp::ReportInputDeviceLost()
{
    if (m_bDeviceLostNoticeShown)
        return;
    m_bDeviceLostNoticeShown = true;
    ShowMessage("The input MIDI device is no longer accessible!\n\n"
                "Please ensure the device is turned on and plugged in correctly, then restart the editor",
                wxOK);
}

void CEditorApp::ForgetMainFrame(CMainFrame* frame)
{
    if (m_pMainFrame == frame)
        m_pMainFrame = nullptr;
}

// --- Periodic work -----------------------------------------------------------------------------

namespace
{
constexpr int kTickMilliseconds = 20;

// Runs the application's ticks. A timer, not the idle passes: the GUI thread waits for the next
// event in between instead of sleeping, so input is handled at once. Timers fire inside modal
// loops too, so dialogs opened from menus keep transfers and animations going.
class CTickTimer : public wxTimer
{
public:
    explicit CTickTimer(std::function<void()> tick) : m_tick(std::move(tick)) {}
    void Notify() override { m_tick(); }

private:
    std::function<void()> m_tick;
};
} // namespace

void CEditorApp::StartTicks()
{
    // wxWidgets follows every timer with an idle pass, which would ask each window for its
    // update-UI state, fifty times a second. The program handles no update-UI events (menus are
    // updated by the frame itself), so only windows that ask for them get them.
    wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
    if (!m_pTickTimer)
        m_pTickTimer = std::make_unique<CTickTimer>([this] { Tick(); });
    m_pTickTimer->Start(kTickMilliseconds);
}

void CEditorApp::StopTicks()
{
    m_pTickTimer.reset();
}

bool CEditorApp::Tick()
{
    // A tick's listener callbacks may show a message box, whose event loop can fire the timer
    // again (on some platforms): such a tick must not run another tick's work on top of it.
    if (m_bInTick)
        return false;
    m_bInTick = true;

    const bool active = IsActive();
    if (active != m_bWasActive)
    {
        if (active)
            RequestMIDIReopen();
        else
            OnBecameInactive();
        m_bWasActive = active;
    }

    if (!PollMIDI())
        ReportInputDeviceLost();
    if (m_pMainFrame != nullptr)
        m_pMainFrame->IdleTick();
    if (m_pMainFrame != nullptr)
        m_pMainFrame->RefreshIfNeeded();

    m_bInTick = false;
    return true;
}

void CEditorApp::OnBecameInactive()
{
    RequestMIDIRelease();
    CMainFrame* frame = m_pMainFrame;
    // A hidden frame (at start-up, under the welcome and the first template's settings) holds no
    // drag, and has no place on the screen to take the pointer into.
    if (frame == nullptr || frame->GetCurrentTemplate() == nullptr || !frame->IsShown())
        return;
    // Switching to another application ends a drag on the panel as a release at the pointer.
    const wxPoint point = frame->ScreenToClient(wxGetMousePosition());
    if (frame->GetPanel()->OnMouseButton(point, false, false, true, true, false))
    {
        frame->Invalidate();
        frame->UpdateEditMenuFromHistory();
    }
}

// --- Exit --------------------------------------------------------------------------------------

int CEditorApp::OnRun()
{
    return m_bCrashReporterRun ? 0 : wxApp::OnRun();
}

wxString CEditorApp::GetCrashReporterProgram()
{
    return wxStandardPaths::Get().GetExecutablePath();
}

int CEditorApp::OnExit()
{
    ReleaseResources();
    return wxApp::OnExit();
}

void CEditorApp::ReleaseResources()
{
    StopTicks();
    m_startupMIDI.Finish(); // a start-up that failed before the MIDI start was taken
    SaveAndDeletePreferences();
    if (GetMIDIState() != kMIDIStateNone)
        ShutdownMIDI();
    FreePanelFont();
}

bool CEditorApp::AskTemplateFilePath(wxString& path, bool save, const wxString& wildcard)
{
    return ShowTemplateFileDialog(path, save, wildcard);
}

wxString CEditorApp::LocateBundleResource(const wxString& name, const wxString& extension)
{
    return FindBundleResource(name, extension);
}

bool CEditorApp::ListenForMainFrame()
{
    return m_pMainFrame != nullptr && ListenForSysEx(m_pMainFrame, m_pMainFrame);
}


#include "app/EditorApp.h"

#include <wx/filesys.h>
#include <wx/fs_zip.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/sysopt.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "app/MainFrame.h"
#include "model/EditorTemplate.h"
#include "view/DevicePanel.h"

CEditorApp::CEditorApp() = default;
CEditorApp::~CEditorApp() = default;

int CEditorApp::GetMaxMMCDeviceNumber() { return 99; }
bool CEditorApp::HasTranspose() { return false; }
void CEditorApp::OnInitHook() {}

int CEditorApp::GetViewType()
{
    return HasViewMenu() ? 1 : 3; // the "ViewType" preference once preferences exist
}

bool CEditorApp::IsContinuous(CPlacedControl*)
{
    return false; // answered once placed controls exist
}

bool CEditorApp::IsButton(CPlacedControl*)
{
    return false; // answered once placed controls exist
}

int CEditorApp::ShowMessage(const wxString& text, long style)
{
    return wxMessageBox(text, GetAppTitle(), style | wxCENTRE, wxGetActiveWindow());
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
    // The crash watch joins with problem reporting.
    //@wait prefs: the abbreviator's dictionary (the auto-complete words follow it once they exist)

    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxFileSystem::AddHandler(new wxZipFSHandler);
    wxXmlResource::Get()->InitAllHandlers();
    //@wait prefs: XRC "Common" and the edition's file through FindBundleResource
    m_bBulkStreamMode = false;
    //@wait prefs: LoadPreferences
    //@wait pictures: LoadPixelFont, false ends start-up
    m_bDeviceLostNoticeShown = false;
    //@wait midi: InitMIDI, false ends start-up
    OpenMIDIDevices();
    //@wait prefs: the notice of an unfinished plug-in scan

    m_pMainFrame = new CMainFrame("", wxDefaultPosition, wxDefaultSize,
                                  wxCAPTION | wxCLIP_CHILDREN | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX |
                                      wxWANTS_CHARS);
    if (!m_pMainFrame->Create())
    {
        m_pMainFrame->Destroy();
        m_pMainFrame = nullptr;
        return false;
    }
    m_pMainFrame->Centre(wxBOTH | wxCENTRE_ON_SCREEN);
    SetTopWindow(m_pMainFrame);
    //@wait midi: AddMIDIMessageListener with the frame

    if (argc <= 1)
        RunStartupAction();
    else
        for (int i = 1; i < argc; ++i)
            m_pMainFrame->OpenTemplateFile(argv[i], true);

    OnInitHook();
    m_pMainFrame->Show(true);
    return true;
}

void CEditorApp::RunStartupAction()
{
    //@wait prefs: the "StartupAction" preference
    const int action = 0;
    wxCommandEvent none;
    switch (action)
    {
    case 0:
        ShowWelcomeDialog();
        break;
    case 2:
        m_pMainFrame->OnNew(none);
        break;
    case 3:
        //@wait prefs: the most recent file
        break;
    case 4:
        m_pMainFrame->OnOpen(none);
        break;
    default:
        break; // 1 and anything else: a blank window
    }
}

void CEditorApp::OpenMIDIDevices()
{
    //@wait midi
}

void CEditorApp::ShowWelcomeDialog()
{
    // The welcome dialog comes with the shell's dialogs; until then start-up leaves a blank window.
}

void CEditorApp::ReportProblem(const wxString&, const wxString&, const wxString&)
{
    // Problem reports come with problem reporting; until then a data error is only kept on disk.
}

void CEditorApp::ReportOutputDeviceLost()
{
    if (m_bDeviceLostNoticeShown)
        return;
    // Set before showing: an idle pass inside the message box must not show a second one.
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

// --- Idle processing ---------------------------------------------------------------------------

bool CEditorApp::ProcessIdle()
{
    // wxGTK runs idle passes inside modal loops. Those of a dialog opened from a menu keep the
    // tick going; one inside a message box that a tick itself opened (from a listener callback)
    // must not start another tick on top of it.
    if (m_bInIdlePass)
        return wxApp::ProcessIdle();
    m_bInIdlePass = true;

    const bool active = IsActive();
    if (active != m_bWasActive)
    {
        //@wait midi: RequestMIDIReopen when active
        if (!active)
            OnBecameInactive();
        m_bWasActive = active;
    }

    //@wait midi: PollMIDI, ReportInputDeviceLost when it returns false
    if (m_pMainFrame != nullptr)
        m_pMainFrame->IdleTick();
    if (m_pMainFrame != nullptr)
        m_pMainFrame->RefreshIfNeeded();

    m_bInIdlePass = false;
    wxMilliSleep(20);
    wxApp::ProcessIdle();
    return true;
}

void CEditorApp::OnBecameInactive()
{
    //@wait midi: RequestMIDIRelease
    CMainFrame* frame = m_pMainFrame;
    if (frame == nullptr || frame->GetCurrentTemplate() == nullptr)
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

int CEditorApp::OnExit()
{
    //@wait prefs: SaveAndDeletePreferences
    //@wait midi: ShutdownMIDI when the manager was started
    //@wait pictures: FreePixelFont
    return wxApp::OnExit();
}

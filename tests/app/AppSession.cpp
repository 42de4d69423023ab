/*
 * Runs start-up and exit around the one test application object. The MIDI backend, resource
 * folder, preferences folder and arguments must be in place before OnInit runs. The destructor
 * destroys the frame, idles so that its pending deletion takes place before OnExit, and then puts
 * the resource folder and MIDI backend back. The frame is asked from the application each time,
 * not kept, so CloseWindow can tell whether it went.
 */
#include "AppSession.h"

#include <wx/utils.h>

#include "Resources.h"
#include "app/MainFrame.h"
#include "midi/MIDIClient.h"
#include "midi/VirtualMIDIBackend.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"

void CAppSession::UsePrivateConfigurationFolder()
{
    // Static, so the sessions of one process share the folder and preferences saved before a
    // session are found at its start-up.
    static ScratchFolder folder;
    wxSetEnv("XDG_CONFIG_HOME", folder.GetPath());
}

const char* const CAppSession::kUnitPortName = "Trivex QX: Trivex QX MIDI";

std::shared_ptr<CVirtualMIDIBackend> CAppSession::ConnectedUnit()
{
    auto midi = std::make_shared<CVirtualMIDIBackend>();
    midi->AddSource("Trivex QX", "Trivex QX MIDI");
    midi->AddDestination("Trivex QX", "Trivex QX MIDI");
    return midi;
}

std::shared_ptr<CVirtualMIDIBackend> CAppSession::NoDevices()
{
    return std::make_shared<CVirtualMIDIBackend>();
}

CAppSession::CAppSession(const std::vector<wxString>& arguments, std::shared_ptr<CVirtualMIDIBackend> midi,
                         const wxString& resourceFolder)
    : m_midi(std::move(midi))
{
    SetMIDIBackend(m_midi);
    CTestApp& app = GetTestApp();
    app.ClearMessages();
    SetBundleResourceFolder(resourceFolder);
    UsePrivateConfigurationFolder();
    std::vector<wxString> commandLine{"TrivexVentoQXEditor"};
    commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
    // These point into the strings of commandLine, which must stay unchanged until Init has read
    // them.
    std::vector<const wxChar*> pointers;
    for (const wxString& argument : commandLine)
        pointers.push_back(argument.wc_str());
    app.argc = static_cast<int>(pointers.size());
    app.argv.Init(app.argc, pointers.data());
    m_bStarted = app.OnInit();
}

CAppSession::~CAppSession()
{
    if (Frame() != nullptr)
    {
        // Whatever the test left open goes without questions.
        GetTestApp().ClearMessages();
        Frame()->Destroy();
    }
    Idle();
    Exit();
    SetBundleResourceFolder(TE_TEST_RESOURCE_DIR);
    SetMIDIBackend(nullptr);
}

CMainFrame* CAppSession::Frame() const
{
    return GetTestApp().GetMainFrame();
}

bool CAppSession::CloseWindow()
{
    if (Frame() == nullptr)
        return false;
    Frame()->Close(false);
    Idle();
    return Frame() == nullptr;
}

void CAppSession::Idle()
{
    GetTestApp().ProcessIdle();
}

int CAppSession::Exit()
{
    // OnExit runs at most once, and not after a start-up that failed.
    if (m_bExited || !m_bStarted)
        return 0;
    m_bExited = true;
    return GetTestApp().OnExit();
}

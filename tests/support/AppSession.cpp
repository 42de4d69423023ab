#include "support/AppSession.h"

#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/textfile.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "Resources.h"
#include "app/MainFrame.h"
#include "app/Preferences.h"
#include "midi/MIDIClient.h"
#include "midi/VirtualMIDIBackend.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"

void CAppSession::UsePrivateConfigurationFolder()
{
    // A folder of each test's own: the tests of a suite run in one process as well as one by one,
    // and one test's preferences (recent files, start-up action) must not reach the next.
    static std::unique_ptr<ScratchFolder> folder;
    static const ::testing::TestInfo* owner = nullptr;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!folder || test != owner)
    {
        folder = std::make_unique<ScratchFolder>();
        owner = test;
    }
    wxSetEnv("XDG_CONFIG_HOME", folder->GetPath());
}

void CAppSession::StorePreferences(const std::vector<wxString>& lines)
{
    UsePrivateConfigurationFolder();
    const wxFileName path(GetPreferencesFilePath(GetTestApp().GetAppTitle()));
    ASSERT_TRUE(path.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) || path.DirExists());
    wxTextFile file(path.GetFullPath());
    if (file.Exists())
        ASSERT_TRUE(file.Open());
    else
        ASSERT_TRUE(file.Create());
    file.Clear();
    for (const wxString& line : lines)
        file.AddLine(line);
    ASSERT_TRUE(file.Write());
}

wxString CAppSession::ReadStoredPreference(const wxString& key)
{
    UsePrivateConfigurationFolder();
    wxFileConfig config("", "", GetPreferencesFilePath(GetTestApp().GetAppTitle()), "", wxCONFIG_USE_LOCAL_FILE);
    return config.Read(key, "<missing>");
}

// The welcome dialog of a first start would wait for a user: a session starts to a blank window
// unless the test stored a start-up action itself.
void CAppSession::StartBlankUnlessStored()
{
    const wxString path = GetPreferencesFilePath(GetTestApp().GetAppTitle());
    wxFileConfig stored("", "", path, "", wxCONFIG_USE_LOCAL_FILE);
    if (stored.HasEntry("StartupAction"))
        return;
    wxFileName(path).Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    stored.Write("StartupAction", static_cast<long>(eStartupBlankWindow));
    stored.Flush();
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

CAppSession::CAppSession(const std::vector<wxString>& arguments, std::shared_ptr<IMIDIBackend> midi,
                         const wxString& resourceFolder)
    : m_midi(std::move(midi))
{
    SetMIDIBackend(m_midi);
    CTestApp& app = GetTestApp();
    app.ClearMessages();
    SetBundleResourceFolder(resourceFolder);
    UsePrivateConfigurationFolder();
    StartBlankUnlessStored();
    std::vector<wxString> commandLine{"TrivexVentoQXEditor"};
    commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
    std::vector<const wxChar*> pointers;
    for (const wxString& argument : commandLine)
        pointers.push_back(argument.wc_str());
    app.argc = static_cast<int>(pointers.size());
    app.argv.Init(app.argc, pointers.data());
    // The layouts that start-up loads, as it finds them.
    for (const wxString& name : {wxString("Common"), app.GetResourceBaseName()})
    {
        const wxString path = FindBundleResource(name, "xrc");
        if (wxFileName::FileExists(path))
            m_layouts.push_back(path);
    }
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
    // The copies of the layouts that this start-up loaded go with it: a later test must not find
    // them, nor wxWidgets look again for a file of a folder that a test has since removed.
    for (const wxString& path : m_layouts)
        wxXmlResource::Get()->Unload(path);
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
    // The next tick comes from the timer, as in the running program; the idle pass after it
    // deletes the windows whose deletion is pending.
    if (GetTestApp().IsTicking())
    {
        EXPECT_TRUE(GetTestApp().WaitForTick()) << "no tick within five seconds";
    }
    GetTestApp().ProcessIdle();
}

int CAppSession::Exit()
{
    if (m_bExited || !m_bStarted)
        return 0;
    m_bExited = true;
    return GetTestApp().OnExit();
}

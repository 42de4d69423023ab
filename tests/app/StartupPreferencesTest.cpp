// Start-up and exit with the preferences file: the start-up actions, the notice of an unfinished
// plug-in scan, and the save at exit.
#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/textfile.h>

#include "AppSession.h"
#include "app/MainFrame.h"
#include "app/Preferences.h"
#include "app/RecentFiles.h"
#include "support/TestApp.h"

namespace
{
const char* const kTitle = "Trivex Vento QX Editor";

// Replaces the preferences file with these lines (each test process has its own, see AppSession).
void WritePreferences(const std::vector<wxString>& lines)
{
    CAppSession::UsePrivateConfigurationFolder();
    const wxFileName path(GetPreferencesFilePath(kTitle));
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

wxString ReadPreference(const wxString& key)
{
    wxFileConfig config("", "", GetPreferencesFilePath(kTitle), "", wxCONFIG_USE_LOCAL_FILE);
    return config.Read(key, "<missing>");
}

wxString MissingFile(const wxString& name)
{
    return wxFileName(wxFileName::GetTempDir(), "te-missing-" + name).GetFullPath();
}
} // namespace

TEST(StartupPreferences, ExitSavesThePreferences)
{
    WritePreferences({"StartupAction=1", "ViewType=2"});
    {
        CAppSession session;
        ASSERT_TRUE(session.Started());
        Preferences().inputDevice = "Unit: Port 1";
        ASSERT_TRUE(session.CloseWindow());
        session.Exit();
    }
    EXPECT_EQ(ReadPreference("StartupAction"), "1");
    EXPECT_EQ(ReadPreference("ViewType"), "2");
    EXPECT_EQ(ReadPreference("InputDevice"), "Unit: Port 1");
    EXPECT_EQ(ReadPreference("ShowOldOSDialog"), "1"); // a key the file lacked is written with its default
}

TEST(StartupPreferences, ActionsThatOpenNothing)
{
    // 3 with an empty recent-file list, 1, and values that are no action.
    for (const char* action : {"3", "1", "5", "-1"})
    {
        WritePreferences({wxString("StartupAction=") + action});
        CAppSession session;
        ASSERT_TRUE(session.Started()) << action;
        EXPECT_TRUE(GetTestApp().GetMessages().empty()) << action;
        EXPECT_EQ(session.Frame()->GetTemplateCount(), 0) << action;
        EXPECT_TRUE(session.Frame()->IsShown()) << action;
    }
}

TEST(StartupPreferences, LastTemplateThatIsGoneIsReportedAndForgotten)
{
    const wxString gone = MissingFile("last.syx");
    WritePreferences({"StartupAction=3", "RecentFile0=" + gone, "RecentFile1=/tmp/other.syx"});
    CAppSession session;
    ASSERT_TRUE(session.Started());
    const auto& messages = GetTestApp().GetMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Cannot find file: " + gone + "\n\nIt may have been moved or deleted.");
    ASSERT_EQ(GetRecentFileCount(), 1);
    EXPECT_EQ(GetRecentFile(0), "/tmp/other.syx");
}

TEST(StartupPreferences, FilesOnTheCommandLineSuppressTheStartupAction)
{
    const wxString gone = MissingFile("last.syx");
    const wxString named = MissingFile("named.syx");
    WritePreferences({"StartupAction=3", "RecentFile0=" + gone});
    CAppSession session({named});
    ASSERT_TRUE(session.Started());
    const auto& messages = GetTestApp().GetMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.StartsWith("Cannot find file: " + named));
}

TEST(StartupPreferences, AnUnfinishedPluginScanIsNamedOnce)
{
    WritePreferences({"StartupAction=1", "PluginsEnumeratedOK=0", "LastPluginEnumerated=/plugins/Crashy.vst"});
    {
        CAppSession session;
        ASSERT_TRUE(session.Started());
        const auto& messages = GetTestApp().GetMessages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text,
                  "It appears that the plug-in \"/plugins/Crashy.vst \" may not have loaded properly last time.  "
                  "Try choosing \"Trivex Vento QX Editor->Preferences...\" to change the VST plugin location, "
                  "or remove the plug-in and try again.");
        EXPECT_EQ(messages[0].style, wxOK);
    }
    EXPECT_EQ(ReadPreference("PluginsEnumeratedOK"), "1");
    EXPECT_EQ(ReadPreference("LastPluginEnumerated"), "");

    CAppSession next;
    ASSERT_TRUE(next.Started());
    EXPECT_TRUE(GetTestApp().GetMessages().empty());
}

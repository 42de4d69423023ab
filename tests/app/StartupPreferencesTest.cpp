// Start-up and exit with the preferences file: the start-up actions, the notice of an unfinished
// plug-in scan, and the save at exit.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <wx/filename.h>
#include <wx/menu.h>

#include "support/AppSession.h"
#include "app/MainFrame.h"
#include "app/Preferences.h"
#include "app/RecentFiles.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"

namespace
{
// Only builds a path in the temporary folder and creates nothing there; the tests count on no file
// having that name.
wxString MissingFile(const wxString& name)
{
    return wxFileName(wxFileName::GetTempDir(), "te-missing-" + name).GetFullPath();
}
} // namespace

TEST(StartupPreferences, ExitSavesThePreferences)
{
    // The file has to be written before the session is constructed, because start-up runs in the
    // constructor and reads it.
    CAppSession::StorePreferences({"StartupAction=1", "ViewType=2"});
    {
        CAppSession session;
        ASSERT_TRUE(session.Started());
        // Changed in memory only, so the new value can reach the file by no other way than the
        // save at exit.
        Preferences().inputDevice = "Unit: Port 1";
        ASSERT_TRUE(session.CloseWindow());
        session.Exit();
    }
    // Read after the session's scope has ended, when nothing can write the file any more.
    EXPECT_EQ(CAppSession::ReadStoredPreference("StartupAction"), "1");
    EXPECT_EQ(CAppSession::ReadStoredPreference("ViewType"), "2");
    EXPECT_EQ(CAppSession::ReadStoredPreference("InputDevice"), "Unit: Port 1");
    EXPECT_EQ(CAppSession::ReadStoredPreference("ShowOldOSDialog"), "1"); // a key the file lacked is written with its default
}

TEST(StartupPreferences, ActionsThatOpenNothing)
{
    // 3 with an empty recent-file list, 1, and values that are no action.
    for (const char* action : {"3", "1", "5", "-1"})
    {
        // Each pass stores its own action and starts a new session, so one action cannot influence
        // the next. The wxString is needed because two plain character pointers cannot be added.
        CAppSession::StorePreferences({wxString("StartupAction=") + action});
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
    // Action 3 opens the newest recent file, which is RecentFile0. That one is missing, so it is
    // reported and removed, and the entry from RecentFile1 moves up to index 0. The single message
    // shows that start-up does not go on to try the next entry.
    CAppSession::StorePreferences({"StartupAction=3", "RecentFile0=" + gone, "RecentFile1=/tmp/other.syx"});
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
    CAppSession::StorePreferences({"StartupAction=3", "RecentFile0=" + gone});
    CAppSession session({named});
    ASSERT_TRUE(session.Started());
    const auto& messages = GetTestApp().GetMessages();
    // With both files missing, each attempt to open one would leave a message. One message, naming
    // the argument, proves that the recent file was not tried.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.StartsWith("Cannot find file: " + named));
}

// Names on the command line that cannot be template files (a pipe nobody writes to, a device
// that never ends) are refused at once, each named, and start-up goes on.
TEST(StartupPreferences, CommandLineNamesThatAreNoFilesAreRefusedAndStartUpGoesOn)
{
    ScratchFolder folder;
    // Opening a pipe for reading normally waits for a writer, so the kind of file must be found
    // out before it is opened, or start-up would hang here.
    ASSERT_EQ(mkfifo((folder / "pipe.syx").c_str(), 0644), 0);
    const wxString pipe = wxString::FromUTF8((folder / "pipe.syx").c_str());
    CAppSession::StorePreferences({"StartupAction=1"});
    // The folder is declared before the session and so outlives it; the pipe exists for as long as
    // the application runs.
    CAppSession session({pipe, "/dev/zero"});
    ASSERT_TRUE(session.Started());
    const auto& messages = GetTestApp().GetMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "Unable to open \"" + pipe + "\": it is a pipe, not a file.");
    EXPECT_EQ(messages[1].text, "Unable to open \"/dev/zero\": it is a device, not a file.");
    EXPECT_EQ(session.Frame()->GetTemplateCount(), 0);
}

TEST(StartupPreferences, AnUnfinishedPluginScanIsNamedOnce)
{
    // The flag at 0 together with a stored name stands for a scan that stopped at that plug-in.
    CAppSession::StorePreferences({"StartupAction=1", "PluginsEnumeratedOK=0", "LastPluginEnumerated=/plugins/Crashy.vst"});
    {
        CAppSession session;
        ASSERT_TRUE(session.Started());
        const auto& messages = GetTestApp().GetMessages();
        ASSERT_EQ(messages.size(), 1u);
        // The blank before the closing quote belongs to the expected text.
        EXPECT_EQ(messages[0].text,
                  "It appears that the plug-in \"/plugins/Crashy.vst \" may not have loaded properly last time.  "
                  "Try choosing \"Help->Preferences...\" to change the VST plugin location, "
                  "or remove the plug-in and try again.");
        EXPECT_EQ(messages[0].style, wxOK);
        // The menu and the item it names are there, spelled as the notice spells them.
        wxMenuBar* menuBar = session.Frame()->GetMenuBar();
        // FindMenu returns wxNOT_FOUND, a negative number, when there is no such menu. The
        // assertion must come before the cast, which would turn it into a huge index.
        const int help = menuBar->FindMenu("Help");
        ASSERT_NE(help, wxNOT_FOUND);
        const int preferences = menuBar->GetMenu(static_cast<size_t>(help))->FindItem("Preferences...");
        ASSERT_NE(preferences, wxNOT_FOUND);
        EXPECT_EQ(preferences, wxID_PREFERENCES);
    }
    // The flag is back at 1 and the name is cleared, which is why the second start below has
    // nothing to report.
    EXPECT_EQ(CAppSession::ReadStoredPreference("PluginsEnumeratedOK"), "1");
    EXPECT_EQ(CAppSession::ReadStoredPreference("LastPluginEnumerated"), "");

    CAppSession next;
    ASSERT_TRUE(next.Started());
    EXPECT_TRUE(GetTestApp().GetMessages().empty());
}

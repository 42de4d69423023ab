/*
 * Checks how the preferences are loaded, held and saved, using a real configuration file in a
 * scratch home. The fixture redirects the environment before each test, so that neither the user's
 * own file nor that of another test is read. LoadPreferences fills the values that Preferences()
 * hands out by reference, the tests change them in place, and a save writes them to the file. The
 * values and the recent files outlive the closing of the preferences, so the test that reloads
 * blanks them first.
 */
#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "app/Preferences.h"
#include "app/RecentFiles.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{
// Every test gets its own home and configuration folder, and leaves the preferences closed.
class PreferencesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxSetEnv("HOME", m_home.GetPath());
        wxSetEnv("XDG_CONFIG_HOME", m_home / ".config");
        // A VST_PATH from the user's own environment would replace the .vst folder in the home
        // that the first-run test expects.
        wxUnsetEnv("VST_PATH");
    }
    // The scratch folder is a member and is removed only after this, so the last save still has a
    // place to go.
    void TearDown() override { SaveAndDeletePreferences(); }

    wxString Title() const { return wxGetApp().GetAppTitle(); }
    wxString ExpectedFile() const
    {
        return m_home.GetPath() + "/.config/" + Title() + "/" + Title() + ".conf";
    }

    ScratchFolder m_home;
};

struct StoredKey
{
    const char* key;
    wxString value;
};
} // namespace

TEST_F(PreferencesTest, FirstRunTakesEveryDefaultAndSaveWritesAllKeys)
{
    ASSERT_TRUE(LoadPreferences(Title()));
    const PreferenceValues& values = Preferences();
    EXPECT_EQ(values.startupAction, eStartupWelcome);
    EXPECT_EQ(values.viewType, eViewName);
    for (int flag : {values.releaseDriver, values.useExpandPanes, values.showOldOSDialog,
                     values.sendErrorsHome, values.showCtrlToolTips, values.abbreviateNames,
                     values.pluginsEnumeratedOK, values.shouldUseAutoComplete})
        EXPECT_EQ(flag, 1);
    EXPECT_EQ(values.vstDir, m_home / ".vst");
    EXPECT_EQ(GetRecentFileCount(), 0);

    EXPECT_EQ(GetPreferencesFilePath(Title()), ExpectedFile());
    // Loading alone writes nothing; the file appears with the first save.
    EXPECT_FALSE(wxFileName::FileExists(ExpectedFile()));
    SavePreferences(); // the folder does not exist yet: the save creates it
    ASSERT_TRUE(wxFileName::FileExists(ExpectedFile()));

    const std::vector<StoredKey> expected = {
        {"StartupAction", "0"},    {"ViewType", "1"},          {"ReleaseDriver", "1"},
        {"UseExpandPanes", "1"},   {"ShowOldOSDialog", "1"},   {"SendErrorsHome", "1"},
        {"ShowCtrlToolTips", "1"}, {"AbbreviateNames", "1"},   {"InputDevice", ""},
        {"OutputDevice", ""},      {"RecentFile0", ""},        {"RecentFile1", ""},
        {"RecentFile2", ""},       {"RecentFile3", ""},        {"RecentFile4", ""},
        {"RecentFile5", ""},       {"RecentFile6", ""},        {"RecentFile7", ""},
        {"VSTDir", m_home / ".vst"}, {"LastPluginEnumerated", ""}, {"PluginsEnumeratedOK", "1"},
        {"ShouldUseAutoComplete", "1"},
    };
    // Opened apart from the application's own loading code, so the check sees what is really in
    // the file. The count must match the table of 22 keys: a new preference needs a row there.
    wxFileConfig file(wxString(), wxString(), ExpectedFile(), wxString(), wxCONFIG_USE_LOCAL_FILE);
    EXPECT_EQ(file.GetNumberOfEntries(), expected.size());
    for (const StoredKey& stored : expected)
    {
        wxString value;
        // Read gives false for a missing key, which tells it from a key stored with an empty
        // value.
        EXPECT_TRUE(file.Read(stored.key, &value)) << stored.key;
        EXPECT_EQ(value, stored.value) << stored.key;
    }
}

TEST_F(PreferencesTest, ValuesSurviveSaveAndLoadAsStored)
{
    ASSERT_TRUE(LoadPreferences(Title()));
    PreferenceValues& values = Preferences();
    values.startupAction = eStartupLastTemplate;
    values.showOldOSDialog = 0;
    values.abbreviateNames = 2; // not a flag value: off for every reader, but kept as it is
    values.inputDevice = "Trivex QX: Port 1";
    values.vstDir = "$HOME/plug-ins"; // never expanded
    values.lastPluginEnumerated = "/opt/vst/Synth ${NAME}.vst";
    values.pluginsEnumeratedOK = 0;
    AddRecentFile("/music/b.syx");
    AddRecentFile("/music/a.syx");
    SaveAndDeletePreferences();

    // Without this the old values would still be in memory, and the checks would pass even if the
    // load read nothing.
    Preferences() = PreferenceValues();
    ClearRecentFiles();
    ASSERT_TRUE(LoadPreferences(Title()));
    EXPECT_EQ(values.startupAction, eStartupLastTemplate);
    EXPECT_EQ(values.showOldOSDialog, 0);
    EXPECT_EQ(values.abbreviateNames, 2);
    EXPECT_FALSE(IsPreferenceOn(values.abbreviateNames));
    EXPECT_EQ(values.inputDevice, "Trivex QX: Port 1");
    EXPECT_EQ(values.outputDevice, "");
    EXPECT_EQ(values.vstDir, "$HOME/plug-ins");
    EXPECT_EQ(values.lastPluginEnumerated, "/opt/vst/Synth ${NAME}.vst");
    EXPECT_EQ(values.pluginsEnumeratedOK, 0);
    ASSERT_EQ(GetRecentFileCount(), 2);
    // The file added last comes first.
    EXPECT_EQ(GetRecentFile(0), "/music/a.syx");
    EXPECT_EQ(GetRecentFile(1), "/music/b.syx");
}

TEST_F(PreferencesTest, SaveBeforeLoadWritesNothing)
{
    SavePreferences();
    SaveAndDeletePreferences();
    EXPECT_FALSE(wxFileName::DirExists(m_home / ".config"));
}

TEST_F(PreferencesTest, FlagsCountOnlyWhenExactlyOne)
{
    EXPECT_TRUE(IsPreferenceOn(1));
    // A non-zero value is not enough: 2, -1 and 255 all count as off.
    for (int value : {0, 2, -1, 255})
        EXPECT_FALSE(IsPreferenceOn(value)) << value;
}

TEST_F(PreferencesTest, ViewTypeIsFixedWithoutViewMenu)
{
    ASSERT_TRUE(LoadPreferences(Title()));
    for (int stored : {eViewInfo, eViewName, eViewMIDIChannel})
    {
        Preferences().viewType = stored;
        // The stored type is handed back as it is, while the application keeps to the fixed view.
        EXPECT_EQ(GetViewTypePreference(), stored);
        EXPECT_EQ(wxGetApp().GetViewType(), eViewFixed);
    }
}

TEST_F(PreferencesTest, DefaultVSTFolderComesFromVSTPathElseHome)
{
    wxString cwd = wxGetCwd();
    struct Case
    {
        const char* vstPath; // nullptr: not set
        wxString expected;
    };
    // The first non-empty entry wins and loses its trailing slash, so "::/opt/vst/" gives
    // /opt/vst. An empty variable counts as unset, a relative entry is resolved against the
    // working folder, and ~ stands for the home.
    const Case cases[] = {
        {nullptr, m_home / ".vst"},
        {"", m_home / ".vst"},
        {"/opt/vst:/usr/lib/vst", "/opt/vst"},
        {"::/opt/vst/", "/opt/vst"},
        {"plugins/../vst:/usr/lib/vst", cwd + "/vst"},
        {"~/my vst", m_home / "my vst"},
    };
    for (const Case& c : cases)
    {
        if (c.vstPath)
            wxSetEnv("VST_PATH", c.vstPath);
        else
            wxUnsetEnv("VST_PATH");
        EXPECT_EQ(GetDefaultVSTFolder(), c.expected) << (c.vstPath ? c.vstPath : "(unset)");
    }
}

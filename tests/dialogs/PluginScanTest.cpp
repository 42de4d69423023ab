// The plug-in scan: which files of a plug-in folder are examined and listed, what each plug-in
// is asked and in which order, what is recorded of it, the preferences file written before each
// plug-in is opened (what start-up reads after a crash), and the host's answers to a plug-in.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PluginTestSupport.h"
#include "app/EditorApp.h"
#include "dialogs/PluginBundle.h"
#include "dialogs/PluginHost.h"
#include "dialogs/PluginHostCallback.h"
#include "dialogs/VSTPluginExaminer.h"
#include "support/AppSession.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{

// Records what the scan announces, and the preferences file as it stands at each announcement.
class RecordingHost : public IPluginHost
{
public:
    void ExaminingPlugin(const wxString& path) override
    {
        announced.push_back(path);
        markersWhenAnnounced.push_back(ReadScanMarkersFromFile());
        if (path == throwFor)
            throw std::runtime_error("host failure");
    }
    void PluginExamined(const CPluginData& plugin) override { examined.push_back(plugin.fileName); }

    std::vector<wxString> announced;
    std::vector<ScanMarkers> markersWhenAnnounced;
    std::vector<wxString> examined;
    wxString throwFor;
};

std::vector<wxString> FileNames(const std::vector<CPluginData>& plugins)
{
    std::vector<wxString> names;
    for (const CPluginData& plugin : plugins)
        names.push_back(plugin.fileName);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<wxString> Sorted(std::vector<wxString> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

class PluginScan : public ::testing::Test
{
protected:
    void SetUp() override { LoadPluginPreferences(m_plugins.Path()); }

    PluginFolder m_plugins;
    CVSTPluginExaminer m_examiner;
    RecordingHost m_host;
};

TEST_F(PluginScan, ListsThePluginsOfTheFolderAndItsSubFoldersAndSkipsTheRest)
{
    m_examiner.Examine(m_plugins.Path(), &m_host);

    EXPECT_EQ(FileNames(m_examiner.GetPlugins()), (std::vector<wxString>{"FakeSynth", "Silent"}));
    // Every file named as a plug-in library is announced, loadable or not; nothing else is.
    EXPECT_EQ(Sorted(m_host.announced),
              Sorted({m_plugins.PathOf("Sub/FakeSynth.so"), m_plugins.PathOf("Silent.so"),
                      m_plugins.PathOf("OldPlugin.so"), m_plugins.PathOf("NoEntry.so"),
                      m_plugins.PathOf("Bar.so")}));
    EXPECT_EQ(Sorted(m_host.examined), (std::vector<wxString>{"FakeSynth", "Silent"}));
}

// Plug-ins with broken records or texts among the others: the scan comes through each, lists the
// ones it could read and is marked finished.
TEST_F(PluginScan, TheScanSurvivesPluginsWithBrokenRecordsAndTexts)
{
    m_plugins.AddOddPlugins();
    m_examiner.Examine(m_plugins.Path(), &m_host);
    const std::vector<wxString> listed = {"FakeSynth", "Overlong", "Silent", "Unterminated"};
    EXPECT_EQ(FileNames(m_examiner.GetPlugins()), listed);
    EXPECT_EQ(Sorted(m_host.examined), listed);
    EXPECT_EQ(m_host.announced.size(), 9u);
    EXPECT_EQ(ReadScanMarkersFromFile().enumeratedOK, 1);
}

TEST_F(PluginScan, WritesThePluginAboutToBeOpenedToThePreferencesFileFirst)
{
    m_examiner.Examine(m_plugins.Path(), &m_host);

    ASSERT_EQ(m_host.announced.size(), 5u);
    for (std::size_t i = 0; i < m_host.announced.size(); ++i)
    {
        EXPECT_EQ(m_host.markersWhenAnnounced[i].lastPlugin, m_host.announced[i]);
        EXPECT_EQ(m_host.markersWhenAnnounced[i].enumeratedOK, 0) << m_host.announced[i];
    }
    // A scan that ends marks itself finished, naming the last path it examined.
    const ScanMarkers after = ReadScanMarkersFromFile();
    EXPECT_EQ(after.enumeratedOK, 1);
    EXPECT_EQ(after.lastPlugin, m_host.announced.back());
    EXPECT_EQ(Preferences().pluginsEnumeratedOK, 1);
}

TEST_F(PluginScan, APluginThatBringsTheProgramDownIsNamedAtTheNextStart)
{
    // The program dies inside the synth: what the file holds then is what the next start reads.
    std::string fileWhenKilled;
    struct KillingHost : RecordingHost
    {
        wxString synthPath;
        std::string* file;
        void ExaminingPlugin(const wxString& path) override
        {
            if (path != synthPath)
                return;
            const std::filesystem::path preferences(GetPreferencesFilePath(kPluginTestTitle).utf8_string());
            std::ifstream in(preferences);
            file->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    } host;
    host.synthPath = m_plugins.PathOf("Sub/FakeSynth.so");
    host.file = &fileWhenKilled;
    m_examiner.Examine(m_plugins.Path(), &host);
    ASSERT_FALSE(fileWhenKilled.empty());

    {
        std::ofstream out(GetPreferencesFilePath(kPluginTestTitle).utf8_string(), std::ios::trunc);
        out << fileWhenKilled;
    }
    ASSERT_TRUE(LoadPreferences(kPluginTestTitle));
    EXPECT_FALSE(IsPreferenceOn(Preferences().pluginsEnumeratedOK));
    EXPECT_EQ(Preferences().lastPluginEnumerated, host.synthPath);
}

TEST_F(PluginScan, AFolderThatCannotBeOpenedGivesNoPluginsAndStillSavesTheMarkers)
{
    m_examiner.Examine(m_plugins.Path() + "/missing", &m_host);
    EXPECT_TRUE(m_examiner.GetPlugins().empty());
    EXPECT_TRUE(m_host.announced.empty());
    EXPECT_EQ(ReadScanMarkersFromFile().enumeratedOK, 1);

    // A second scan starts from an empty list.
    m_examiner.Examine(m_plugins.Path(), &m_host);
    m_examiner.Examine(m_plugins.Path() + "/Sub", &m_host);
    EXPECT_EQ(FileNames(m_examiner.GetPlugins()), (std::vector<wxString>{"FakeSynth"}));
}

TEST_F(PluginScan, AFolderLinkThatLoopsBackIsFollowedOnce)
{
    std::filesystem::create_directory_symlink(m_plugins.Folder().Path(), m_plugins.Folder() / "Sub/Back");
    m_examiner.Examine(m_plugins.Path(), &m_host);
    EXPECT_EQ(FileNames(m_examiner.GetPlugins()), (std::vector<wxString>{"FakeSynth", "Silent"}));
}

TEST_F(PluginScan, WhatOnePluginThrowsEndsOnlyItsOwnExamination)
{
    m_host.throwFor = m_plugins.PathOf("Silent.so");
    m_examiner.Examine(m_plugins.Path(), &m_host);
    EXPECT_EQ(FileNames(m_examiner.GetPlugins()), (std::vector<wxString>{"FakeSynth"}));
    EXPECT_EQ(m_host.announced.size(), 5u);
}

TEST_F(PluginScan, RecordsThePluginsNamesAndItsNamedParametersWithTheirOwnIndexes)
{
    m_examiner.ExaminePlugin(m_plugins.PathOf("Sub/FakeSynth.so"));
    ASSERT_EQ(m_examiner.GetPlugins().size(), 1u);
    const CPluginData& synth = m_examiner.GetPlugins()[0];
    EXPECT_EQ(synth.fileName, "FakeSynth");
    EXPECT_EQ(synth.folder, m_plugins.PathOf("Sub"));
    // Kept as the plug-in gives them; the list trims them for showing.
    EXPECT_EQ(synth.vendorName, "Fake Audio   ");
    EXPECT_EQ(synth.effectName, "  Fake Synth");

    // 100 parameters, of which 3 and 7 have no name.
    ASSERT_EQ(synth.params.size(), 98u);
    EXPECT_EQ(synth.params[2].index, 2);
    EXPECT_EQ(synth.params[3].index, 4);
    EXPECT_EQ(synth.params[3].name, "Filter Cutoff 4");
    EXPECT_EQ(synth.params[97].index, 99);
    CEditorApp& app = wxGetApp();
    for (const CPluginData::Param& param : synth.params)
    {
        EXPECT_LE(param.shortName.length(), 8u) << param.name;
        EXPECT_FALSE(param.shortName.empty()) << param.name;
        EXPECT_EQ(param.shortName,
                  app.GetAbbreviator().Abbreviate(param.name, app.GetMaxControlNameLength(), eAbbreviateCamelCase));
    }
    // A 50-character name keeps its first 32 characters.
    EXPECT_EQ(synth.params[4].index, 5);
    EXPECT_EQ(synth.params[4].name, "Oscillator Two Fine Tuning Amoun");
}

TEST_F(PluginScan, AsksThePluginInTheOrderOfTheInterfaceAndClosesIt)
{
    m_examiner.ExaminePlugin(m_plugins.PathOf("Sub/FakeSynth.so"));
    const FakePluginLog* log = RecordedRequests(m_plugins.PathOf("Sub/FakeSynth.so"));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->hostVersionAtEntry, 2300);

    struct Expected
    {
        std::int32_t opcode, index;
        std::intptr_t value;
        float number;
        bool pointer;
    };
    std::vector<Expected> expected = {
        {58, 0, 0, 0.0f, false},  {0, 0, 0, 0.0f, false},
        // The synth asks for the sample rate while it is opened: the host sets it.
        {10, 0, 0, 44100.0f, false}, {43, 0, 512, 44100.0f, false},
        {32, 0, 1, 0.0f, false}, {32, 1, 1, 0.0f, false}, {12, 0, 1, 0.0f, false},
        {47, 0, 0, 0.0f, true},  {45, 0, 0, 0.0f, true},
    };
    for (int i = 0; i < 100; ++i)
        expected.push_back({8, i, 0, 0.0f, true});
    expected.push_back({12, 0, 0, 0.0f, false});
    expected.push_back({1, 0, 0, 0.0f, false});

    ASSERT_EQ(log->count, static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const FakePluginRequest& request = log->requests[i];
        EXPECT_EQ(request.opcode, expected[i].opcode) << "request " << i;
        EXPECT_EQ(request.index, expected[i].index) << "request " << i;
        EXPECT_EQ(request.value, expected[i].value) << "request " << i;
        EXPECT_EQ(request.number, expected[i].number) << "request " << i;
        EXPECT_EQ(request.hadPointer, expected[i].pointer) << "request " << i;
    }
}

TEST_F(PluginScan, APluginWithoutAnEffectNameIsListedUnderItsFileName)
{
    m_examiner.ExaminePlugin(m_plugins.PathOf("Silent.so"));
    ASSERT_EQ(m_examiner.GetPlugins().size(), 1u);
    EXPECT_EQ(m_examiner.GetPlugins()[0].effectName, "Silent");
    EXPECT_EQ(m_examiner.GetPlugins()[0].vendorName, "Quiet Works");
    EXPECT_TRUE(m_examiner.GetPlugins()[0].params.empty());
}

// Texts longer than the buffer the host hands over, or filling it without an end, are cut where
// the host reads them: the scan goes on with what a plug-in of proper texts would give.
TEST_F(PluginScan, TextsLongerThanTheBufferOrWithoutAnEndAreCut)
{
    const auto overlong = [](char letter, std::size_t length) {
        wxString text(letter, 1);
        for (std::size_t i = 1; i < length; ++i)
            text += static_cast<char>('a' + (i - 1) % 26);
        return text;
    };
    const struct
    {
        const char* file;
        std::function<wxString(char, std::size_t)> text;
    } cases[] = {
        {"Overlong.so", overlong},
        {"Unterminated.so", [](char letter, std::size_t length) { return wxString(letter, length); }},
    };
    m_plugins.AddOddPlugins();
    for (const auto& c : cases)
    {
        CVSTPluginExaminer examiner;
        examiner.ExaminePlugin(m_plugins.PathOf(c.file));
        ASSERT_EQ(examiner.GetPlugins().size(), 1u) << c.file;
        const CPluginData& plugin = examiner.GetPlugins()[0];
        EXPECT_EQ(plugin.vendorName, c.text('V', 512)) << c.file;
        EXPECT_EQ(plugin.effectName, c.text('E', 512)) << c.file;
        ASSERT_EQ(plugin.params.size(), 3u) << c.file;
        for (int index = 0; index < 3; ++index)
        {
            EXPECT_EQ(plugin.params[static_cast<std::size_t>(index)].name, c.text(static_cast<char>('P' + index), 32));
            EXPECT_LE(plugin.params[static_cast<std::size_t>(index)].shortName.length(), 8u);
        }
    }
}

TEST_F(PluginScan, AVST1PluginIsAskedItsVersionClosedAndSkipped)
{
    m_examiner.ExaminePlugin(m_plugins.PathOf("OldPlugin.so"));
    EXPECT_TRUE(m_examiner.GetPlugins().empty());
    const FakePluginLog* log = RecordedRequests(m_plugins.PathOf("OldPlugin.so"));
    ASSERT_NE(log, nullptr);
    ASSERT_EQ(log->count, 2);
    EXPECT_EQ(log->requests[0].opcode, 58);
    EXPECT_EQ(log->requests[1].opcode, 1);
}

TEST_F(PluginScan, FilesThatAreNoPluginsAreSkippedAndUnloaded)
{
    m_plugins.AddOddPlugins();
    for (const char* name : {"NoEntry.so", "BadMagic.so", "NullEffect.so", "Bar.so", "Sub", "readme.txt", "missing.so"})
    {
        m_examiner.ExaminePlugin(m_plugins.PathOf(name));
        EXPECT_TRUE(m_examiner.GetPlugins().empty()) << name;
        EXPECT_EQ(RecordedRequests(m_plugins.PathOf(name)), nullptr) << name << " stayed loaded";
        EXPECT_EQ(Preferences().lastPluginEnumerated, m_plugins.PathOf(name));
    }
    // A library without an entry point loads, but nothing in it (nor the program's own main)
    // counts as one.
    PluginBundle library = LoadPluginBundle(m_plugins.PathOf("NoEntry.so"));
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(FindPluginEntryPoint(library), nullptr);
    EXPECT_EQ(GetPluginEntryPoint(library, "FakePluginLogOf") != nullptr, true);
    UnloadPluginBundle(library);
    EXPECT_EQ(LoadPluginBundle(m_plugins.PathOf("Bar.so")), nullptr);
}

// A plug-in that really crashes while it is examined brings the scan's process down: the scan
// runs in a child process, as the editor would, and the next start names the plug-in.
TEST(PluginScanCrash, APluginThatCrashesTheScanIsNamedAtTheNextStart)
{
    PluginFolder plugins;
    plugins.Copy(TE_FAKE_PLUGIN_CRASH, "Crasher.so");
    const wxString crasher = plugins.PathOf("Crasher.so");
    CAppSession::StorePreferences({"StartupAction=1", "VSTDir=" + plugins.Path()});

    const pid_t child = fork();
    if (child == 0)
    {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        LoadPreferences(GetTestApp().GetAppTitle());
        CVSTPluginExaminer examiner;
        examiner.Examine(Preferences().vstDir, nullptr);
        _exit(99); // the scan came through
    }
    ASSERT_GT(child, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "the scan neither ended nor crashed";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Killed by the fault (under the address sanitizer: its report, then a failing exit).
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 99))
        << "status " << status;
    EXPECT_EQ(CAppSession::ReadStoredPreference("PluginsEnumeratedOK"), "0");
    EXPECT_EQ(CAppSession::ReadStoredPreference("LastPluginEnumerated"), crasher);

    CAppSession next;
    ASSERT_TRUE(next.Started());
    const auto& messages = GetTestApp().GetMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.StartsWith("It appears that the plug-in \"" + crasher +
                                            " \" may not have loaded properly last time."))
        << messages[0].text;
}

TEST(PluginFileName, OnlySharedLibrariesAreTakenForPlugins)
{
    EXPECT_TRUE(IsPluginFileName("/plugins/Foo.so"));
    EXPECT_TRUE(IsPluginFileName("/plug.ins/.hidden.so"));
    EXPECT_FALSE(IsPluginFileName("/plugins/Foo.so.1"));
    EXPECT_FALSE(IsPluginFileName("/plugins/Foo.vst"));
    EXPECT_FALSE(IsPluginFileName("/plugins.so/readme"));
}

// An effect whose dispatcher records the host's requests.
std::vector<FakePluginRequest> s_effectRequests;
std::intptr_t RecordingDispatcher(PluginEffect*, std::int32_t opcode, std::int32_t index, std::intptr_t value,
                                  void* pointer, float number)
{
    s_effectRequests.push_back({opcode, index, value, number, pointer != nullptr});
    return 77;
}

TEST(PluginHostCallback, AnswersItsVersionAndSetsTheSampleRateAndBlockSizeWhenAsked)
{
    s_effectRequests.clear();
    PluginEffect effect{};
    effect.magic = kPluginEffectMagic;
    effect.dispatcher = RecordingDispatcher;

    EXPECT_EQ(PluginHostCallback(&effect, 1, 0, 0, nullptr, 0.0f), 2300);
    EXPECT_EQ(PluginHostCallback(&effect, 16, 0, 0, nullptr, 0.0f), 0);
    EXPECT_EQ(PluginHostCallback(&effect, 17, 0, 0, nullptr, 0.0f), 0);
    EXPECT_EQ(PluginHostCallback(&effect, 42, 3, 9, nullptr, 1.0f), 0);
    ASSERT_EQ(s_effectRequests.size(), 2u);
    EXPECT_EQ(s_effectRequests[0].opcode, 10);
    EXPECT_EQ(s_effectRequests[0].number, 44100.0f);
    EXPECT_EQ(s_effectRequests[1].opcode, 11);
    EXPECT_EQ(s_effectRequests[1].value, 512);

    // Asked before the effect exists.
    EXPECT_EQ(PluginHostCallback(nullptr, 16, 0, 0, nullptr, 0.0f), 0);
    EXPECT_EQ(PluginHostCallback(nullptr, 17, 0, 0, nullptr, 0.0f), 0);
    EXPECT_EQ(PluginHostCallback(nullptr, 1, 0, 0, nullptr, 0.0f), 2300);
    EXPECT_EQ(s_effectRequests.size(), 2u);
}

} // namespace

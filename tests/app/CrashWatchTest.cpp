/*
 * Follows a crash from the fault to the mailed report. Forked children meet the faults, so the
 * test process survives to read their wait status and the log they leave. The log is the link
 * between the steps: the dying process writes it, and a later start or the reporter process offers
 * it in a dialog. Sending deletes it, and cancelling moves it to a second path. A local mail
 * server receives what is sent, and its settings must be written before the offer is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/uiaction.h>

#include "FakeSMTPServer.h"
#include "ReportTestSupport.h"
#include "app/CrashWatch.h"
#include "app/MyDialog.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{
std::string ReadText(const wxString& path)
{
    // A file that cannot be opened gives empty text, so a missing log shows up as a failed
    // comparison.
    std::ifstream in(std::string(path.utf8_str()), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Forks a child that arms the crash watch and then meets the fault; its wait status, or -1 when
// it did not end within a few seconds (it is then killed).
int RunCrashingChild(void (*fault)())
{
    const pid_t child = fork();
    if (child == 0)
    {
        // The crashes are intended, so the child leaves no core file.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // Installed after the fork, so the signal handling of the test process itself stays as it
        // was.
        InstallCrashWatch(&wxGetApp());
        fault();
        // _exit skips the exit handlers and static destructors that the child inherited from the
        // test process. A normal exit also makes WIFSIGNALED false, so the caller notices.
        _exit(99); // survived the fault
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs, which leaves room to check the
    // deadline between polls.
    while (waitpid(child, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            kill(child, SIGKILL);
            // The killed child must still be waited for, or it would remain as a zombie.
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status;
}

void WriteThroughNull()
{
    // The volatile pointer keeps the compiler from knowing that it is null, and the volatile
    // target keeps it from dropping the store.
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
}

// A fault together with the signal number and name that its log must show. The fault is a plain
// function pointer, so a lambda used here cannot capture anything.
struct CrashCase
{
    int signal;
    const char* name;
    void (*fault)();
};
} // namespace

TEST_F(ReportTest, CrashLogLivesInTheStateFolder)
{
    // The title names both the folder and the file in it. Without a usable XDG_STATE_HOME, the
    // folder lies in .local/state below the home folder.
    EXPECT_EQ(GetCrashLogPath(Title()),
              m_home / ".local/state/" + Title() + "/" + Title() + ".crash.log");
    wxSetEnv("XDG_STATE_HOME", m_home / "state");
    EXPECT_EQ(GetCrashLogPath(Title()), m_home / "state/" + Title() + "/" + Title() + ".crash.log");
    wxSetEnv("XDG_STATE_HOME", "relative/state"); // not absolute: ignored
    EXPECT_EQ(GetStateFolder(Title()), m_home / ".local/state/" + Title());
    wxUnsetEnv("XDG_STATE_HOME");
    EXPECT_EQ(GetStateFolder(Title()), m_home / ".local/state/" + Title());
}

TEST_F(ReportTest, CrashingProcessWritesItsCrashLogAndDiesBySignal)
{
    // The first case is a real memory fault, which has an address to report; the others raise
    // their signal, which is enough to check its number and name.
    const std::vector<CrashCase> cases = {
        {SIGSEGV, "SIGSEGV", WriteThroughNull},
        {SIGBUS, "SIGBUS", [] { raise(SIGBUS); }},
        {SIGFPE, "SIGFPE", [] { raise(SIGFPE); }},
        {SIGILL, "SIGILL", [] { raise(SIGILL); }},
        {SIGSYS, "SIGSYS", [] { raise(SIGSYS); }},
        {SIGXFSZ, "SIGXFSZ", [] { raise(SIGXFSZ); }},
    };
    const wxString log = GetCrashLogPath(Title());
    for (const CrashCase& c : cases)
    {
        // Removes the log of the case before, so the text read below can only come from this
        // child.
        unlink(log.utf8_str());
        const int status = RunCrashingChild(c.fault);
        ASSERT_NE(status, -1) << c.name << ": the child hung";
        ASSERT_TRUE(WIFSIGNALED(status)) << c.name << " status " << status;
        // Writing the log must not swallow the signal: the parent still has to see the process end
        // by it.
        EXPECT_EQ(WTERMSIG(status), c.signal) << c.name;

        const std::string text = ReadText(log);
        const std::string head = "Trivex Vento QX Editor crashed.\nSignal: " +
                                 std::to_string(c.signal) + " (" + c.name + ")\n";
        EXPECT_EQ(text.compare(0, head.size(), head), 0) << c.name << ":\n" << text;
        const std::size_t backtrace = text.find("\nBacktrace:\n");
        ASSERT_NE(backtrace, std::string::npos) << text;
        // The search starts at the heading, so an address further up cannot pass for a stack
        // frame.
        EXPECT_NE(text.find("[0x", backtrace), std::string::npos) << "no frames:\n" << text;
        if (c.signal == SIGSEGV)
        {
            EXPECT_NE(text.find("\nAddress: 0x0\n"), std::string::npos) << text;
        }
    }
    struct stat info;
    ASSERT_EQ(stat(log.utf8_str(), &info), 0);
    // The mask picks the group and other bits: mode 0600 leaves 0 and passes, 0644 leaves 044 and
    // fails.
    EXPECT_EQ(info.st_mode & 077, 0u); // the user's own
}

TEST_F(ReportTest, EarlierCrashIsOfferedAtTheNextStartWithAHeadlineThatSaysSo)
{
    const wxString log = GetCrashLogPath(Title());
    const wxString offered = GetOfferedCrashLogPath(Title());
    ASSERT_TRUE(wxFileName::Mkdir(GetStateFolder(Title()), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    const std::string crash = "Trivex Vento QX Editor crashed.\nSignal: 11 (SIGSEGV)\n";
    WriteBytes(std::string(log.utf8_str()), {crash.begin(), crash.end()});

    // Without a reachable server the log waits for a later start.
    OfferPendingCrashReport(&wxGetApp());
    EXPECT_TRUE(wxFileName::FileExists(log));

    // Seen and not sent: kept, and not offered again.
    {
        FakeSMTPServer server;
        WriteMailSettings(server.Port());
        wxString headline;
        // The driver must exist before the offer is made, because the dialog is answered while
        // that call is still running.
        DialogDriver driver([&headline](MyDialog& dialog) {
            headline = dialog.GetHeadline();
            DialogDriver::Click(dialog, wxID_CANCEL);
        });
        OfferPendingCrashReport(&wxGetApp());
        EXPECT_TRUE(driver.Ran());
        EXPECT_EQ(headline, "Trivex Vento QX Editor quit unexpectedly the last time it was used.\n"
                            "We are very sorry for the inconvenience");
        // The log has moved to the offered path with its content unchanged, which is why the
        // second call shows no dialog.
        EXPECT_FALSE(wxFileName::FileExists(log));
        EXPECT_EQ(ReadText(offered), crash);

        DialogDriver again([](MyDialog& dialog) { DialogDriver::Click(dialog, wxID_CANCEL); });
        OfferPendingCrashReport(&wxGetApp());
        EXPECT_FALSE(again.Ran());
    }

    // Sent: the log is mailed with the crash kind and deleted.
    WriteBytes(std::string(log.utf8_str()), {crash.begin(), crash.end()});
    FakeSMTPServer server;
    WriteMailSettings(server.Port());
    DialogDriver driver([](MyDialog& dialog) {
        EXPECT_EQ(dialog.GetParent(), nullptr);
        DialogDriver::Click(dialog, wxID_OK);
        EXPECT_TRUE(DialogDriver::WaitUntilEnded(dialog));
    });
    OfferPendingCrashReport(&wxGetApp());
    EXPECT_TRUE(driver.Ran());
    EXPECT_FALSE(wxFileName::FileExists(log));
    const std::vector<FakeSMTPServer::Mail> mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    const ReceivedMail mail = ParseMail(mails[0].text);
    EXPECT_EQ(mail.headers.at("subject"), "Trivex Vento QX Editor Crash Report");
    // Part 0 is the user's description and part 1 the attached log.
    ASSERT_EQ(mail.parts.size(), 2u);
    EXPECT_NE(mail.parts[1].headers.at("content-disposition").find(std::string(Title().utf8_str()) + ".crash.log"),
              std::string::npos);
    EXPECT_EQ(mail.parts[1].body, crash);
}

// A log that a running reporter holds is its own: a start meanwhile does not offer it too. And
// the reporter offers only the watch's own log, whatever path it is given.
TEST_F(ReportTest, TheReporterOffersOnlyTheWatchsLogAndAStartLeavesItsLogAlone)
{
    const wxString log = GetCrashLogPath(Title());
    ASSERT_TRUE(wxFileName::Mkdir(GetStateFolder(Title()), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    WriteBytes(std::string(log.utf8_str()), {'l', 'o', 'g'});
    const wxString other = m_home.WriteFile("private.txt", "not a crash log");
    FakeSMTPServer server;
    WriteMailSettings(server.Port());

    // No dialog is expected. Should one open, the driver cancels it, so the test fails on Ran()
    // instead of hanging.
    DialogDriver none([](MyDialog& dialog) { DialogDriver::Click(dialog, wxID_CANCEL); });
    RunCrashReporter(&wxGetApp(), other);
    EXPECT_FALSE(none.Ran());

    // Plays the running reporter. An flock lock belongs to the open file description, not to the
    // process, so another open of the log in this same process still finds it locked. Closing the
    // descriptor releases it.
    const int reporterLock = open(log.utf8_str(), O_RDONLY);
    ASSERT_GE(reporterLock, 0);
    ASSERT_EQ(flock(reporterLock, LOCK_EX | LOCK_NB), 0);
    OfferPendingCrashReport(&wxGetApp());
    EXPECT_FALSE(none.Ran());
    close(reporterLock);
    EXPECT_TRUE(wxFileName::FileExists(log));
    EXPECT_TRUE(wxFileName::FileExists(other));
    EXPECT_TRUE(server.Mails().empty());
}

namespace
{
// The X window whose title is exactly the text and whose process is not one of these; 0 when
// none shows within the time.
unsigned long FindWindowOfAnotherProcess(const std::string& title, const std::vector<pid_t>& not_, int timeoutMs)
{
    // Counts only the pauses, not the time the xdotool calls take, so the real wait can be longer:
    // 20000 ms means up to 100 searches.
    for (int waited = 0; waited < timeoutMs; waited += 200)
    {
        // The title becomes part of a regular expression inside single quotes, so it must hold no
        // quote and no character with a special meaning there.
        FILE* search = popen(("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null").c_str(), "r");
        char line[64];
        while (search != nullptr && fgets(line, sizeof line, search) != nullptr)
        {
            const unsigned long window = std::stoul(line);
            // The title alone does not tell the processes apart. A window whose process cannot be
            // found out is passed over.
            FILE* owner = popen(("xdotool getwindowpid " + std::to_string(window) + " 2>/dev/null").c_str(), "r");
            char pid[32] = "";
            if (owner != nullptr && fgets(pid, sizeof pid, owner) != nullptr &&
                std::find(not_.begin(), not_.end(), static_cast<pid_t>(std::atoi(pid))) == not_.end())
            {
                pclose(owner);
                pclose(search);
                return window;
            }
            if (owner != nullptr)
                pclose(owner);
        }
        if (search != nullptr)
            pclose(search);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return 0;
}

bool WindowExists(unsigned long window)
{
    // xdotool ends with an error when the window is gone, so its exit status is the answer.
    return system(("xdotool getwindowname " + std::to_string(window) + " >/dev/null 2>&1").c_str()) == 0;
}
} // namespace

// The real editor meets a real fault: it ends by its signal, and its reporter, a new process of
// the editor, shows the report dialog at once. The user types what happened and sends it with
// the keyboard; the local server receives the mail with the crash log attached, and the log is
// gone.
TEST_F(ReportTest, RealKeyboardACrashedEditorShowsTheReportAtOnceAndTheTypedReportArrives)
{
    if (system("command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "xdotool is not installed";
    FakeSMTPServer server;
    // Written before the fork, since the editor and its reporter are separate processes that have
    // to find the server through these settings.
    WriteMailSettings(server.Port());
    const wxString log = GetCrashLogPath(Title());

    const pid_t editor = fork();
    if (editor == 0)
    {
        // Resource limits survive execl, so this also holds for the editor that replaces the
        // child.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        execl(TE_EDITOR_PATH, TE_EDITOR_PATH, "--crash-for-test", static_cast<char*>(nullptr));
        // Reached only when execl fails; the normal exit then fails the WIFSIGNALED check below.
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(editor, &status, 0), editor);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);

    // The reporter is not a child of this test, so its process id is unknown here. It is found by
    // its window, leaving out the test's own and the editor's.
    const unsigned long window = FindWindowOfAnotherProcess("Trivex Vento QX Editor", {getpid(), editor}, 20000);
    ASSERT_NE(window, 0u) << "no report dialog";
    EXPECT_TRUE(wxFileName::FileExists(log));
    // At a typing pace; the description field has the focus when the dialog opens.
    const std::string id = std::to_string(window);
    // Activating needs help from the window manager; where that fails, the focus is set directly.
    // The later keys name no window and go to the focused one, so this must be settled first.
    ASSERT_EQ(system(("xdotool windowactivate --sync " + id + " 2>/dev/null || xdotool windowfocus --sync " + id).c_str()), 0);
    ASSERT_EQ(system(("xdotool type --window " + id + " --delay 60 'Opened a template'").c_str()), 0);
    ASSERT_EQ(system("xdotool key --delay 100 Tab"), 0);
    ASSERT_EQ(system("xdotool type --delay 60 'me@example.net'"), 0);
    ASSERT_EQ(system("xdotool key --delay 100 alt+s"), 0);

    // The mail is sent by another process, so its arrival has to be waited for.
    ASSERT_TRUE(server.WaitForMail(20000)) << "no mail arrived";
    const std::vector<FakeSMTPServer::Mail> mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_TRUE(HasOnlyCRLF(mails[0].text));
    const ReceivedMail mail = ParseMail(mails[0].text);
    EXPECT_EQ(mail.headers.at("subject"), "Trivex Vento QX Editor Crash Report");
    EXPECT_EQ(mail.headers.at("reply-to"), "<me@example.net>");
    ASSERT_EQ(mail.parts.size(), 2u);
    EXPECT_EQ(mail.parts[0].body, "Opened a template");
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // beginning and leaves the backtrace open.
    EXPECT_EQ(mail.parts[1].body.rfind("Trivex Vento QX Editor crashed.\nSignal: 11 (SIGSEGV)\n", 0), 0u)
        << mail.parts[1].body;

    // The mail can arrive before the reporter has closed its dialog and removed the log, so both
    // checks wait for the window to go, for about ten seconds at least.
    for (int waited = 0; waited < 10000 && WindowExists(window); waited += 100)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(WindowExists(window)) << "the reporter did not end";
    EXPECT_FALSE(wxFileName::FileExists(log));
}

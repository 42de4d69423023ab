#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/utils.h>

#include "FakeSMTPServer.h"
#include "ReportTestSupport.h"
#include "app/Base64.h"
#include "app/CrashWatch.h"
#include "app/MyDialog.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{
std::string ReadText(const wxString& path)
{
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
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        InstallCrashWatch(&wxGetApp());
        fault();
        _exit(99); // survived the fault
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status;
}

void WriteThroughNull()
{
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
}

struct CrashCase
{
    int signal;
    const char* name;
    void (*fault)();
};
} // namespace

TEST_F(ReportTest, CrashLogLivesInTheStateFolder)
{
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
        unlink(log.utf8_str());
        const int status = RunCrashingChild(c.fault);
        ASSERT_NE(status, -1) << c.name << ": the child hung";
        ASSERT_TRUE(WIFSIGNALED(status)) << c.name << " status " << status;
        EXPECT_EQ(WTERMSIG(status), c.signal) << c.name;

        const std::string text = ReadText(log);
        const std::string head = "Trivex Vento QX Editor crashed.\nSignal: " +
                                 std::to_string(c.signal) + " (" + c.name + ")\n";
        EXPECT_EQ(text.compare(0, head.size(), head), 0) << c.name << ":\n" << text;
        const std::size_t backtrace = text.find("\nBacktrace:\n");
        ASSERT_NE(backtrace, std::string::npos) << text;
        EXPECT_NE(text.find("[0x", backtrace), std::string::npos) << "no frames:\n" << text;
        if (c.signal == SIGSEGV)
        {
            EXPECT_NE(text.find("\nAddress: 0x0\n"), std::string::npos) << text;
        }
    }
    struct stat info;
    ASSERT_EQ(stat(log.utf8_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u); // the user's own
}

TEST_F(ReportTest, EarlierCrashIsOfferedAtTheNextStart)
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
        DialogDriver driver([](MyDialog& dialog) { DialogDriver::Click(dialog, wxID_CANCEL); });
        OfferPendingCrashReport(&wxGetApp());
        EXPECT_TRUE(driver.Ran());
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
    });
    OfferPendingCrashReport(&wxGetApp());
    EXPECT_TRUE(driver.Ran());
    EXPECT_FALSE(wxFileName::FileExists(log));
    const auto transcripts = server.Transcripts();
    ASSERT_EQ(transcripts.size(), 2u);
    std::string base64;
    Base64Encode(reinterpret_cast<const unsigned char*>(crash.data()), crash.size(), base64);
    EXPECT_NE(transcripts[1].find("\nSubject: Trivex Vento QX Editor Crash Report\n"),
              std::string::npos);
    EXPECT_NE(transcripts[1].find(" filename=\"" + std::string(Title().utf8_str()) +
                                  ".crash.log\"\n\n" + base64),
              std::string::npos);
}

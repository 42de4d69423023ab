#include "app/CrashWatch.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstring>

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "app/EditorApp.h"
#include "app/ProblemReport.h"

const char kCrashReporterOption[] = "--crash-reporter";
const char kCrashForTestOption[] = "--crash-for-test";
const char kEarlierCrashHeadline[] = "AppName quit unexpectedly the last time it was used.\n"
                                     "We are very sorry for the inconvenience";

namespace
{
// Everything the handler needs is prepared here before any signal: inside the handler only
// async-signal-safe calls run (open, write, close, backtrace_symbols_fd, fork, sigprocmask,
// execv, sigaction, raise) and no memory is allocated.
char s_logPath[PATH_MAX];
char s_logTitle[256];
// The reporter's command line: the editor, the reporter option, the log.
char s_reporterPath[PATH_MAX];
char s_reporterOption[sizeof kCrashReporterOption];
char* s_reporterArguments[4];
// The descriptors below this one are closed in the reporter before it starts.
int s_descriptorLimit = 1024;
std::atomic<bool> s_crashing{false};
void* s_frames[64];
// An alternate stack, so that a stack overflow of the GUI thread still gets its log.
alignas(16) char s_signalStack[64 * 1024];

struct WatchedSignal
{
    int number;
    const char* name;
};
const WatchedSignal kWatchedSignals[] = {
    {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"},
    {SIGSEGV, "SIGSEGV"}, {SIGSYS, "SIGSYS"}, {SIGXFSZ, "SIGXFSZ"},
};

void WriteText(int fd, const char* text)
{
    size_t left = strlen(text);
    while (left > 0)
    {
        const ssize_t written = write(fd, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= static_cast<size_t>(written);
    }
}

// Writes the digits of value in the base (10 or 16).
void WriteNumber(int fd, unsigned long value, unsigned base)
{
    char digits[32];
    char* cursor = digits + sizeof digits;
    *--cursor = '\0';
    do
    {
        *--cursor = "0123456789abcdef"[value % base];
        value /= base;
    } while (value != 0);
    WriteText(fd, cursor);
}

const char* SignalName(int number)
{
    for (const WatchedSignal& watched : kWatchedSignals)
        if (watched.number == number)
            return watched.name;
    return "unknown";
}

void WriteCrashLog(int number, const siginfo_t* info)
{
    const int fd = open(s_logPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    WriteText(fd, s_logTitle);
    WriteText(fd, " crashed.\nSignal: ");
    WriteNumber(fd, static_cast<unsigned long>(number), 10);
    WriteText(fd, " (");
    WriteText(fd, SignalName(number));
    WriteText(fd, ")\n");
    if (info && (number == SIGSEGV || number == SIGBUS || number == SIGILL || number == SIGFPE))
    {
        WriteText(fd, "Address: 0x");
        WriteNumber(fd, reinterpret_cast<unsigned long>(info->si_addr), 16);
        WriteText(fd, "\n");
    }
    WriteText(fd, "Process: ");
    WriteNumber(fd, static_cast<unsigned long>(getpid()), 10);
    WriteText(fd, "\nBacktrace:\n");
    backtrace_symbols_fd(s_frames, backtrace(s_frames, 64), fd);
    close(fd);
}

// A new process without the fork handlers of the libraries, which may need locks that the
// crashed thread holds (glibc's fork takes the allocator's).
pid_t ForkInSignalHandler()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    return _Fork();
#else
    return fork();
#endif
}

// Starts the editor as the reporter of the log. The crashed process does not wait for it.
void StartReporter()
{
    if (s_reporterPath[0] == '\0')
        return;
    if (ForkInSignalHandler() != 0)
        return; // the crashed process (or no new process: the next start offers the log)
    // The reporter starts clean: no signal blocked (the handler blocks its own), none of the
    // crashed process's files, windows or MIDI ports.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int descriptor = 3; descriptor < s_descriptorLimit; ++descriptor)
        close(descriptor);
    execv(s_reporterPath, s_reporterArguments);
    _exit(127);
}

void OnCrashSignal(int number, siginfo_t* info, void*)
{
    // Only the first crashing thread writes the log and starts the reporter; a fault inside this
    // handler, or in a second thread, goes straight on to the default action.
    if (!s_crashing.exchange(true))
    {
        WriteCrashLog(number, info);
        StartReporter();
    }

    struct sigaction standard;
    memset(&standard, 0, sizeof standard);
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(number, &standard, nullptr);
    // Delivered with the default action once the handler returns; a fault that the hardware
    // raised also recurs at once on return.
    raise(number);
}

bool CopyInto(char* buffer, size_t size, const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    if (bytes.length() + 1 > size)
        return false;
    memcpy(buffer, bytes.data(), bytes.length() + 1);
    return true;
}

void PrepareReporter(const wxString& program)
{
    if (program.empty() || !CopyInto(s_reporterPath, sizeof s_reporterPath, program))
        s_reporterPath[0] = '\0';
    memcpy(s_reporterOption, kCrashReporterOption, sizeof kCrashReporterOption);
    s_reporterArguments[0] = s_reporterPath;
    s_reporterArguments[1] = s_reporterOption;
    s_reporterArguments[2] = s_logPath;
    s_reporterArguments[3] = nullptr;
    rlimit descriptors;
    if (getrlimit(RLIMIT_NOFILE, &descriptors) == 0 && descriptors.rlim_cur != RLIM_INFINITY)
        s_descriptorLimit = static_cast<int>(std::min<rlim_t>(descriptors.rlim_cur, 65536));
}

// Offers the log's report unless a reporter is offering it already (it holds a lock on the log
// for as long as its dialog shows).
void OfferCrashLog(CEditorApp* app, const wxString& headline)
{
    const wxString title = app->GetAppTitle();
    const wxString log = GetCrashLogPath(title);
    if (!wxFileName::FileExists(log))
        return;
    const int lock = open(log.fn_str(), O_RDONLY | O_CLOEXEC);
    if (lock < 0)
        return;
    if (flock(lock, LOCK_EX | LOCK_NB) == 0)
    {
        // Sent: the dialog has deleted the log. Not shown (no server): the log waits for the next
        // start. Seen and not sent: kept, but not offered again.
        if (ShowProblemReport(app, log, headline, "Crash", nullptr) == wxID_NO)
            rename(log.fn_str(), GetOfferedCrashLogPath(title).fn_str());
    }
    close(lock);
}
} // namespace

wxString GetStateFolder(const wxString& title)
{
    wxString state;
    if (!wxGetEnv("XDG_STATE_HOME", &state) || !wxFileName(state).IsAbsolute())
        state = wxGetHomeDir() + "/.local/state";
    return wxFileName(state, title).GetFullPath();
}

wxString GetCrashLogPath(const wxString& title)
{
    return wxFileName(GetStateFolder(title), title + ".crash.log").GetFullPath();
}

wxString GetOfferedCrashLogPath(const wxString& title)
{
    return wxFileName(GetStateFolder(title), title + ".offered.crash.log").GetFullPath();
}

void InstallCrashWatch(CEditorApp* app)
{
    if (!app)
        return;
    const wxString title = app->GetAppTitle();
    if (!CopyInto(s_logPath, sizeof s_logPath, GetCrashLogPath(title)) ||
        !CopyInto(s_logTitle, sizeof s_logTitle, title))
        return;
    // The handler cannot make folders with their parents. Failures here are silent: the watch
    // is then simply not armed.
    wxLogNull quiet;
    if (!wxFileName::Mkdir(GetStateFolder(title), 0700, wxPATH_MKDIR_FULL))
        return;

    // The first backtrace loads the unwinder; done here so that the handler's one does not.
    backtrace(s_frames, 1);
    PrepareReporter(app->GetCrashReporterProgram());

    stack_t stack;
    memset(&stack, 0, sizeof stack);
    stack.ss_sp = s_signalStack;
    stack.ss_size = sizeof s_signalStack;
    sigaltstack(&stack, nullptr);

    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_sigaction = OnCrashSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const WatchedSignal& watched : kWatchedSignals)
        sigaction(watched.number, &action, nullptr);

    OfferPendingCrashReport(app);
}

void OfferPendingCrashReport(CEditorApp* app)
{
    if (app)
        OfferCrashLog(app, kEarlierCrashHeadline);
}

void RunCrashReporter(CEditorApp* app, const wxString& logPath)
{
    if (app && logPath == GetCrashLogPath(app->GetAppTitle()))
        OfferCrashLog(app, wxString());
}

void CrashThroughNullPointer()
{
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
}

#include "support/ExitWatch.h"

#if defined(__unix__) || defined(__APPLE__)
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// The forked watch runs alone in a copy of a process that had other threads: it calls only what
// is safe there (no allocation, no stdio).
void Say(const char* text)
{
    const ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

void FormatNumber(long value, char* out)
{
    char digits[24];
    int count = 0;
    do
    {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && count < 23);
    for (int i = 0; i < count; ++i)
        out[i] = digits[count - 1 - i];
    out[count] = '\0';
}

// gdb prints every thread's stack; it is given at most limitSeconds.
void PrintStacks(pid_t watched, int limitSeconds)
{
    char id[24];
    FormatNumber(watched, id);
    const pid_t debugger = fork();
    if (debugger == 0)
    {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execlp("gdb", "gdb", "-nx", "-batch", "-p", id, "-ex", "thread apply all bt 40", static_cast<char*>(nullptr));
        Say("exit watch: gdb could not be started, no stacks\n");
        _exit(127);
    }
    if (debugger < 0)
        return;
    for (int waited = 0; waited < limitSeconds * 10; ++waited)
    {
        if (waitpid(debugger, nullptr, WNOHANG) == debugger)
            return;
        usleep(100000);
    }
    kill(debugger, SIGKILL);
    waitpid(debugger, nullptr, 0);
}
} // namespace

void ArmExitWatch(int graceSeconds)
{
    const pid_t watched = getpid();
    std::fflush(nullptr);
    if (fork() != 0)
        return; // this process (or no watch when the fork failed)
    // The watch ends as soon as the watched process has: the parent it has then is another.
    for (int waited = 0; waited < graceSeconds * 10; ++waited)
    {
        if (getppid() != watched)
            _exit(0);
        usleep(100000);
    }
    char seconds[24];
    FormatNumber(graceSeconds, seconds);
    Say("\nexit watch: the test process is still running ");
    Say(seconds);
    Say(" s after its tests ended; the stacks of its threads:\n");
    PrintStacks(watched, 90);
    Say("exit watch: the test process is killed\n");
    kill(watched, SIGKILL);
    _exit(0);
}
#else
void ArmExitWatch(int) {}
#endif

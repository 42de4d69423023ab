// The exit watch of the test entries: a test process still running after the grace time is
// killed and says so; one that ends in time ends as it would have, with nothing said.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "support/ExitWatch.h"

namespace
{
struct Outcome
{
    int status = 0;
    std::string said;
};

// A process that arms the watch as the test entries do, then hangs or ends.
Outcome RunArmedProcess(bool hangs)
{
    int output[2];
    EXPECT_EQ(pipe(output), 0);
    const pid_t child = fork();
    if (child == 0)
    {
        dup2(output[1], STDERR_FILENO);
        close(output[0]);
        setenv("PATH", "", 1); // no gdb: the stacks are not what is checked here
        ArmExitWatch(1);
        if (hangs)
            for (;;)
                pause();
        _exit(7);
    }
    close(output[1]);
    Outcome outcome;
    char buffer[512];
    ssize_t count;
    // The output ends when both the process and its watch have.
    while ((count = read(output[0], buffer, sizeof buffer)) > 0)
        outcome.said.append(buffer, static_cast<std::size_t>(count));
    close(output[0]);
    waitpid(child, &outcome.status, 0);
    return outcome;
}
} // namespace

TEST(ExitWatch, AProcessStillRunningAfterTheGraceTimeIsKilledAndSaysWhy)
{
    const Outcome outcome = RunArmedProcess(true);
    ASSERT_TRUE(WIFSIGNALED(outcome.status));
    EXPECT_EQ(WTERMSIG(outcome.status), SIGKILL);
    EXPECT_NE(outcome.said.find("still running 1 s after its tests ended"), std::string::npos) << outcome.said;
    EXPECT_NE(outcome.said.find("the test process is killed"), std::string::npos) << outcome.said;
}

TEST(ExitWatch, AProcessThatEndsInTimeEndsAsItWouldHave)
{
    const Outcome outcome = RunArmedProcess(false);
    ASSERT_TRUE(WIFEXITED(outcome.status));
    EXPECT_EQ(WEXITSTATUS(outcome.status), 7);
    EXPECT_EQ(outcome.said, "");
}

/*
 * Spawns a program with its standard output, and on request its standard input, on pipes whose
 * near ends this object owns. ReadLine gathers raw chunks in m_buffered and hands them out line by
 * line. IsRunning also reaps the program once it has ended and notes that in m_ended, which Stop
 * relies on before it signals the id.
 */
#include "support/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

CChildProcess::~CChildProcess()
{
    Stop();
}

bool CChildProcess::Start(const std::vector<std::string>& arguments, bool withInput)
{
    // The id stays set after the program ends by itself, so Stop has to come before another Start;
    // otherwise the old pipes would be lost.
    if (arguments.empty() || m_pid > 0)
        return false;
    int pipeEnds[2];
    // Close-on-exec keeps these descriptors out of spawned programs; the copies that dup2 makes in
    // the child don't carry the flag and stay open.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return false;
    int inputEnds[2] = {-1, -1};
    if (withInput && ::pipe2(inputEnds, O_CLOEXEC) != 0)
    {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    if (withInput)
        posix_spawn_file_actions_adddup2(&actions, inputEnds[0], STDIN_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    // The child's ends are closed here too: while this process held a write end, ReadLine would
    // never see the output end.
    if (withInput)
        ::close(inputEnds[0]);
    if (failed != 0)
    {
        ::close(pipeEnds[0]);
        if (withInput)
            ::close(inputEnds[1]);
        return false;
    }
    m_pid = pid;
    m_output = pipeEnds[0];
    m_input = inputEnds[1];
    m_ended = false;
    return true;
}

bool CChildProcess::WriteLine(const std::string& line)
{
    if (m_input < 0)
        return false;
    // A write to a program that has ended fails with EPIPE rather than ending the tests.
    static const bool pipeSignalIgnored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    (void)pipeSignalIgnored;
    const std::string text = line + "\n";
    std::size_t written = 0;
    // A pipe may take only part of the text, so the rest is offered again.
    while (written < text.size())
    {
        const ssize_t count = ::write(m_input, text.data() + written, text.size() - written);
        if (count <= 0)
            return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

std::string CChildProcess::ReadLine(int timeoutMilliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    while (m_output >= 0)
    {
        // Buffered text is searched before the time is checked, so a waiting line is returned even
        // with a timeout of 0. After a chunk "ready x\nconn" the call returns "ready x" and "conn"
        // waits for its remainder.
        const std::size_t end = m_buffered.find('\n');
        if (end != std::string::npos)
        {
            std::string line = m_buffered.substr(0, end);
            m_buffered.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return "";
        pollfd ready{m_output, POLLIN, 0};
        // A time-out or an interrupted poll goes round again, where the deadline decides.
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char chunk[256];
        const ssize_t n = ::read(m_output, chunk, sizeof chunk);
        if (n <= 0)
        {
            ::close(m_output);
            m_output = -1;
            return "";
        }
        m_buffered.append(chunk, static_cast<std::size_t>(n));
    }
    return "";
}

bool CChildProcess::IsRunning()
{
    if (m_pid <= 0 || m_ended)
        return false;
    int status = 0;
    // A successful waitpid frees the id for reuse by the system, so m_ended bars further waits and
    // signals to it.
    if (::waitpid(m_pid, &status, WNOHANG) == m_pid)
        m_ended = true;
    return !m_ended;
}

void CChildProcess::Stop(int graceMilliseconds)
{
    if (m_pid > 0 && IsRunning())
    {
        ::kill(m_pid, SIGTERM);
        for (int waited = 0; waited < graceMilliseconds && IsRunning(); waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // SIGKILL can't be caught or ignored, so the wait without WNOHANG is sure to follow an
        // ending.
        if (IsRunning())
        {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_ended = true;
        }
    }
    if (m_output >= 0)
        ::close(m_output);
    m_output = -1;
    if (m_input >= 0)
        ::close(m_input);
    m_input = -1;
    m_pid = -1;
}

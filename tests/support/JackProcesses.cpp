#include "support/JackProcesses.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace
{
// Asks done every 10 ms, and before looking at the clock, so a condition that already holds
// succeeds whatever the limit.
template <typename Done>
bool WaitUntil(Done done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
} // namespace

bool IsSharedJackServerRunning()
{
    const char* running = std::getenv("TE_JACK_SERVER_RUNNING");
    return running != nullptr && std::string(running) == "1";
}

// The process id keeps the servers of test processes that run at the same time apart.
CPrivateJackServer::CPrivateJackServer() : m_name("te-private-" + std::to_string(::getpid())) {}

CPrivateJackServer::~CPrivateJackServer()
{
    Stop();
}

bool CPrivateJackServer::Start()
{
    // Synchronous, as the suite's server (tests/run-all.sh): a client made late by a loaded
    // machine delays the cycle instead of missing the MIDI sent to it.
    if (!m_jackd.Start({"jackd", "--no-realtime", "--sync", "-n", m_name, "-d", "dummy", "-r", "48000", "-p", "256"}))
        return false;
    CChildProcess wait;
    if (!wait.Start({"jack_wait", "-w", "-t", "30", "-s", m_name}))
        return false;
    // The 35 s outlast the 30 s given to jack_wait, so it can end by itself and its own verdict is
    // read.
    const bool answered = WaitUntil([&] { return !wait.IsRunning(); }, std::chrono::seconds(35)) &&
                          wait.ReadLine(100) == "server is available";
    if (!answered)
    {
        // The environment is still untouched here, so only the server has to go.
        m_jackd.Stop(30000);
        return false;
    }
    const char* current = std::getenv("JACK_DEFAULT_SERVER");
    // Unset is remembered apart from empty, because Stop must remove a variable that was not there
    // before.
    m_hadServer = current != nullptr;
    m_savedServer = current != nullptr ? current : "";
    ::setenv("JACK_DEFAULT_SERVER", m_name.c_str(), 1);
    return true;
}

void CPrivateJackServer::Stop()
{
    // Lets the destructor follow an explicit Stop, or a failed Start, without touching the
    // environment again.
    if (!m_jackd.IsRunning())
        return;
    // A server that is killed keeps its place in JACK's registry of servers, which holds eight:
    // it gets all the time it needs to leave.
    m_jackd.Stop(30000);
    if (m_hadServer)
        ::setenv("JACK_DEFAULT_SERVER", m_savedServer.c_str(), 1);
    else
        ::unsetenv("JACK_DEFAULT_SERVER");
}

bool CStandInUnit::IsBuilt()
{
    return std::string(TE_STANDIN_UNIT) != "";
}

bool CStandInUnit::Start(const std::string& name, int leaveAfter)
{
    if (!IsBuilt())
        return false;
    std::vector<std::string> arguments{TE_STANDIN_UNIT, name, "--received", m_folder / "received.syx"};
    // Zero is passed on as a limit too; only negative values leave the option out.
    if (leaveAfter >= 0)
    {
        arguments.push_back("--leave-after");
        arguments.push_back(std::to_string(leaveAfter));
    }
    if (!m_process.Start(arguments, true))
        return false;
    const std::string ready = m_process.ReadLine(10000);
    const std::string prefix = "ready as ";
    if (ready.compare(0, prefix.size(), prefix) != 0)
    {
        m_process.Stop();
        return false;
    }
    // The name comes from the program's answer, not from the argument, since JACK can rename a
    // client whose name is taken: "ready as unit-01" gives "unit-01".
    m_clientName = ready.substr(prefix.size());
    return true;
}

std::vector<CStandInUnit::Bytes> CStandInUnit::GetReceived() const
{
    std::vector<Bytes> messages;
    Bytes message;
    for (unsigned char byte : ReadBytes(m_folder / "received.syx"))
    {
        message.push_back(byte);
        // 0xF7 ends a SysEx message and is the only separator in the file. Bytes after the last
        // one are left out, so a half-written message does not count yet: F0 01 F7 F0 02 gives one
        // message.
        if (byte == 0xF7)
        {
            messages.push_back(message);
            message.clear();
        }
    }
    return messages;
}

bool CStandInUnit::WaitForReceived(std::size_t count) const
{
    return WaitUntil([&] { return GetReceived().size() >= count; }, std::chrono::seconds(5));
}

bool CStandInUnit::WaitForConnection()
{
    // Other lines read on the way to "connected" are dropped.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (m_process.ReadLine(100) != "connected") // it reports what it receives too
        if (std::chrono::steady_clock::now() > deadline)
            return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return true;
}

#pragma once

#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"

// The processes of the tests over a real JACK server. Each test starts and stops its own.

// Whether the test script started the suite's shared JACK server (TE_JACK_SERVER_RUNNING=1).
bool IsSharedJackServerRunning();

// A JACK server of a test's own, on the dummy driver, so that a test may stop it under a running
// editor while the shared server stays up for the others. While it runs, the JACK clients of this
// process (the editor's and the stand-in unit's) go to it; when it goes, to the shared one again.
class CPrivateJackServer
{
public:
    CPrivateJackServer();
    ~CPrivateJackServer();
    CPrivateJackServer(const CPrivateJackServer&) = delete;
    CPrivateJackServer& operator=(const CPrivateJackServer&) = delete;

    // False when jackd is missing or the server did not answer within 30 s.
    bool Start();
    // Shuts the server down, as its user would, and waits until it has gone.
    void Stop();
    const std::string& GetName() const { return m_name; }

private:
    std::string m_name;
    std::string m_savedServer;
    bool m_hadServer = false;
    CChildProcess m_jackd;
};

// The stand-in unit (tools/startup-bench) as a process on the JACK server this process uses: it
// sends the template of a slot when told, stores the templates it receives, keeps every message
// it received in a file the test reads, and with a limit goes away abruptly after that many
// messages.
class CStandInUnit
{
public:
    using Bytes = std::vector<unsigned char>;

    // Whether the build has the program.
    static bool IsBuilt();
    // leaveAfter < 0: it stays. False when the program did not come up with its ports.
    bool Start(const std::string& name, int leaveAfter = -1);
    void Stop() { m_process.Stop(); }
    bool IsRunning() { return m_process.IsRunning(); }

    // Sends the template it holds in the slot (0 to 39) to whoever is connected to its output.
    bool SendTemplate(int slot) { return m_process.WriteLine("send " + std::to_string(slot)); }

    // The JACK client's name, and the editor's names of its ports.
    const std::string& GetClientName() const { return m_clientName; }
    std::string GetOutPortName() const { return m_clientName + ": MIDI Out"; }
    std::string GetInPortName() const { return m_clientName + ": MIDI In"; }

    // Every message received so far, in order.
    std::vector<Bytes> GetReceived() const;
    // Waits until it has received count messages (or five seconds have passed).
    bool WaitForReceived(std::size_t count) const;
    // Waits until both its ports are connected (the editor opened its own), and a little more:
    // a new connection joins JACK's graph a few cycles later, and what is sent before is lost.
    bool WaitForConnection();

private:
    CChildProcess m_process;
    ScratchFolder m_folder;
    std::string m_clientName;
};

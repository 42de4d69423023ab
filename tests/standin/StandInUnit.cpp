// The stand-in unit: the simulated Trivex Vento QX as a process of its own, a JACK client with the
// ports "MIDI In" and "MIDI Out", for the tests over a real JACK server and for trying the editor
// by hand. It stores the templates it receives and appends every received message to a file;
// SIGUSR1 makes it send a bulk dump of its 40 slots, SIGUSR2 the template of slot 1; SIGTERM and
// SIGINT end it. With --leave-after N it goes away abruptly once it has received N messages, as a
// unit that is unplugged in the middle of a transfer.
//
//   te_standin_unit --name NAME [--received FILE] [--leave-after N]
//
// Once its ports are active it prints "ready <client name>" on its standard output, and
// "connected" once someone has connected to both of them.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>

#include "midi/JackUnitPorts.h"
#include "support/SimulatedUnit.h"

namespace
{

std::atomic<bool> g_stop{false};
std::atomic<bool> g_sendDump{false};
std::atomic<bool> g_sendTemplate{false};

void OnSignal(int number)
{
    if (number == SIGUSR1)
        g_sendDump = true;
    else if (number == SIGUSR2)
        g_sendTemplate = true;
    else
        g_stop = true;
}

struct Options
{
    std::string name = "TrivexVentoQX";
    std::string receivedFile;
    long leaveAfter = -1;
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            return false;
        const char* value = argv[++i];
        if (option == "--name")
            options.name = value;
        else if (option == "--received")
            options.receivedFile = value;
        else if (option == "--leave-after")
            options.leaveAfter = std::strtol(value, nullptr, 10);
        else
            return false;
    }
    return true;
}

// Appends the message to the file in one write, so that a reader never sees half of it.
void Append(int file, const CSimulatedUnit::Bytes& message)
{
    if (file < 0)
        return;
    std::size_t written = 0;
    while (written < message.size())
    {
        const ssize_t n = ::write(file, message.data() + written, message.size() - written);
        if (n <= 0)
            return;
        written += static_cast<std::size_t>(n);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options))
    {
        std::fprintf(stderr, "usage: %s --name NAME [--received FILE] [--leave-after N]\n", argv[0]);
        return 2;
    }
    const int file = options.receivedFile.empty()
                         ? -1
                         : ::open(options.receivedFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);

    CJackUnitPorts* portsPointer = nullptr;
    CSimulatedUnit unit([&portsPointer](const CSimulatedUnit::Bytes& message) {
        if (portsPointer != nullptr)
            portsPointer->Send(message);
    });
    std::atomic<long> received{0};
    CJackUnitPorts ports(options.name.c_str(), [&](const CSimulatedUnit::Bytes& message) {
        unit.Receive(message);
        Append(file, message);
        if (options.leaveAfter >= 0 && ++received >= options.leaveAfter)
            ::_exit(0); // gone at once, its ports with it, as an unplugged unit
    });
    if (!ports.IsOpen())
    {
        std::fprintf(stderr, "%s: no JACK server answered\n", argv[0]);
        return 1;
    }
    portsPointer = &ports;

    std::signal(SIGUSR1, OnSignal);
    std::signal(SIGUSR2, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    std::printf("ready %s\n", ports.GetClientName().c_str());
    std::fflush(stdout);

    bool connected = false;
    while (!g_stop)
    {
        if (!connected && ports.IsConnected())
        {
            connected = true;
            std::printf("connected\n");
            std::fflush(stdout);
        }
        if (g_sendDump.exchange(false))
            unit.SendBulkDump();
        if (g_sendTemplate.exchange(false))
            unit.SendTemplate(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (file >= 0)
        ::close(file);
    return 0;
}

// te_standin_unit [client name] [--received FILE] [--leave-after N]: a Trivex Vento QX stand-in on
// the running JACK server (the tests' simulated unit behind JACK ports "MIDI In" and "MIDI Out" of
// a client named "Trivex QX MIDI" by default). It keeps every template it receives in the slot
// the template names and reports each message on standard output, and "connected" once both of
// its ports are connected. Commands on standard input, one a line:
//   send N   sends the template of slot N (0 to 39)
//   bulk     sends all 40 slots as a bulk dump
//   quit     ends (as do SIGTERM and SIGINT; without input it serves until stopped)
// --received FILE appends every message it receives to the file, as it arrives. --leave-after N
// makes it go away abruptly once it has received N messages, as a unit unplugged in the middle of
// a transfer (the tests over JACK use both).
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <sstream>
#include <string>
#include <unistd.h>

#include "JackUnitPorts.h"
#include "support/SimulatedUnit.h"

namespace
{
volatile std::sig_atomic_t g_stop = 0;

void RequestStop(int)
{
    g_stop = 1;
}

// Reports the messages received since the last call; called on the main thread.
void ReportReceived(const CSimulatedUnit& unit, std::size_t& reported)
{
    const std::vector<CSimulatedUnit::Bytes> received = unit.GetReceived();
    for (; reported < received.size(); ++reported)
    {
        const CSimulatedUnit::Bytes& message = received[reported];
        if (message.size() == CSimulatedUnit::kTemplateSize)
            std::printf("received a template for slot %d%s\n", message[12], message[7] != 0 ? " (bulk)" : "");
        else
            std::printf("received %zu bytes\n", message.size());
    }
    std::fflush(stdout);
}

struct Options
{
    const char* clientName = "Trivex QX MIDI";
    int receivedFile = -1;
    long leaveAfter = -1;
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument == "--received" && i + 1 < argc)
            options.receivedFile = ::open(argv[++i], O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
        else if (argument == "--leave-after" && i + 1 < argc)
            options.leaveAfter = std::strtol(argv[++i], nullptr, 10);
        else if (argument.compare(0, 2, "--") != 0)
            options.clientName = argv[i];
        else
            return false;
    }
    return true;
}

// Appends the message to the file in one go, on JACK's thread.
void Append(int file, const CSimulatedUnit::Bytes& message)
{
    std::size_t written = 0;
    while (file >= 0 && written < message.size())
    {
        const ssize_t count = ::write(file, message.data() + written, message.size() - written);
        if (count <= 0)
            return;
        written += static_cast<std::size_t>(count);
    }
}

bool RunCommand(const std::string& line, CSimulatedUnit& unit)
{
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "quit")
        return false;
    if (command == "bulk")
        unit.SendBulkDump();
    else if (command == "send")
    {
        int slot = -1;
        if (words >> slot && slot >= 0 && slot < CSimulatedUnit::kSlotCount)
            unit.SendTemplate(slot);
        else
            std::printf("send needs a slot from 0 to %d\n", CSimulatedUnit::kSlotCount - 1);
    }
    else if (!command.empty())
        std::printf("commands: send N, bulk, quit\n");
    std::fflush(stdout);
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options))
    {
        std::fprintf(stderr, "usage: %s [client name] [--received FILE] [--leave-after N]\n", argv[0]);
        return 2;
    }
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGINT, RequestStop);

    CJackUnitPorts* portsForSending = nullptr;
    CSimulatedUnit unit([&portsForSending](const CSimulatedUnit::Bytes& message) { portsForSending->Send(message); });
    std::atomic<long> received{0};
    CJackUnitPorts ports(options.clientName, [&](const CSimulatedUnit::Bytes& message) {
        unit.Receive(message);
        Append(options.receivedFile, message);
        if (options.leaveAfter >= 0 && ++received >= options.leaveAfter)
            ::_exit(0); // gone at once, its ports with it, as an unplugged unit
    });
    if (!ports.IsOpen())
    {
        std::fprintf(stderr, "%s: no JACK server answers\n", argv[0]);
        return 1;
    }
    portsForSending = &ports;
    std::printf("ready as %s\n", ports.GetClientName().c_str());
    std::fflush(stdout);

    std::size_t reported = 0;
    std::string pending;
    bool inputOpen = true;
    bool connected = false;
    while (g_stop == 0)
    {
        if (!connected && ports.IsConnected())
        {
            connected = true;
            std::printf("connected\n");
            std::fflush(stdout);
        }
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = inputOpen ? poll(&input, 1, 100) : (usleep(100000), 0);
        ReportReceived(unit, reported);
        if (ready <= 0 || (input.revents & (POLLIN | POLLHUP)) == 0)
            continue;
        char buffer[256];
        const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0)
        {
            // Started without a terminal (a script's background job): keep serving until stopped.
            inputOpen = false;
            continue;
        }
        pending.append(buffer, static_cast<std::size_t>(count));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            if (!RunCommand(pending.substr(0, end), unit))
                g_stop = 1;
    }
    return 0;
}

#include "FakeSMTPServer.h"

#include <chrono>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// The longest the server lives, and the longest it waits for a client's next bytes.
const auto kLifetime = std::chrono::seconds(20);
const int kReadTimeoutMs = 5000;

const std::map<std::string, std::string> kPositiveReplies = {
    {"GREETING", "220 fake.test ESMTP\n"}, {"HELO", "250 fake.test\n"},
    {"MAIL", "250 sender ok\n"},           {"RCPT", "250 recipient ok\n"},
    {"DATA", "354 end with a dot\n"},      {"END", "250 queued\n"},
    {"QUIT", "221 bye\n"},
};

int BoundLoopbackSocket(int& port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("cannot bind a loopback socket");
    port = ntohs(address.sin_port);
    return fd;
}

bool SendText(int connection, const std::string& text)
{
    return send(connection, text.data(), text.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(text.size());
}
} // namespace

int ClosedLoopbackPort()
{
    int port = 0;
    close(BoundLoopbackSocket(port)); // bound, never listened on, closed
    return port;
}

FakeSMTPServer::FakeSMTPServer(Replies replies)
    : m_replies(std::move(replies))
{
    m_listener = BoundLoopbackSocket(m_port);
    if (listen(m_listener, 4) != 0)
        throw std::runtime_error("cannot listen on the loopback socket");
    m_thread = std::thread(&FakeSMTPServer::Run, this);
}

FakeSMTPServer::~FakeSMTPServer()
{
    m_stop = true;
    m_thread.join();
    close(m_listener);
}

std::vector<std::string> FakeSMTPServer::Transcripts()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (m_serving && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_transcripts;
}

std::string FakeSMTPServer::ReplyTo(const std::string& verb) const
{
    const auto given = m_replies.find(verb);
    if (given != m_replies.end())
        return given->second;
    const auto positive = kPositiveReplies.find(verb);
    return positive != kPositiveReplies.end() ? positive->second : "500 unknown command\n";
}

void FakeSMTPServer::Run()
{
    const auto end = std::chrono::steady_clock::now() + kLifetime;
    while (!m_stop && std::chrono::steady_clock::now() < end)
    {
        pollfd ready{m_listener, POLLIN, 0};
        if (poll(&ready, 1, 20) != 1)
            continue;
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        m_serving = true;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_transcripts.emplace_back();
        }
        Serve(connection);
        close(connection);
        m_serving = false;
    }
}

void FakeSMTPServer::Serve(int connection)
{
    const std::string greeting = ReplyTo("GREETING");
    if (greeting.empty() || !SendText(connection, greeting))
        return;

    std::string pending; // received bytes not yet answered
    bool inMailText = false;
    while (!m_stop)
    {
        pollfd ready{connection, POLLIN, 0};
        if (poll(&ready, 1, kReadTimeoutMs) != 1)
            return;
        char buffer[4096];
        const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
        if (received <= 0)
            return;
        pending.append(buffer, static_cast<std::size_t>(received));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_transcripts.back().append(buffer, static_cast<std::size_t>(received));
        }

        for (;;)
        {
            std::string reply;
            if (inMailText)
            {
                // The text ends with a line holding only ".".
                const std::size_t end = pending.find("\n.\n");
                if (end == std::string::npos)
                    break;
                pending.erase(0, end + 3);
                inMailText = false;
                reply = ReplyTo("END");
            }
            else
            {
                const std::size_t end = pending.find('\n');
                if (end == std::string::npos)
                    break;
                const std::string verb = pending.substr(0, std::min<std::size_t>(4, end));
                pending.erase(0, end + 1);
                reply = ReplyTo(verb);
                if (verb == "DATA" && reply.compare(0, 3, "354") == 0)
                {
                    inMailText = true;
                    pending.insert(0, "\n"); // the text starts on a fresh line
                }
            }
            if (reply.empty() || !SendText(connection, reply) || reply.compare(0, 3, "221") == 0)
                return;
        }
    }
}

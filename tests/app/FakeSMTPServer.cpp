/*
 * Plays a scripted SMTP server on the loopback address, so that a mail client can be tested
 * without a network. The constructor binds and listens, then starts a thread in which Run accepts
 * one connection at a time and Serve holds the dialogue, answering from the test's replies first
 * and the built-in table second. The test's thread reads what came in through copies taken under
 * m_mutex, which also guards the release flag. A chosen verb can be held back until Release is
 * called, and the destructor releases it too before joining the thread.
 */
#include "FakeSMTPServer.h"

#include <chrono>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// The longest the server lives, and the longest it waits for a client's next bytes.
const auto kLifetime = std::chrono::seconds(90);
// Applies to each wait for bytes, so it starts anew whenever the client sends something.
const int kReadTimeoutMs = 15000;

// Keys are upper-case verbs, plus GREETING for the opening line and END for the answer to a
// finished mail text. STARTTLS and AUTH are refused here; a test that wants them accepted gives
// its own reply. EHLO is missing because Serve builds its answer from the extensions.
const std::map<std::string, std::string> kPositiveReplies = {
    {"GREETING", "220 fake.test ESMTP"}, {"HELO", "250 fake.test"},       {"MAIL", "250 sender ok"},
    {"RCPT", "250 recipient ok"},        {"DATA", "354 end with a dot"},  {"END", "250 queued"},
    {"QUIT", "221 bye"},                 {"RSET", "250 reset"},           {"NOOP", "250 ok"},
    {"STARTTLS", "454 TLS not available"}, {"AUTH", "535 authentication failed"},
};

// A socket on 127.0.0.1 at the port (0: any free one, written back); -1 when it cannot be had.
int BoundLoopbackSocket(int& port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // Lets a fixed port be bound again while old connections on it are still in TIME_WAIT.
    const int reuse = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t size = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    {
        close(fd);
        return -1;
    }
    // For port 0 the system picked the number at bind, and getsockname is what reveals it.
    port = ntohs(address.sin_port);
    return fd;
}

bool SendLine(int connection, const std::string& line)
{
    const std::string text = line + "\r\n";
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test process. A partial send counts as failure.
    return send(connection, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// "MAIL FROM:<a@b>" -> "<a@b>"
std::string Argument(const std::string& line)
{
    // Everything after the colon is kept, parameters too: "MAIL FROM:<a@b> SIZE=9" gives "<a@b>
    // SIZE=9".
    const std::size_t colon = line.find(':');
    return colon == std::string::npos ? std::string() : line.substr(colon + 1);
}
} // namespace

int ClosedLoopbackPort()
{
    int port = 0;
    close(BoundLoopbackSocket(port)); // bound, never listened on, closed
    return port;
}

FakeSMTPServer::FakeSMTPServer(Options options) : m_options(std::move(options))
{
    m_port = m_options.port;
    m_listener = BoundLoopbackSocket(m_port);
    if (m_listener >= 0 && listen(m_listener, 4) != 0)
    {
        close(m_listener);
        m_listener = -1;
    }
    // Clients may connect as soon as the constructor returns: the listening socket queues them
    // until the thread accepts. Without a listener no thread starts.
    if (m_listener >= 0)
        m_thread = std::thread(&FakeSMTPServer::Run, this);
}

FakeSMTPServer::~FakeSMTPServer()
{
    // Order matters: the stop flag is set before Release, so a Serve woken from a held verb sees
    // it, and the listener is closed only after the join, because Run polls it.
    m_stop = true;
    Release();
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        close(m_listener);
}

std::vector<std::string> FakeSMTPServer::Transcripts()
{
    // Waits for the connection being served to end, so that its transcript is whole, but gives up
    // after 20 seconds and returns what there is.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (m_serving && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_transcripts;
}

std::vector<FakeSMTPServer::Mail> FakeSMTPServer::Mails()
{
    // Called only for its wait. It has let go of m_mutex by the time the lock below takes it.
    Transcripts();
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mails;
}

bool FakeSMTPServer::WaitForMail(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // A stored mail is not enough: the client may still be talking, for instance sending
            // QUIT.
            if (!m_mails.empty() && !m_serving)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void FakeSMTPServer::Release()
{
    {
        // Set under the lock, so that the change cannot slip in between the waiter's test of the
        // flag and its sleep, which would lose the wake-up.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bReleased = true;
    }
    m_released.notify_all();
}

void FakeSMTPServer::WaitUntilReleased()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Nothing here clears the flag, so after one Release later held verbs pass at once. The 10
    // seconds keep a forgotten Release from blocking for good.
    m_released.wait_for(lock, std::chrono::seconds(10), [this] { return m_bReleased; });
}

std::string FakeSMTPServer::ReplyTo(const std::string& verb) const
{
    // A test's reply wins even when it is empty, which Serve takes as an order to hang up.
    const auto given = m_options.replies.find(verb);
    if (given != m_options.replies.end())
        return given->second;
    const auto positive = kPositiveReplies.find(verb);
    return positive != kPositiveReplies.end() ? positive->second : "500 unknown command";
}

void FakeSMTPServer::Run()
{
    const auto end = std::chrono::steady_clock::now() + kLifetime;
    while (!m_stop && std::chrono::steady_clock::now() < end)
    {
        pollfd ready{m_listener, POLLIN, 0};
        // The short timeout makes the loop look at m_stop about every 20 ms while no client comes.
        if (poll(&ready, 1, 20) != 1)
            continue;
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        // Raised before the transcript is added and lowered after the close, so whoever sees an
        // entry and no serving has a finished conversation.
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
    if (greeting.empty() || !SendLine(connection, greeting))
        return;

    // TCP keeps no line boundaries: one recv may bring half a command or several, so the inner
    // loop takes whole lines and leaves the rest here.
    std::string pending; // received bytes not yet taken
    bool inMailText = false;
    Mail mail;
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
            std::vector<std::string> reply;
            std::string verb;
            if (inMailText)
            {
                // The text ends with a line holding only ".".
                const std::size_t end = pending.find("\r\n.\r\n");
                if (end == std::string::npos)
                    break;
                // Taken with the line break before it (see DATA below), so that the first line
                // is unstuffed like the others.
                std::string text = pending.substr(0, end + 2);
                // Skips the five bytes of the end mark; what follows is the next command. With
                // "Hi", "..x" and "." sent as lines, pending is "\r\nHi\r\n..x\r\n.\r\n", end is
                // 9, text keeps 11 bytes and mail.text becomes "Hi\r\n.x\r\n".
                pending.erase(0, end + 5);
                inMailText = false;
                for (std::size_t at = text.find("\r\n.."); at != std::string::npos; at = text.find("\r\n..", at + 3))
                    text.erase(at + 2, 1);
                mail.text = text.substr(2);
                verb = "END";
                reply = {ReplyTo("END")};
                // Only a 2xx answer stores the mail, so a test that scripts a refusal finds none
                // in Mails.
                if (reply[0].compare(0, 1, "2") == 0)
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_mails.push_back(mail);
                }
            }
            else
            {
                const std::size_t end = pending.find('\n');
                if (end == std::string::npos)
                    break;
                // A line ended by "\n" alone is still obeyed, but remembered.
                if (end == 0 || pending[end - 1] != '\r')
                    m_bareLineFeed = true;
                const std::string line = pending.substr(0, end > 0 && pending[end - 1] == '\r' ? end - 1 : end);
                pending.erase(0, end + 1);
                verb = Upper(line.substr(0, line.find(' ')));
                if (verb == "EHLO")
                {
                    reply = {"250 fake.test"};
                    for (const std::string& extension : m_options.extensions)
                        reply.push_back("250 " + extension);
                }
                else
                    reply = {ReplyTo(verb)};
                if (verb == "MAIL")
                    mail.from = Argument(line);
                else if (verb == "RCPT")
                    mail.to = Argument(line);
                else if (verb == "DATA" && reply[0].compare(0, 3, "354") == 0)
                {
                    // Reached only on a 354 reply; after any other the next lines are read as
                    // commands.
                    inMailText = true;
                    pending.insert(0, "\r\n"); // the text starts on a fresh line
                }
            }
            // Held after the command took effect: with END held, the mail is already stored while
            // the client still waits for its answer.
            if (verb == m_options.heldVerb)
                WaitUntilReleased();
            for (std::size_t i = 0; i < reply.size(); ++i)
            {
                std::string line = reply[i];
                if (line.empty())
                    return;
                // With two extensions EHLO sends "250-fake.test", "250-" and the first, then "250
                // " and the second; the space marks the last line.
                if (i + 1 < reply.size())
                    line[3] = '-'; // continued: "250-..."
                if (!SendLine(connection, line))
                    return;
            }
            if (reply.back().compare(0, 3, "221") == 0)
                return;
        }
    }
}

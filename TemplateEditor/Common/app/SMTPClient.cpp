/*
 * Speaks the client side of SMTP over a non-blocking TCP socket. SendMail connects, hands the
 * socket to a SocketCloser, waits for the server's greeting and then goes through a table of
 * steps, sending each text and waiting for its reply code before the next. The first failed send
 * or unexpected reply ends the dialogue. Since the socket never blocks, sending and receiving wait
 * in poll, against a deadline fixed when the call starts.
 */
#include "app/SMTPClient.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Longest reply accepted; real replies to these commands are a few lines.
const std::size_t kMaxReplyLength = 16384;

// Closes the socket when the dialogue leaves, whichever way.
class SocketCloser
{
public:
    // Takes over the socket: nobody else may close it afterwards.
    explicit SocketCloser(int socket) : m_socket(socket) {}
    ~SocketCloser()
    {
        if (m_socket >= 0)
            close(m_socket);
    }
    // A copy would close the same descriptor a second time, by then perhaps in use for something
    // else.
    SocketCloser(const SocketCloser&) = delete;
    SocketCloser& operator=(const SocketCloser&) = delete;

private:
    int m_socket;
};

// Milliseconds left until the deadline, at least 0.
int Remaining(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // The floor of 0 matters because poll takes a negative time-out as waiting without limit; 0
    // makes it look once and return.
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

bool SendAll(int socket, const std::string& text, int timeoutMs)
{
    // One deadline covers the whole text, so a server that takes a few bytes at a time cannot
    // stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::size_t sent = 0;
    while (sent < text.size())
    {
        pollfd ready{socket, POLLOUT, 0};
        if (poll(&ready, 1, Remaining(deadline)) <= 0)
            return false;
        // MSG_NOSIGNAL: a server that hangs up fails the send instead of raising SIGPIPE.
        const ssize_t written =
            send(socket, text.data() + sent, text.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        // Nothing was sent but the connection still stands, so wait for the socket again within
        // the same deadline.
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            continue;
        if (written <= 0)
            return false;
        // The send may take just part of the text; the next round goes on from here.
        sent += static_cast<std::size_t>(written);
    }
    return true;
}

// The last line of a reply is "xyz text" or "xyz"; the lines before it are "xyz-text".
bool IsLastReplyLine(const std::string& line)
{
    // "250-first" announces more lines, while "250 done" and the bare "250" end the reply.
    return line.size() < 4 || line[3] != '-';
}

std::string WithoutLineBreaks(const std::string& text)
{
    std::string single;
    for (char c : text)
        if (c != '\n' && c != '\r')
            single += c;
    return single;
}

// SMTP transparency: a body line that starts with "." gets a second one.
std::string DotStuffed(const std::string& body)
{
    std::string stuffed;
    stuffed.reserve(body.size() + 16);
    // True at the start, so that a dot opening the very first line is doubled too. The body
    // ".a\nb.c" becomes "..a\nb.c": the dot inside a line stays single.
    bool lineStart = true;
    for (char c : body)
    {
        if (lineStart && c == '.')
            stuffed += '.';
        stuffed += c;
        lineStart = c == '\n';
    }
    return stuffed;
}
} // namespace

int ConnectSMTPServer(const MailSettings& settings)
{
    if (settings.server.empty())
        return -1;
    addrinfo hints{};
    // The lookup is limited to IPv4 stream addresses because the socket below is of that kind.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(settings.port);
    if (getaddrinfo(settings.server.utf8_str(), port.c_str(), &hints, &found) != 0 || !found)
        return -1;

    // A non-blocking connect returns at once with EINPROGRESS, which lets poll apply the connect
    // time-out.
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    bool connected = false;
    if (socket >= 0)
    {
        if (connect(socket, found->ai_addr, found->ai_addrlen) == 0)
            connected = true;
        else if (errno == EINPROGRESS)
        {
            pollfd ready{socket, POLLOUT, 0};
            int error = 0;
            socklen_t size = sizeof error;
            // The socket turns writable when the attempt ends, whether it succeeded or failed;
            // SO_ERROR tells which, with 0 for success.
            connected = poll(&ready, 1, settings.connectTimeoutMs) == 1 &&
                        getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        }
    }
    // The address list has to live until connect has used it.
    freeaddrinfo(found);
    if (!connected)
    {
        if (socket >= 0)
            close(socket);
        return -1;
    }
    // The socket is still non-blocking, and the caller now has to close it.
    return socket;
}

bool ExpectSMTPReply(int socket, const char* code, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string reply;
    std::size_t lineStart = 0;
    while (reply.size() <= kMaxReplyLength)
    {
        // Look at every complete line received so far.
        for (std::size_t end = reply.find('\n', lineStart); end != std::string::npos;
             end = reply.find('\n', lineStart))
        {
            // For "250-a\r\n250 b\r\n" the first round takes "250-a" and goes on, the second takes
            // "250 b" and decides. A line without its line feed stays in reply until more bytes
            // arrive.
            std::string line = reply.substr(lineStart, end - lineStart);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lineStart = end + 1;
            // The code is compared on the last line alone; a last line shorter than three
            // characters is a failure.
            if (IsLastReplyLine(line))
                return line.size() >= 3 && line.compare(0, 3, code) == 0;
        }

        pollfd ready{socket, POLLIN, 0};
        if (poll(&ready, 1, Remaining(deadline)) <= 0)
            return false;
        char buffer[1024];
        const ssize_t received = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            continue;
        if (received <= 0)
            return false; // closed by the server, or a receive error
        reply.append(buffer, static_cast<std::size_t>(received));
    }
    return false;
}

bool SendMail(const MailSettings& settings, const std::string& replyTo,
              const std::string& recipient, const std::string& body,
              const std::string& greetingName)
{
    const int socket = ConnectSMTPServer(settings);
    if (socket < 0)
        return false;
    SocketCloser closer(socket);

    const int timeout = settings.replyTimeoutMs;
    const std::string sender(settings.sender.utf8_str());
    struct Step
    {
        std::string line;
        const char* code;
    };
    // The order is fixed by the protocol. The lone dot after the body ends the mail, so the body
    // "Hi" goes out as "Hi\n.\n", and DotStuffed keeps a line of the body from being taken for
    // that end.
    const Step steps[] = {
        {"HELO " + WithoutLineBreaks(greetingName) + "\n", "250"},
        {"MAIL FROM:<" + WithoutLineBreaks(sender) + ">\n", "250"},
        {"RCPT TO:<" + WithoutLineBreaks(recipient) + ">\n", "250"},
        // The DATA command and the first header line go as one piece.
        {"DATA\nReply-To: <" + WithoutLineBreaks(replyTo) + ">\n", "354"},
        {DotStuffed(body) + "\n.\n", "250"},
        {"QUIT\n", "221"},
    };

    // The server speaks first: its 220 greeting must be read before HELO, or it would be taken for
    // the reply to HELO.
    if (!ExpectSMTPReply(socket, "220", timeout))
        return false;
    for (const Step& step : steps)
        if (!SendAll(socket, step.line, timeout) || !ExpectSMTPReply(socket, step.code, timeout))
            return false;
    return true;
}

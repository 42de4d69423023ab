#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small ESMTP server of the test's own on 127.0.0.1, on its own thread. It takes connections one
// after another, greets, answers each command line (ended by CR LF) by its verb, and takes the
// mail text after DATA up to its closing "." line. It records every byte each connection sent and
// every mail it accepted. It offers no TLS: STARTTLS is answered "454", which a client may take
// as "go on without" or as a failure.
class FakeSMTPServer
{
public:
    struct Options
    {
        // The extensions EHLO announces ("STARTTLS", "AUTH PLAIN LOGIN", ...).
        std::vector<std::string> extensions;
        // Replies by verb in place of the positive ones ("RCPT" -> "550 no such mailbox"; "END"
        // is the reply to the mail text, "GREETING" the first line); an empty reply closes the
        // connection instead.
        std::map<std::string, std::string> replies;
        // A verb whose reply waits until Release() (or ten seconds).
        std::string heldVerb;
        // 0: any free port.
        int port = 0;
    };

    struct Mail
    {
        std::string from; // the envelope sender, as given to MAIL FROM
        std::string to;   // the envelope recipient, as given to RCPT TO
        std::string text; // the mail text as sent (headers and body, CR LF kept), dots unstuffed
    };

    FakeSMTPServer() : FakeSMTPServer(Options()) {}
    explicit FakeSMTPServer(Options options);
    ~FakeSMTPServer();
    FakeSMTPServer(const FakeSMTPServer&) = delete;
    FakeSMTPServer& operator=(const FakeSMTPServer&) = delete;

    // False when the port could not be had (a fixed port in use, say); nothing is served then.
    bool Listening() const { return m_listener >= 0; }
    int Port() const { return m_port; }

    // What each connection sent so far, in the order of the connections; waits until the
    // connection being served has ended.
    std::vector<std::string> Transcripts();
    // The mails accepted so far; waits like Transcripts.
    std::vector<Mail> Mails();
    // Waits until a mail has been accepted and its connection has ended; false after the time.
    bool WaitForMail(int timeoutMs);
    // True when some command line ended in a bare line feed instead of CR LF.
    bool SawBareLineFeed() const { return m_bareLineFeed; }
    // Sends the held reply.
    void Release();

private:
    void Run();
    void Serve(int connection);
    std::string ReplyTo(const std::string& verb) const;
    void WaitUntilReleased();

    Options m_options;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_serving{false};
    std::atomic<bool> m_bareLineFeed{false};
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_bReleased = false;
    std::vector<std::string> m_transcripts;
    std::vector<Mail> m_mails;
    std::thread m_thread;
};

// A port on 127.0.0.1 where nothing listens: connecting there is refused.
int ClosedLoopbackPort();

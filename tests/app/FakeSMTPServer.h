#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small SMTP server of the test's own on 127.0.0.1 (a free port), on its own thread. It takes
// connections one after another, greets, answers each command by its verb and reads the mail
// text after DATA up to its closing "." line. It records every byte each connection sent, and
// stops by itself after twenty seconds at the latest.
class FakeSMTPServer
{
public:
    // Replies by verb ("HELO", "MAIL", "RCPT", "DATA", "QUIT", "GREETING" on connect, "END" after
    // the mail text), each with its line feeds; an empty reply closes the connection instead.
    // Verbs not given get a positive reply.
    using Replies = std::map<std::string, std::string>;
    explicit FakeSMTPServer(Replies replies = Replies());
    ~FakeSMTPServer();
    FakeSMTPServer(const FakeSMTPServer&) = delete;
    FakeSMTPServer& operator=(const FakeSMTPServer&) = delete;

    int Port() const { return m_port; }

    // What each connection sent so far, in the order of the connections; waits until the
    // connection being served has ended.
    std::vector<std::string> Transcripts();

private:
    void Run();
    void Serve(int connection);
    std::string ReplyTo(const std::string& verb) const;

    std::map<std::string, std::string> m_replies;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_serving{false};
    std::mutex m_mutex;
    std::vector<std::string> m_transcripts;
    std::thread m_thread;
};

// A port on 127.0.0.1 where nothing listens: connecting there is refused.
int ClosedLoopbackPort();

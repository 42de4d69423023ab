#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// A program the tests start and stop themselves (a JACK server, the stand-in unit): started with
// the arguments given, its standard output readable line by line, stopped by its id when the
// object goes, whatever the test did.
class CChildProcess
{
public:
    CChildProcess() = default;
    ~CChildProcess();
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    // False when the program could not be started. With input, its standard input is a pipe that
    // WriteLine writes to; else it shares this process's.
    bool Start(const std::vector<std::string>& arguments, bool withInput = false);
    // Writes the line and a line break to its standard input; false without an input pipe or
    // when the program no longer reads.
    bool WriteLine(const std::string& line);
    // The next line the program printed, without its line break; "" when none came within the
    // time or the program's output ended.
    std::string ReadLine(int timeoutMilliseconds);
    // Whether it still runs (false once it has ended, by itself or by Stop).
    bool IsRunning();
    // Ends it (SIGTERM, then SIGKILL when it has not ended within the grace time) and waits for it.
    void Stop(int graceMilliseconds = 2000);
    pid_t GetId() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_output = -1;
    int m_input = -1;
    bool m_ended = false;
    std::string m_buffered;
};

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "midi/MessageListener.h"
#include "midi/ProgressListener.h"
#include "midi/SysExListener.h"
#include "model/SysExStream.h"

// Records, in one log, every call the MIDI device manager makes on it; each call can run an
// action first, as a listener that calls the manager back.
class CRecordingListener : public IProgressListener, public ISysExListener, public IMessageListener
{
public:
    explicit CRecordingListener(std::vector<std::string>& log, std::string name = "")
        : m_log(log), m_name(std::move(name))
    {
    }

    void TransferStarted() override { Record("started"); }
    void TransferWaiting() override { Record("waiting"); }
    void TransferComplete() override { Record("complete"); }
    void TransferFailed() override { Record("failed"); }
    void SysExReceived(const CSysExStream& message) override
    {
        Record("sysex " + std::to_string(message.size()));
        if (onSysEx)
            onSysEx(message);
        received.push_back(message.GetBytes()); // read after whatever the action did
    }
    void SysExInterrupted() override { Record("interrupted"); }
    void MessageReceived(int status, int data1, int data2) override
    {
        Record("message " + std::to_string(status) + " " + std::to_string(data1) + " " + std::to_string(data2));
        if (onMessage)
            onMessage();
    }

    std::function<void()> onComplete;
    std::function<void(const CSysExStream&)> onSysEx;
    std::function<void()> onMessage;
    std::vector<std::vector<unsigned char>> received;

private:
    void Record(const std::string& call)
    {
        m_log.push_back(m_name.empty() ? call : m_name + " " + call);
        if (call == "complete" && onComplete)
            onComplete();
    }

    std::vector<std::string>& m_log;
    std::string m_name;
};

#include "midi/MIDIDeviceManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "midi/MIDIClient.h"
#include "midi/MessageListener.h"
#include "midi/MidiInput.h"
#include "midi/MidiOutput.h"
#include "midi/ProgressListener.h"
#include "midi/SysExListener.h"
#include "model/SysExStream.h"

namespace
{

const char kClientName[] = "OrvantaEditor";
// The idle and receive steps check the selected input's port on every 201st tick, about every 4 s.
constexpr int kPortCheckTicks = 200;

// A delivery of one short message in progress: the listeners at [next, end) are still due.
// Listeners removed meanwhile move the bounds, so nobody is skipped, called twice or called
// after removal.
struct Delivery
{
    std::size_t next = 0;
    std::size_t end = 0;
};

struct Manager
{
    eMIDIState state = kMIDIStateNone;
    bool releaseMode = false;
    bool releaseRequest = false;
    bool reopenRequest = false;
    int tickCounter = 0;
    IProgressListener* progressListener = nullptr;
    ISysExListener* sysExListener = nullptr;
    std::unique_ptr<MidiOutput> output;
    std::unique_ptr<MidiInput> input;
    int outputIndex = -1;
    int inputIndex = -1;
    int deviceCount = -1;
    std::vector<unsigned char> sendBuffer;
    // Counts the starts and ends of transfers, so that a tick sees whether a listener changed
    // the course while it was being called.
    unsigned transfer = 0;
};

Manager g_manager;
std::vector<IMessageListener*> g_messageListeners;
std::vector<Delivery*> g_deliveries; // nested when a listener polls from inside its call


bool SendPendingSysEx()
{
    Manager& m = g_manager;
    if (!m.output)
        return false;
    const std::vector<unsigned char> bytes = m.sendBuffer;
    return m.output->SendSysex(bytes.data(), bytes.size());
}

void ProcessMIDISend()
{
    Manager& m = g_manager;
    IProgressListener* listener = m.progressListener;
    const unsigned transfer = m.transfer;
    if (listener)
        listener->TransferStarted();
    if (m.transfer != transfer || m.state != kMIDIStateSendPending)
        return; // the listener stopped or replaced the send
    const bool sent = SendPendingSysEx();
    m.state = kMIDIStateIdle;
    if (listener)
    {
        if (sent)
            listener->TransferComplete();
        else
            listener->TransferFailed();
    }
}

// Takes the oldest waiting SysEx record as a message; false when none waits.
bool ReadMIDISysEx(CSysExStream& message)
{
    Manager& m = g_manager;
    if (!m.input || !m.input->HasSysex())
        return false;
    const MIDI::Sysex record = m.input->GetSysex();
    const unsigned char* begin = record.data;
    const unsigned char* end = std::find(begin, begin + MIDI::kMaxSysexLength, 0xF7);
    if (end != begin + MIDI::kMaxSysexLength)
        ++end;
    message = CSysExStream(std::basic_string<unsigned char>(begin, end));
    return true;
}

// The port check, counted on the ticks that run it: on every 201st, false when an input is
// selected whose port is not open or whose source has gone.
bool CheckInputPort()
{
    Manager& m = g_manager;
    if (m.inputIndex < 0 || ++m.tickCounter <= kPortCheckTicks)
        return true;
    m.tickCounter = 0;
    return m.input && m.input->IsSourcePresent();
}

// False when the port check found the input lost; the receive goes on (its listener can still
// cancel it).
bool ProcessMIDIReceive()
{
    Manager& m = g_manager;
    const bool inputPresent = CheckInputPort();
    CSysExStream message;
    if (!ReadMIDISysEx(message))
    {
        if (m.progressListener)
            m.progressListener->TransferWaiting();
        return inputPresent;
    }
    if (m.progressListener)
        m.progressListener->TransferComplete();
    // A transfer started from TransferComplete is overwritten here (start it from SysExReceived);
    // a manager that was closed or shut down meanwhile stays so.
    if (m.state != kMIDIStateNone && m.state != kMIDIStateClosed)
        m.state = kMIDIStateIdle;
    ISysExListener* listener = m.sysExListener;
    m.sysExListener = nullptr;
    if (listener)
        listener->SysExReceived(message);
    return inputPresent;
}

void DeliverMessage(const MIDI::Event& event)
{
    Delivery delivery;
    delivery.end = g_messageListeners.size();
    g_deliveries.push_back(&delivery);
    struct Finish
    {
        ~Finish() { g_deliveries.pop_back(); }
    } finish;
    while (delivery.next < delivery.end)
    {
        IMessageListener* listener = g_messageListeners[delivery.next++];
        listener->MessageReceived(event.status, event.data1, event.data2);
    }
}

bool ProcessMIDIMessages()
{
    Manager& m = g_manager;
    if (m.inputIndex < 0)
        return true;
    if (!CheckInputPort())
        return false;
    // A listener may start a transfer or change the ports from inside its call: the messages
    // still waiting then wait for the next idle tick.
    while (m.state == kMIDIStateIdle && m.input && m.input->HasEvent())
        DeliverMessage(m.input->GetEvent());
    if (m.state == kMIDIStateIdle && m.input)
        m.input->FlushSysex(); // nobody listens
    return true;
}

// Selects device index for one kind of port. The new port opens before the old one closes, so
// that a device that cannot be opened leaves the port in use open and selected; only when no
// port was open does the index change anyway, so that the caller can name the device it reports.
// In release mode the port opens at the next reopen.
template <typename Port, typename OpenPort>
bool SelectPort(std::unique_ptr<Port>& port, int& selectedIndex, int index, OpenPort open)
{
    if (g_manager.releaseMode)
    {
        selectedIndex = index;
        return true;
    }
    std::unique_ptr<Port> opened(open());
    if (!opened)
    {
        if (!port)
            selectedIndex = index;
        return false;
    }
    port = std::move(opened);
    selectedIndex = index;
    return true;
}

} // namespace

bool InitMIDI(bool releaseMode)
{
    if (g_manager.state != kMIDIStateNone)
        ShutdownMIDI();
    if (!CreateMIDIClient(kClientName))
        return false;
    Manager& m = g_manager;
    m.releaseMode = releaseMode;
    m.state = releaseMode ? kMIDIStateClosed : kMIDIStateIdle;
    m.deviceCount = GetNumMIDISources() + GetNumMIDIDestinations();
    return true;
}

void ShutdownMIDI()
{
    Manager& m = g_manager;
    m.input.reset();
    m.output.reset();
    DisposeMIDIClient();
    const unsigned transfer = m.transfer;
    m = Manager();
    m.transfer = transfer + 1;
}

eMIDIState GetMIDIState()
{
    return g_manager.state;
}

int GetNumMIDIDevices()
{
    return g_manager.deviceCount;
}

bool IsMIDIInputIndex(int index)
{
    return index >= 0 && index < GetNumMIDISources();
}

bool IsMIDIOutputIndex(int index)
{
    return index >= GetNumMIDISources() && index < g_manager.deviceCount;
}

wxString GetMIDIDeviceName(int index)
{
    if (IsMIDIInputIndex(index))
        return wxString::FromUTF8(GetMIDISourceName(index, true));
    if (!IsMIDIOutputIndex(index))
        return wxString();
    return wxString::FromUTF8(GetMIDIDestinationName(index - GetNumMIDISources(), true));
}

bool IsMIDIDevicePresent(const wxString& text)
{
    for (int i = 0; i < g_manager.deviceCount; ++i)
        if (GetMIDIDeviceName(i).Contains(text))
            return true;
    return false;
}

bool SelectMIDIInput(int index)
{
    if (!IsMIDIInputIndex(index))
        return false;
    return SelectPort(g_manager.input, g_manager.inputIndex, index, [index] { return NewMidiInput(index); });
}

bool SelectFirstMIDIInput()
{
    if (GetNumMIDISources() == 0)
        return false;
    SelectMIDIInput(0);
    return true;
}

bool SelectMIDIInputByName(const wxString& text)
{
    for (int i = 0; i < GetNumMIDISources(); ++i)
        if (GetMIDIDeviceName(i).Contains(text))
            return SelectMIDIInput(i);
    return false;
}

bool SelectMIDIOutput(int index)
{
    if (!IsMIDIOutputIndex(index))
        return false;
    return SelectPort(g_manager.output, g_manager.outputIndex, index,
                      [index] { return NewMidiOutput(index - GetNumMIDISources()); });
}

bool SelectFirstMIDIOutput()
{
    if (!IsMIDIOutputIndex(GetNumMIDISources()))
        return false;
    SelectMIDIOutput(GetNumMIDISources());
    return true;
}

bool SelectMIDIOutputByName(const wxString& text)
{
    for (int i = GetNumMIDISources(); i < g_manager.deviceCount; ++i)
        if (GetMIDIDeviceName(i).Contains(text))
            return SelectMIDIOutput(i);
    return false;
}

int GetSelectedMIDIInput()
{
    return g_manager.inputIndex;
}

int GetSelectedMIDIOutput()
{
    return g_manager.outputIndex;
}

bool OpenMIDIInput()
{
    Manager& m = g_manager;
    m.input.reset();
    if (m.inputIndex < 0)
        return true;
    m.input.reset(NewMidiInput(m.inputIndex));
    return m.input != nullptr;
}

bool OpenMIDIOutput()
{
    Manager& m = g_manager;
    m.output.reset();
    if (m.outputIndex < 0)
        return true;
    m.output.reset(NewMidiOutput(m.outputIndex - GetNumMIDISources()));
    return m.output != nullptr;
}

bool OpenMIDIPorts()
{
    if (!OpenMIDIInput() || !OpenMIDIOutput())
        return false;
    g_manager.state = kMIDIStateIdle;
    return true;
}

void CloseMIDIPorts()
{
    Manager& m = g_manager;
    m.input.reset();
    m.output.reset();
    m.state = kMIDIStateClosed;
    ++m.transfer;
}

void RequestMIDIRelease()
{
    if (g_manager.releaseMode)
        g_manager.releaseRequest = true;
}

bool RequestMIDIReopen()
{
    if (g_manager.releaseMode)
        g_manager.reopenRequest = true;
    return g_manager.reopenRequest;
}

bool SendSysExDump(const CSysExStream& message, IProgressListener* progressListener)
{
    Manager& m = g_manager;
    if (!m.output)
        return false;
    m.sendBuffer = message.GetBytes();
    m.progressListener = progressListener;
    m.state = kMIDIStateSendPending;
    ++m.transfer;
    return true;
}

bool ListenForSysEx(ISysExListener* sysExListener, IProgressListener* progressListener)
{
    Manager& m = g_manager;
    if (!m.input || sysExListener == nullptr)
        return false;
    m.sysExListener = sysExListener;
    m.progressListener = progressListener;
    m.state = kMIDIStateReceiving;
    ++m.transfer;
    return true;
}

void StopListeningForSysEx()
{
    Manager& m = g_manager;
    m.sysExListener = nullptr;
    m.progressListener = nullptr;
    m.state = kMIDIStateIdle;
    ++m.transfer;
}

bool IsListeningForSysEx()
{
    return g_manager.state == kMIDIStateReceiving;
}

bool AddMIDIMessageListener(IMessageListener* listener)
{
    g_messageListeners.push_back(listener);
    return true;
}

bool RemoveMIDIMessageListener(IMessageListener* listener)
{
    const auto found = std::find(g_messageListeners.begin(), g_messageListeners.end(), listener);
    if (found == g_messageListeners.end())
        return false;
    const auto index = static_cast<std::size_t>(found - g_messageListeners.begin());
    g_messageListeners.erase(found);
    for (Delivery* delivery : g_deliveries)
    {
        if (index < delivery->next)
        {
            --delivery->next;
            --delivery->end;
        }
        else if (index < delivery->end)
            --delivery->end;
    }
    return true;
}

bool PollMIDI()
{
    Manager& m = g_manager;
    switch (m.state)
    {
    case kMIDIStateClosed:
        if (m.reopenRequest && OpenMIDIPorts())
            m.reopenRequest = false;
        m.releaseRequest = false;
        return true;
    case kMIDIStateSendPending:
        ProcessMIDISend();
        return true;
    case kMIDIStateReceiving:
        return ProcessMIDIReceive();
    case kMIDIStateIdle:
        if (m.releaseMode)
        {
            if (m.releaseRequest)
            {
                CloseMIDIPorts();
                m.releaseRequest = false;
                return true;
            }
            m.reopenRequest = false;
        }
        return ProcessMIDIMessages();
    default:
        return true;
    }
}

/*
 * Sends SysEx messages and short events through one backend connection. SendSysex takes the send
 * lock, copies the message into the member buffer and submits it with this object as its
 * completion; SendCompleted then frees the lock. Short events bypass both lock and buffer.
 */
#include "midi/MidiOutput.h"

#include "midi/MessageLength.h"

namespace
{
constexpr int kSendLockWaitMs = 100;
constexpr int kCloseLockWaitMs = 2000;

// Short messages need no send lock; their completion has nothing to release.
class CNoCompletion : public IMIDISendCompletion
{
public:
    void SendCompleted() override {}
};
CNoCompletion g_noCompletion;
} // namespace

MidiOutput::~MidiOutput()
{
    m_sendLock.Lock(kCloseLockWaitMs);
    m_connection.reset();
}

bool MidiOutput::Open(IMIDIBackend& backend, const MIDIEndpoint& destination)
{
    m_connection = backend.OpenDestination(destination);
    m_uniqueID = destination.uniqueID;
    return m_connection != nullptr;
}

bool MidiOutput::SendSysex(const unsigned char* bytes, std::size_t length)
{
    // The connection is tested first, so an output without one returns at once and leaves the lock
    // alone.
    if (!m_connection || !m_sendLock.Lock(kSendLockWaitMs))
        return false;

    std::size_t count = 0;
    for (std::size_t i = 0; i < length && bytes[i] != 0xF7; ++i)
    {
        // The last slot is kept for the closing 0xF7: with a 4352-byte buffer, the 4352nd byte
        // before any 0xF7 is refused.
        if (count == MIDI::kMaxSysexLength - 1)
        {
            m_sendLock.Unlock(); // too long: nothing is sent
            return false;
        }
        m_buffer[count++] = bytes[i];
    }
    m_buffer[count++] = 0xF7;

    // The completion may come before Submit returns, as with RtMidi, so nothing after a successful
    // call touches the buffer.
    if (!m_connection->Submit(m_buffer, count, *this))
    {
        m_sendLock.Unlock(); // no completion follows a refused request
        return false;
    }
    return true;
}

bool MidiOutput::SendEvent(const MIDI::Event& event)
{
    const int length = GetMIDIMessageLength(event.status);
    if (!m_connection || length == 0)
        return false;
    const unsigned char bytes[3] = {event.status, static_cast<unsigned char>(event.data1),
                                    static_cast<unsigned char>(event.data2)};
    return m_connection->Submit(bytes, static_cast<std::size_t>(length), g_noCompletion);
}

void MidiOutput::SendCompleted()
{
    m_sendLock.Unlock();
}

#pragma once

#include <memory>

#include "midi/BinarySemaphore.h"
#include "midi/MIDIBackend.h"
#include "midi/MIDIPort.h"

// An output port on one destination of the MIDI system. One SysEx message is in flight at a
// time: the send lock is taken by SendSysex and released by the system's completion, on
// whatever thread that comes.
class MidiOutput : public MIDI::Output, private IMIDISendCompletion
{
public:
    MidiOutput() = default;
    // Waits up to 2 s for a send in flight, then closes the destination, after which no
    // completion can reach this output any more.
    ~MidiOutput() override;

    // Aims the output at the destination; false when the system cannot open it.
    bool Open(IMIDIBackend& backend, const MIDIEndpoint& destination);

    // Sends the bytes up to the first 0xF7, then 0xF7. Refused (false, nothing sent) when the
    // previous message is still in flight after 100 ms, when more than 4351 bytes precede the
    // 0xF7, when the destination has gone or when the system refuses it; a refusal leaves the
    // send lock free.
    bool SendSysex(const unsigned char* bytes, std::size_t length) override;
    bool SendEvent(const MIDI::Event& event) override;
    int GetUniqueID() override { return m_uniqueID; }
    bool IsDestinationPresent() override { return m_connection && m_connection->IsPresent(); }

private:
    void SendCompleted() override;

    std::unique_ptr<IMIDIDestinationConnection> m_connection;
    unsigned char m_buffer[MIDI::kMaxSysexLength] = {};
    CBinarySemaphore m_sendLock;
    int m_uniqueID = 0;
};

#pragma once

#include <cstddef>
#include <cstdint>

#include "midi/MIDIRecords.h"
#include "midi/QueueBuffer.h"

namespace MIDI
{

// Slots of each of an input's two rings (255 records can wait in each).
constexpr int kQueueSize = 256;

// An input port. A MIDI system's thread feeds it packets (ParseMIDIPacket), which fill two rings;
// the GUI thread drains them with the reader operations. The SysEx ring holds 256 records of more
// than 4 KB each, so inputs live on the heap.
class Input
{
public:
    Input() = default;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    virtual ~Input() = default;

    // Reader operations, GUI thread only. GetEvent and GetSysex may be called only after HasEvent
    // and HasSysex answered true.
    virtual bool HasEvent() { return !m_events.IsEmpty(); }
    virtual Event GetEvent() { return m_events.Pop(); }
    virtual bool HasSysex() { return !m_sysexes.IsEmpty(); }
    virtual Sysex GetSysex() { return m_sysexes.Pop(); }
    virtual void FlushSysex() { m_sysexes.Flush(); }
    virtual int GetUniqueID() { return -1; }
    // Whether the source the input listens to is still there; once false it stays false.
    virtual bool IsSourcePresent() { return true; }

    // Producer operations, on the MIDI system's thread only.
    void HandleEvent(const Event& event) { m_events.GetWriter().Push(event); }
    void HandleSysex(const Sysex& sysex) { m_sysexes.GetWriter().Push(sysex); }
    // The message being collected across packets.
    Sysex& GetCollectedSysex() { return m_collected; }

    // Records lost because their ring was full.
    std::uint32_t GetDroppedEventCount() const { return m_events.GetWriter().GetDroppedCount(); }
    std::uint32_t GetDroppedSysexCount() const { return m_sysexes.GetWriter().GetDroppedCount(); }

private:
    Sysex m_collected;
    LocalQueue<Event, kQueueSize> m_events;
    LocalQueue<Sysex, kQueueSize> m_sysexes;
};

// An output port.
class Output
{
public:
    Output() = default;
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    virtual ~Output() = default;

    // Sends one short message; false when it could not be sent.
    virtual bool SendEvent(const Event& event) = 0;
    // Sends one SysEx message: the bytes up to its first 0xF7, then 0xF7. False when it is refused.
    virtual bool SendSysex(const unsigned char* bytes, std::size_t length) = 0;
    virtual int GetUniqueID() { return -1; }
    // Whether the destination is still there; once false it stays false, and every send fails.
    virtual bool IsDestinationPresent() { return true; }
};

} // namespace MIDI

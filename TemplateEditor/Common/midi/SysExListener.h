#pragma once

class CSysExStream;

// Receives the one SysEx message that a listen of the MIDI device manager waits for.
class ISysExListener
{
public:
    virtual ~ISysExListener() = default;
    // The message is the listener's to read during the call, whatever manager operation it
    // calls meanwhile; the manager is idle again, so the listener may listen for the next one.
    virtual void SysExReceived(const CSysExStream& message) = 0;
    // Part of the interface for listeners that follow interrupted transfers; the manager never
    // raises it.
    virtual void SysExInterrupted() = 0;
};

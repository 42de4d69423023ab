#pragma once

// Follows one transfer of the MIDI device manager. Every call comes from PollMIDI, on the GUI
// thread; the listener may call any manager operation from inside it.
class IProgressListener
{
public:
    virtual ~IProgressListener() = default;
    // A send is about to be made.
    virtual void TransferStarted() = 0;
    // One tick of a receive passed without the awaited message.
    virtual void TransferWaiting() = 0;
    // The send was handed to the output port, or the awaited message arrived. For a receive the
    // manager is still receiving during this call: start the next transfer from SysExReceived.
    virtual void TransferComplete() = 0;
    // The send could not be made (no output port, the previous send still in flight, refused).
    virtual void TransferFailed() = 0;
};

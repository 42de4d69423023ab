#pragma once

// Receives the short MIDI messages that arrive while the MIDI device manager runs no transfer.
class IMessageListener
{
public:
    virtual ~IMessageListener() = default;
    // status is the status byte; data1 and data2 the data bytes, 0 where the message has none.
    virtual void MessageReceived(int status, int data1, int data2) = 0;
};

#pragma once

#include <wx/string.h>

class CSysExStream;
class IMessageListener;
class IProgressListener;
class ISysExListener;

// The one place through which the program uses MIDI: the device list (every source, then every
// destination), one open input port and one open output port, and a small state machine that
// PollMIDI advances once per idle tick (about every 20 ms) on the GUI thread: one tick sends a
// pending SysEx dump, waits for one SysEx dump, or delivers the short messages that arrived.
// Every listener call is made from PollMIDI; the manager never owns a listener.

enum eMIDIState
{
    kMIDIStateNone = 0,        // not started
    kMIDIStateClosed = 1,      // ports closed (release mode)
    kMIDIStateSendPending = 2, // a SysEx dump goes out at the next tick
    kMIDIStateReceiving = 3,   // waiting for one SysEx dump
    kMIDIStateIdle = 4,
};

// --- Start and stop --------------------------------------------------------------------------
// Creates the MIDI client and takes the device list once. False, with nothing changed, when the
// MIDI system refuses; a machine without MIDI gets a list with no devices. In release mode the
// ports close while the application is inactive (RequestMIDIRelease / RequestMIDIReopen). No
// port is open afterwards.
bool InitMIDI(bool releaseMode);
// Deletes both ports and the client; the manager is as before InitMIDI (message listeners stay).
void ShutdownMIDI();
eMIDIState GetMIDIState();

// --- Device list -----------------------------------------------------------------------------
int GetNumMIDIDevices(); // -1 before InitMIDI
bool IsMIDIInputIndex(int index);
bool IsMIDIOutputIndex(int index);
wxString GetMIDIDeviceName(int index); // "Device: Endpoint"; "" outside the list
bool IsMIDIDevicePresent(const wxString& text); // some device name contains the text

// --- Selection and ports -----------------------------------------------------------------------
// A select opens the new port before it closes the old one. When the port cannot be opened it
// returns false: a port that was open stays open and selected; when none was, the index changes
// anyway, so the caller can report the device by name.
bool SelectMIDIInput(int index);
bool SelectFirstMIDIInput(); // true when there is a source, whether or not its port opened
bool SelectMIDIInputByName(const wxString& text); // the first source whose name contains text
bool SelectMIDIOutput(int index);
bool SelectFirstMIDIOutput();
bool SelectMIDIOutputByName(const wxString& text);
// The selected input and output, as indexes into the device list; -1 when none is selected.
int GetSelectedMIDIInput();
int GetSelectedMIDIOutput();
bool OpenMIDIInput();
bool OpenMIDIOutput();
bool OpenMIDIPorts();
void CloseMIDIPorts();
void RequestMIDIRelease();
bool RequestMIDIReopen();

// --- Transfers -----------------------------------------------------------------------------------
// Sends the message at the next tick; false, with nothing changed, when no output port is open.
bool SendSysExDump(const CSysExStream& message, IProgressListener* progressListener);
// Waits for one SysEx message (sysExListener not null, progressListener may be); false, with
// nothing changed, when no input port is open. A message that arrived since the last idle tick
// counts as the awaited one.
bool ListenForSysEx(ISysExListener* sysExListener, IProgressListener* progressListener);
void StopListeningForSysEx();
bool IsListeningForSysEx();

// --- Short messages --------------------------------------------------------------------------
// Listeners are called in registration order; one added twice is called twice. A listener may
// add or remove listeners from inside MessageReceived: one removed then is not called any more,
// one added then is called from the next message on.
bool AddMIDIMessageListener(IMessageListener* listener);
bool RemoveMIDIMessageListener(IMessageListener* listener); // its first occurrence

// --- The tick --------------------------------------------------------------------------------
// One step of the state machine; false only when an input is selected whose port is not open or
// whose source has gone, found on every 201st idle or receiving tick.
bool PollMIDI();

#pragma once

#include <memory>
#include <string>

#include "midi/MIDIBackend.h"

class MidiInput;
class MidiOutput;

// The one MIDI client of the process and its list of sources and destinations. The list is taken
// once, when the client is created, so that a device keeps its index for the whole run; devices
// added later are not listed, and one that has gone cannot be opened.

// The MIDI system the next CreateMIDIClient starts: null (the default) means the system of this
// machine, chosen as the client is created (ALSA, else JACK, else none on Linux). Tests install
// theirs.
void SetMIDIBackend(std::shared_ptr<IMIDIBackend> backend);

// Creates the client; false when the MIDI system exists and refuses. A machine with no MIDI
// system gets a client with no devices.
bool CreateMIDIClient(const std::string& name);
// Disposes of the client; the ports must have been deleted before.
void DisposeMIDIClient();
// The running system's name ("ALSA", "JACK", "none", ...), "" without a client.
std::string GetMIDISystemName();

int GetNumMIDISources();
int GetNumMIDIDestinations();

// A new port on source (destination) i, owned by the caller; null when i is out of range or the
// port cannot be opened.
MidiInput* NewMidiInput(int sourceIndex);
MidiOutput* NewMidiOutput(int destinationIndex);

// "Device: Endpoint" (with endpoint name) or the device's name alone; an endpoint without a
// device is named by itself; "" when i is out of range.
std::string GetMIDISourceName(int sourceIndex, bool withEndpointName);
std::string GetMIDIDestinationName(int destinationIndex, bool withEndpointName);

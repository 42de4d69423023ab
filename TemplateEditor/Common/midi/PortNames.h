#pragma once

#include <string>

#include "midi/MIDIBackend.h"
#include "midi/MIDISystem.h"

// Splits an RtMidi port name into device and endpoint, so that a stored device name matches
// again after a replug: ALSA's "Client:Port C:P" loses its client and port numbers (they change
// on replug), JACK's "client:port" splits at its first colon. A name without a colon is an
// endpoint without a device. The id keeps the name as RtMidi gave it.
MIDIEndpoint SplitRtMidiPortName(eMIDISystem system, const std::string& portName);

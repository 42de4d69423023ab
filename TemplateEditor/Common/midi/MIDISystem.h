#pragma once

#include <memory>

class IMIDIBackend;

// The MIDI systems the editor can run on.
enum class eMIDISystem
{
    None,     // no MIDI system: a client with no devices
    ALSA,     // Linux, when the ALSA sequencer opens
    JACK,     // Linux, when a JACK server answers (and ALSA is absent)
    Platform, // the platform's own system elsewhere (CoreMIDI, WinMM)
};

// The system of this machine, probed once per run before any RtMidi object exists, silently:
// a system that is absent prints nothing.
eMIDISystem ProbeMIDISystem();
// The probe itself, asked anew at every call; ProbeMIDISystem remembers its first answer.
eMIDISystem DetectMIDISystem();

// A backend on the system that the probe chose.
std::shared_ptr<IMIDIBackend> CreateSystemMIDIBackend();

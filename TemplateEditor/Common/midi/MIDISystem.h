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

// A backend, not yet started, on the system of this machine, asked anew at every call and
// silently (a system that is absent prints nothing). On Linux: ALSA when its sequencer opens,
// else JACK; whether a JACK server answers is found out by the backend's start, with the client
// that then lists the ports and carries the input, so that no client is made only to ask.
std::shared_ptr<IMIDIBackend> CreateSystemMIDIBackend();

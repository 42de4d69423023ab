#pragma once

#include <future>
#include <string>

#include <wx/string.h>

// What the choice of the MIDI devices at start-up found, for the notices that follow it.
struct StartupMIDIDevices
{
    bool noDevices = false;     // the device list is empty: nothing was chosen
    bool inputMissing = false;  // the stored input could not be chosen: the first input was
    bool outputMissing = false; // the stored output could not be chosen: the first output was
};

// Chooses the input and the output: the stored device when a name is stored, else the first whose
// name contains the default port name, else the first of its kind.
StartupMIDIDevices ChooseStartupMIDIDevices(const wxString& storedInput, const wxString& storedOutput,
                                            const wxString& defaultPortName);

// Start-up's MIDI start, InitMIDI and then the choice of the devices, run on a worker thread: a
// MIDI system can be slow to answer (a JACK client starts its threads, locks the server's shared
// memory and waits for the server's cycles for each port), and the GUI thread meanwhile loads the
// layouts and the font. Between Begin and Finish the GUI thread uses nothing of the MIDI layer;
// after Finish the worker holds nothing of it. Where the system ties a client to the thread that
// made it, the start runs in Finish, on the caller's thread.
class CStartupMIDI
{
public:
    struct Result
    {
        bool started = false; // InitMIDI succeeded
        StartupMIDIDevices devices;
    };

    CStartupMIDI() = default;
    CStartupMIDI(const CStartupMIDI&) = delete;
    CStartupMIDI& operator=(const CStartupMIDI&) = delete;
    ~CStartupMIDI() = default; // a start still running is waited for (std::async's future)

    void Begin(const wxString& storedInput, const wxString& storedOutput, const wxString& defaultPortName);
    // Waits for the start begun last and gives its result; a start not begun gives started false.
    Result Finish();

private:
    struct Request
    {
        std::string storedInput, storedOutput, defaultPortName; // UTF-8: nothing shared between threads
    };
    static Result Run(const Request& request);

    Request m_request;
    bool m_bPending = false;
    std::future<Result> m_running;
};

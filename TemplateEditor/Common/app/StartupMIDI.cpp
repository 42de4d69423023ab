/*
 * Starts MIDI and selects an input and an output, in the background where the platform allows it.
 * Begin stores the request and, except on Apple systems, runs it on another thread; Finish
 * collects the result, or does the work itself when no thread was started.
 */
#include "app/StartupMIDI.h"

#include "midi/MIDIDeviceManager.h"

StartupMIDIDevices ChooseStartupMIDIDevices(const wxString& storedInput, const wxString& storedOutput,
                                            const wxString& defaultPortName)
{
    StartupMIDIDevices found;
    if (GetNumMIDIDevices() <= 0)
    {
        found.noDevices = true;
        return found;
    }
    if (!storedInput.IsEmpty())
    {
        if (!SelectMIDIInputByName(storedInput))
        {
            SelectFirstMIDIInput();
            found.inputMissing = true;
        }
    }
    else if (!SelectMIDIInputByName(defaultPortName))
        SelectFirstMIDIInput();

    // A stored name that is not found falls back to the first output and is reported; a missing
    // default port falls back without a report.
    if (storedOutput.IsEmpty())
    {
        if (!SelectMIDIOutputByName(defaultPortName))
            SelectFirstMIDIOutput();
    }
    else if (!SelectMIDIOutputByName(storedOutput))
    {
        SelectFirstMIDIOutput();
        found.outputMissing = true;
    }
    return found;
}

void CStartupMIDI::Begin(const wxString& storedInput, const wxString& storedOutput, const wxString& defaultPortName)
{
    // An earlier start still pending is completed first and its result dropped, so two runs never
    // overlap.
    Finish();
    // The names are held as UTF-8 strings, from which Run builds its own wxString objects.
    m_request = {storedInput.utf8_string(), storedOutput.utf8_string(), defaultPortName.utf8_string()};
    m_bPending = true;
#ifndef __APPLE__
    // CoreMIDI tells a client of changes on the run loop of the thread that made it; elsewhere
    // the client and its ports serve any thread, one at a time.
    m_running = std::async(std::launch::async, &CStartupMIDI::Run, m_request);
#endif
}

CStartupMIDI::Result CStartupMIDI::Finish()
{
    if (!m_bPending)
        return Result();
    // Each Begin yields its result once; another Finish returns an empty Result.
    m_bPending = false;
    return m_running.valid() ? m_running.get() : Run(m_request);
}

CStartupMIDI::Result CStartupMIDI::Run(const Request& request)
{
    Result result;
    result.started = InitMIDI(false);
    // Devices are chosen only once MIDI has started; otherwise the devices keep their initial
    // values.
    if (result.started)
        result.devices = ChooseStartupMIDIDevices(wxString::FromUTF8(request.storedInput),
                                                  wxString::FromUTF8(request.storedOutput),
                                                  wxString::FromUTF8(request.defaultPortName));
    return result;
}

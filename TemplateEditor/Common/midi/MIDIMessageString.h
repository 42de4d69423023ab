#pragma once

#include <wx/string.h>

// The four texts that describe one short MIDI message, as the status bar shows them; a text is
// empty where the message has nothing to show there.
class CMIDIMessageString
{
public:
    wxString m_type;    // "Note on", "CC", ..., or "Type: A0" for a type without a name
    wxString m_channel; // "Channel: 1" to "Channel: 16"; empty for system messages
    wxString m_data1;
    wxString m_data2;
};

// Describes the message with the status byte and its two data bytes (0 where it has none).
CMIDIMessageString GetMIDIMessageString(int status, int data1, int data2);

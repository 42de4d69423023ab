/*
 * Splits a status byte into message type and channel, then fills up to four display texts
 * according to the type. Texts a case does not set stay empty.
 */
#include "midi/MIDIMessageString.h"

CMIDIMessageString GetMIDIMessageString(int status, int data1, int data2)
{
    // Status 0x93 gives type 0x90 and low nibble 3, shown as channel 4 because channels are
    // counted from 1.
    const int type = status & 0xF0;
    const wxString channel = wxString::Format("Channel: %d", (status & 0x0F) + 1);
    CMIDIMessageString texts;
    switch (type)
    {
    case 0x80:
    case 0x90:
        // The name follows the status alone: a note on with velocity 0 still reads "Note on".
        texts.m_type = type == 0x80 ? "Note off" : "Note on";
        texts.m_channel = channel;
        texts.m_data1 = wxString::Format("Note: %d", data1);
        texts.m_data2 = wxString::Format("Velocity: %d", data2);
        break;
    case 0xB0:
        texts.m_type = "CC";
        texts.m_channel = channel;
        texts.m_data1 = wxString::Format("CC#: %d", data1);
        texts.m_data2 = wxString::Format("Value: %d", data2);
        break;
    case 0xC0:
        texts.m_type = "Prog. Change";
        texts.m_channel = channel;
        // Hexadecimal, so program 16 reads "Data 1: 10".
        texts.m_data1 = wxString::Format("Data 1: %X", data1);
        break;
    case 0xD0:
        texts.m_type = "Aftertouch";
        texts.m_channel = channel;
        texts.m_data1 = wxString::Format("Value: %d", data1);
        break;
    case 0xE0:
        // The most significant seven bits of the bend are what a user reads.
        texts.m_type = "Pitchbend";
        texts.m_channel = channel;
        // A centred bend (data1 0, data2 64) reads "Value: 64"; changes in data1 alone do not
        // show.
        texts.m_data1 = wxString::Format("Value: %d", data2);
        break;
    case 0xF0:
        // For 0xF0 to 0xFF the low nibble is no channel, so m_channel stays empty.
        texts.m_type = "SysEx";
        texts.m_data1 = wxString::Format("Data 1: %X", data1);
        texts.m_data2 = wxString::Format("Data 2: %X", data2);
        break;
    default: // polyphonic aftertouch, or no status byte at all
        // Status 0xA5 gives "Type: A0" on channel 6.
        texts.m_type = wxString::Format("Type: %X", type);
        texts.m_channel = channel;
        texts.m_data1 = wxString::Format("Data 1: %d", data1);
        texts.m_data2 = wxString::Format("Data 2: %d", data2);
        break;
    }
    return texts;
}

#include "midi/MessageLength.h"

int GetMIDIMessageLength(unsigned char status)
{
    if (status < 0x80)
        return 0;
    if (status < 0xC0)
        return 3; // Note Off, Note On, Polyphonic Aftertouch, Control Change
    if (status < 0xE0)
        return 2; // Program Change, Channel Aftertouch
    if (status < 0xF0)
        return 3; // Pitch Bend
    // System messages, 0xF0 to 0xFF.
    static const int kSystemLengths[16] = {3, 2, 3, 2, 0, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 1};
    return kSystemLengths[status - 0xF0];
}

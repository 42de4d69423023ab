#pragma once

// The number of bytes of a short MIDI message, status byte included, by its status byte; 0 for
// the bytes that start no message of their own (0xF4, 0xF5, 0xF7, 0xF9, 0xFD) and for data bytes.
int GetMIDIMessageLength(unsigned char status);

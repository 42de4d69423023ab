#pragma once

// The ports byte of the Trivex JV (in its local data and in every control record): 0 USB Port
// only, 1 MIDI Port 1 only, 2 and 3 both. The byte as it came is kept (the local data's ports
// byte, a state's first raw byte), so that a 3 is written back as 3.

// Sets the two enables from the byte; any other value leaves them as they were.
void ReadTrivexJVPortsByte(unsigned char byte, bool& usbPort, bool& midiPort1);
// The byte for the enables, given the byte kept from the last decode.
unsigned char TrivexJVPortsByte(unsigned char kept, bool usbPort, bool midiPort1);

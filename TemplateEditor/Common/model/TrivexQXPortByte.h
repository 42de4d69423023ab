#pragma once

#include "model/ControlTypes.h"

// The port byte that zone and control records of a Trivex QX template message share: the five
// port enables in bits 0-4 (MIDI Port 1, MIDI Port 2, USB Port, USB Port 2, USB Port 3) and the
// port group, own 0x40, keyboard 0x20, common neither.

unsigned char TrivexQXPortByte(const bool enables[kNumMIDIPorts], eMIDIGroup group);
void ReadTrivexQXPortByte(unsigned char byte, bool enables[kNumMIDIPorts], eMIDIGroup& group);

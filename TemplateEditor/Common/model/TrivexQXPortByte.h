#pragma once

#include "model/ControlTypes.h"

// The port byte that zone and control records of a Trivex QX template message share: the five
// port enables in bits 0-4 (MIDI Port 1, MIDI Port 2, USB Port, USB Port 2, USB Port 3) and the
// port group, own 0x40, keyboard 0x20, common neither.

// Inline: every record of a message is written and read through them.

const unsigned char kTrivexQXKeyboardGroup = 0x20;
const unsigned char kTrivexQXOwnGroup = 0x40;

inline unsigned char TrivexQXPortByte(const bool enables[kNumMIDIPorts], eMIDIGroup group)
{
    unsigned char byte = 0;
    for (int port = 0; port < kNumMIDIPorts; ++port)
        if (enables[port])
            byte |= static_cast<unsigned char>(1 << port);
    if (group == eGroupOwn)
        byte |= kTrivexQXOwnGroup;
    else if (group == eGroupKeyboard)
        byte |= kTrivexQXKeyboardGroup;
    return byte;
}

inline void ReadTrivexQXPortByte(unsigned char byte, bool enables[kNumMIDIPorts], eMIDIGroup& group)
{
    for (int port = 0; port < kNumMIDIPorts; ++port)
        enables[port] = (byte & (1 << port)) != 0;
    if (byte & kTrivexQXKeyboardGroup)
        group = eGroupKeyboard;
    else if (byte & kTrivexQXOwnGroup)
        group = eGroupOwn;
    else
        group = eGroupCommon;
}

/*
 * Converts between one byte of a record and its port enables plus port group, one bit per flag,
 * with the same bit positions in both directions.
 */
#include "model/TrivexQXPortByte.h"

namespace
{
const unsigned char kKeyboardGroup = 0x20;
const unsigned char kOwnGroup = 0x40;
} // namespace

unsigned char TrivexQXPortByte(const bool enables[kNumMIDIPorts], eMIDIGroup group)
{
    unsigned char byte = 0;
    for (int port = 0; port < kNumMIDIPorts; ++port)
        if (enables[port])
            byte |= static_cast<unsigned char>(1 << port);
    if (group == eGroupOwn)
        byte |= kOwnGroup;
    else if (group == eGroupKeyboard)
        byte |= kKeyboardGroup;
    return byte;
}

void ReadTrivexQXPortByte(unsigned char byte, bool enables[kNumMIDIPorts], eMIDIGroup& group)
{
    for (int port = 0; port < kNumMIDIPorts; ++port)
        enables[port] = (byte & (1 << port)) != 0;
    // The keyboard bit is tested first and so wins when both group bits are set: 0x63 reads as
    // ports 0 and 1 with the keyboard group.
    if (byte & kKeyboardGroup)
        group = eGroupKeyboard;
    else if (byte & kOwnGroup)
        group = eGroupOwn;
    else
        group = eGroupCommon;
}

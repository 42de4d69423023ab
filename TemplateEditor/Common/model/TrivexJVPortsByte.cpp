/*
 * Maps the JV's ports byte to two enables and back, with the kept byte settling which of several
 * equivalent values is written.
 */
#include "model/TrivexJVPortsByte.h"

void ReadTrivexJVPortsByte(unsigned char byte, bool& usbPort, bool& midiPort1)
{
    switch (byte)
    {
    case 0:
        usbPort = true;
        midiPort1 = false;
        break;
    case 1:
        usbPort = false;
        midiPort1 = true;
        break;
    case 2:
    case 3:
        usbPort = true;
        midiPort1 = true;
        break;
    default:
        break;
    }
}

unsigned char TrivexJVPortsByte(unsigned char kept, bool usbPort, bool midiPort1)
{
    if (usbPort && midiPort1)
        return kept > 2 ? kept : 2;
    if (usbPort)
        return 0;
    return midiPort1 ? 1 : 0;
}

/*
 * Picks one of two fixed sentences per switch from the state passed in, and keeps no record of
 * whether the switch is on.
 */
#include "view/SwitchInfo.h"

wxString GetListenSwitchInfo(bool listening)
{
    if (listening)
        return "Receive switch: on - waiting for a template from the unit. Click to stop waiting.";
    return "Receive switch: off. Click to receive the next template the unit sends.";
}

wxString GetSendSwitchInfo(bool sending)
{
    if (sending)
        return "Send switch: on - sending the current template to the unit.";
    return "Send switch: off. Click to send the current template to the unit.";
}

/*
 * Maps a control index and message type to the stack of panels for its settings. The device
 * profile decides the kind of control, then one switch per kind picks the builder. Nothing is
 * stored here, but a device profile must be registered before the call.
 */
#include "model/PanelBuilder.h"

#include "model/ControlTypes.h"
#include "model/DeviceProfile.h"
#include "model/ModelServices.h"

namespace
{
ePanelBuilder ChooseButtonBuilder(int type)
{
    switch (type)
    {
    case eMIDIDisabled: return eButtonDisabledPanels;
    case eMIDICC: return eButtonCCPanels;
    case eMIDINRPN:
    case eMIDIRPN: return eButtonNRPNPanels;
    case eMIDISysEx: return eButtonSysExPanels;
    case eMIDIMMC: return eButtonMMCPanels;
    case eMIDINoteOn:
    case eMIDINoteOff: return eButtonNotePanels;
    case eMIDIProgramChange: return eButtonProgramChangePanels;
    case eMIDIDrumNote: return eButtonDrumNotePanels;
    // Pitch bend and aftertouch end here, as only the continuous switch has panels for them.
    default: return eNoPanels;
    }
}

ePanelBuilder ChooseContinuousBuilder(int type)
{
    switch (type)
    {
    case eMIDIDisabled: return eDisabledPanels;
    case eMIDICC: return eCCPanels;
    case eMIDINRPN:
    case eMIDIRPN: return eNRPNPanels;
    case eMIDISysEx: return eSysExPanels;
    case eMIDIPitchBend: return ePitchBendPanels;
    case eMIDIAftertouch: return eAftertouchPanels;
    // MMC, notes, program change and drum notes end here, as they have panels for buttons only.
    default: return eNoPanels;
    }
}
} // namespace

ePanelBuilder ChoosePanelBuilder(int index, int type)
{
    IDeviceProfile& profile = GetDeviceProfile();
    // An index that the profile reported as both kinds would get the button panels.
    if (profile.IsButtonControl(index))
        return ChooseButtonBuilder(type);
    if (profile.IsContinuousControl(index))
        return ChooseContinuousBuilder(type);
    return eNoPanels;
}

#pragma once

// The panel builders of the control settings window, one per stack of property panels. Which one
// a control gets depends on its kind (button or continuous control, as the device profile says
// for its index) and its message type.
enum ePanelBuilder : int
{
    eNoPanels = 0, // a type without panels for the control's kind, or a control of neither kind
    eDisabledPanels,
    eCCPanels,
    eNRPNPanels, // NRPN and RPN
    eSysExPanels,
    ePitchBendPanels,
    eAftertouchPanels,
    eButtonDisabledPanels,
    eButtonCCPanels,
    eButtonNRPNPanels, // NRPN and RPN
    eButtonSysExPanels,
    eButtonMMCPanels,
    eButtonNotePanels, // Note On and Note Off
    eButtonProgramChangePanels,
    eButtonDrumNotePanels
};

// The builder for a control index and message type: buttons first (IsButtonControl), then
// continuous controls (IsContinuousControl).
ePanelBuilder ChoosePanelBuilder(int index, int type);

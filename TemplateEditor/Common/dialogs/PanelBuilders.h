#pragma once

#include "model/PanelBuilder.h"

class CPlacedControl;
class wxWindow;

// The builders of the control settings window: each adds one stack of property panels, top to
// bottom, as children of the window and items of its vertical sizer, binds every panel to the
// control and returns true. The stack depends on the control's kind and message type
// (ChoosePanelBuilder picks the builder).

// Continuous controls.
bool AddDisabledPanels(wxWindow* window, CPlacedControl* control);
bool AddCCPanels(wxWindow* window, CPlacedControl* control);
bool AddNRPNPanels(wxWindow* window, CPlacedControl* control); // NRPN and RPN
bool AddSysExPanels(wxWindow* window, CPlacedControl* control);
bool AddPitchBendPanels(wxWindow* window, CPlacedControl* control);
bool AddAftertouchPanels(wxWindow* window, CPlacedControl* control);

// Buttons.
bool AddButtonDisabledPanels(wxWindow* window, CPlacedControl* control);
bool AddButtonCCPanels(wxWindow* window, CPlacedControl* control);
bool AddButtonNRPNPanels(wxWindow* window, CPlacedControl* control); // NRPN and RPN
bool AddButtonSysExPanels(wxWindow* window, CPlacedControl* control);
bool AddButtonMMCPanels(wxWindow* window, CPlacedControl* control);
bool AddButtonNotePanels(wxWindow* window, CPlacedControl* control); // Note On and Note Off
bool AddButtonProgramChangePanels(wxWindow* window, CPlacedControl* control);
bool AddButtonDrumNotePanels(wxWindow* window, CPlacedControl* control);

// The first panel of every continuous (button) stack: the generic panel, whose type choice lists
// the message types a continuous control (a button) of this index can send.
bool AddGenericPanel(wxWindow* window, CPlacedControl* control);
bool AddButtonGenericPanel(wxWindow* window, CPlacedControl* control);
// The name panel; no stack of this edition holds it.
bool AddNamePanel(wxWindow* window, CPlacedControl* control);

// Runs the builder's function; eNoPanels adds nothing. False for eNoPanels.
bool AddPanels(ePanelBuilder builder, wxWindow* window, CPlacedControl* control);

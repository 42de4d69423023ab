#pragma once

#include <wx/frame.h>

#include "model/PanelBuilder.h"

class CPlacedControl;

// The control settings window as the main frame and the application see it: a frame of its own
// that shows the property panels of one placed control. The edition creates it
// (CEditorApp::CreateSettingsWindow); its panels belong to the dialogs library above this one
// (dialogs/EditControlDialog.h).
class CSettingsWindow : public wxFrame
{
public:
    using wxFrame::wxFrame;

    // The control whose settings the window shows (not owned, only compared); null empties the
    // window and clears the main frame's value observer and action observers.
    virtual void SetControl(CPlacedControl* control) = 0;
    // The index of that control; -1 when there is none.
    virtual int GetControlIndex() const = 0;
    // Points the window at the control and reloads its panels' fields.
    virtual void RefreshPanels(CPlacedControl* control) = 0;
    // Every panel loads its fields from the control state again (after a change of the template's
    // groups, say).
    virtual void ReloadPanels() = 0;
    // Hides (so empties) the window, points it at the control, destroys its panels, adds the
    // builder's stack (none for eNoPanels), fits and shows it.
    virtual void RebuildPanels(CPlacedControl* control, ePanelBuilder builder) = 0;
};

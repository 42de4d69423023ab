#include "model/PanelBuilder.h"

#include "app/EditorApp.h"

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
    default: return eNoPanels;
    }
}
} // namespace

ePanelBuilder ChoosePanelBuilder(int index, int type)
{
    CEditorApp& app = wxGetApp();
    if (app.IsButtonControl(index))
        return ChooseButtonBuilder(type);
    if (app.IsContinuousControl(index))
        return ChooseContinuousBuilder(type);
    return eNoPanels;
}

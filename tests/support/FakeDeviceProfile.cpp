/*
 * Decides which states a control may take from the header's index ranges and the numeric order of
 * the eMIDI constants; templates and the continuous/button split come from CTrivexQXTemplate.
 */
#include "support/FakeDeviceProfile.h"

#include "model/BaseControlState.h"
#include "model/ControlTypes.h"
#include "model/PlacedControl.h"
#include "model/TemplateBank.h"
#include "model/TrivexQXTemplate.h"

CEditorTemplate* CFakeDeviceProfile::CreateTemplate() { return new CTrivexQXTemplate; }
ITemplateBank* CFakeDeviceProfile::CreateTemplateBank() { return new CTemplateBank; }

bool CFakeDeviceProfile::CanAssignState(CPlacedControl* control, CBaseControlState* state)
{
    if (!control || !state || IsImportedControl(control->GetIndex()))
        return false;
    const int index = control->GetIndex();
    const int type = state->GetType();
    // Tested before the type: a 14-bit state on index 3 is refused whatever it sends, while
    // indexes 8 to 15 go on to the type rules.
    if (!IsEncoder(index) && state->GetDisplayFormat() == eDisplay14Bit)
        return false;
    // The range tests depend on the enum's order. Pitch Bend is asked separately: index 64 may
    // take it, index 65 may not.
    if (IsContinuous(control))
        return (type >= eMIDIDisabled && type <= eMIDISysEx) || (type == eMIDIPitchBend && CanSendPitchBend(index));
    return (type >= eMIDIDisabled && type <= eMIDINoteOn) || type == eMIDIProgramChange ||
           (type == eMIDIDrumNote && CanSendDrumNote(index));
}

bool CFakeDeviceProfile::IsMessageTypeSupported(int type)
{
    return type >= eMIDIDisabled && type <= eMIDIDrumNote && type != eMIDINoteOff && type != eMIDIBankSelect;
}

bool CFakeDeviceProfile::IsContinuousControl(int index) { return CTrivexQXTemplate::IsContinuousControl(index); }
bool CFakeDeviceProfile::IsButtonControl(int index) { return CTrivexQXTemplate::IsButtonControl(index); }

CFakeDeviceProfile& GetFakeProfile()
{
    // Built on the first call and shared by all callers.
    static CFakeDeviceProfile profile;
    return profile;
}

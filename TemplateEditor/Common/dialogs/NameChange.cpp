/*
 * Checks for a null control and a missing state before it compares names, so a caller can pass on
 * whatever control it holds.
 */
#include "dialogs/NameChange.h"

#include "model/BaseControlState.h"
#include "model/ControlSettingCommands.h"
#include "model/PlacedControl.h"

std::unique_ptr<ICommand> MakeNameChangeCommand(CPlacedControl* control, const wxString& text)
{
    const CBaseControlState* state = control != nullptr ? control->GetState() : nullptr;
    if (state == nullptr || text == state->GetName())
        return nullptr;
    return std::make_unique<CSetNameCommand>(control, text, true);
}

#pragma once

#include "model/BaseControlState.h"
#include "model/Command.h"
#include "model/PlacedControl.h"

// Puts a copy of a control state onto a placed control. The state is copied at construction, so
// later changes of the source do not reach the command.
class CPasteCommand : public ICommand
{
public:
    CPasteCommand(CPlacedControl* target, const CBaseControlState& state);

    // Keeps the target's whole state, then pastes: the target's state takes the pasted values and
    // is bound to the target again (its continuous flag and clamp are the target's).
    void Do() override;
    // Puts the kept state back as it was.
    void Undo() override;
    // Selects the target after a Do, deselects it after an Undo; the settings window is hidden.
    bool Refresh(bool undone) override;
    wxString GetName() const override { return "Paste Control"; }

private:
    CPlacedControl m_target;
    CBaseControlState m_pasted;
    CBaseControlState m_saved;
};

#pragma once

#include "model/BaseControlState.h"
#include "model/Command.h"
#include "model/PlacedControl.h"

// Resets a placed control to a blank state (what Delete, Cut and the source side of a move do).
class CClearCommand : public ICommand
{
public:
    explicit CClearCommand(CPlacedControl* control);

    // Keeps the whole state, resets it and binds it to the control again: the reset clears the
    // continuous flag, which must follow the control's index, as after a paste.
    void Do() override;
    // Puts the kept state back as it was.
    void Undo() override;
    // Deselects the control after a Do, selects it again after an Undo; the settings window is
    // hidden.
    bool Refresh(bool undone) override;
    wxString GetName() const override { return "Delete Control"; }

private:
    CPlacedControl m_target;
    CBaseControlState m_saved;
};

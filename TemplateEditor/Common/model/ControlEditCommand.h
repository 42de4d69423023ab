#pragma once

#include "model/BaseControlState.h"
#include "model/Command.h"
#include "model/PlacedControl.h"

// The shape every command that changes one setting of one control shares. It keeps its own copy
// of the placed control (the template owns the state, and the template's history owns the
// command, so the state outlives it).
//
// A setter can change more than its own setting (a new range clamps the snapshot value, a new
// type moves the display format and option flag C), so Do keeps the control's whole state and
// Undo puts it back as it was; each Do keeps it afresh, so a redo works on what the control holds
// then. Undo then runs again the side effects that the setter has (observers told, the pending
// edit).
class CControlEditCommand : public ICommand
{
public:
    void Do() override;
    void Undo() override;
    // Shows the control in the settings window (in place when it already shows it); the window
    // stays open.
    bool Refresh(bool undone) override;

protected:
    explicit CControlEditCommand(CPlacedControl* control);

    // Changes the setting of the state.
    virtual void Apply(CBaseControlState& state) = 0;
    // The side effects of the setter, after the previous state was put back. None here.
    virtual void Restored();

    CPlacedControl& GetControl() { return m_control; }

private:
    CPlacedControl m_control;
    CBaseControlState m_saved;
};

// A control-edit command that sets one value of type T.
template <class T>
class CControlValueCommand : public CControlEditCommand
{
protected:
    CControlValueCommand(CPlacedControl* control, T value)
        : CControlEditCommand(control),
          m_value(value)
    {
    }

    const T m_value;
};

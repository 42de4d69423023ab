/*
 * Applies and undoes a setting on the command's own copy of the placed control, saving the whole
 * state first; a control without a state is left alone by both.
 */
#include "model/ControlEditCommand.h"

CControlEditCommand::CControlEditCommand(CPlacedControl* control)
    : m_control(control ? *control : CPlacedControl())
{
}

void CControlEditCommand::Do()
{
    CBaseControlState* state = m_control.GetState();
    if (!state)
        return;
    m_saved = *state;
    Apply(*state);
}

void CControlEditCommand::Undo()
{
    CBaseControlState* state = m_control.GetState();
    if (!state)
        return;
    *state = m_saved;
    Restored();
}

bool CControlEditCommand::Refresh(bool)
{
    m_control.Edit(false);
    return true;
}

void CControlEditCommand::Restored() {}

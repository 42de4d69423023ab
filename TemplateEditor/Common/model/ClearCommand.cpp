/*
 * Do copies the whole state before resetting it, and Undo assigns that copy back.
 */
#include "model/ClearCommand.h"

// A null control gives a default-constructed target instead of being dereferenced.
CClearCommand::CClearCommand(CPlacedControl* control)
    : m_target(control ? *control : CPlacedControl())
{
}

void CClearCommand::Do()
{
    CBaseControlState* state = m_target.GetState();
    if (!state)
        return;
    m_saved = *state;
    state->Reset();
    m_target.SetState(state);
}

void CClearCommand::Undo()
{
    if (CBaseControlState* state = m_target.GetState())
        *state = m_saved;
}

bool CClearCommand::Refresh(bool undone)
{
    m_target.Select(undone);
    return false;
}

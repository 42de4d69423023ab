#include "model/PasteCommand.h"

// A null target becomes a default placed control, whose null state makes Do and Undo leave
// everything alone.
CPasteCommand::CPasteCommand(CPlacedControl* target, const CBaseControlState& state)
    : m_target(target ? *target : CPlacedControl()),
      m_pasted(state)
{
}

void CPasteCommand::Do()
{
    CBaseControlState* state = m_target.GetState();
    if (!state)
        return;
    m_saved = *state;
    m_target.PasteState(&m_pasted);
}

void CPasteCommand::Undo()
{
    // Assigned directly rather than through PasteState, so nothing is clamped or rebound.
    if (CBaseControlState* state = m_target.GetState())
        *state = m_saved;
}

bool CPasteCommand::Refresh(bool undone)
{
    m_target.Select(!undone);
    return false;
}

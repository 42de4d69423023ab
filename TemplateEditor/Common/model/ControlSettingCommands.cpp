#include "model/ControlSettingCommands.h"

#include "model/ModelHost.h"
#include "model/ModelServices.h"
#include "model/UnitText.h"

CSetNameCommand::CSetNameCommand(CPlacedControl* control, const wxString& name, bool refresh)
    : CControlValueCommand(control, ToUnitText(name)),
      m_refresh(refresh)
{
}

bool CSetNameCommand::Refresh(bool)
{
    if (m_refresh)
        GetControl().Edit(false);
    return true;
}

void CSetNameCommand::Apply(CBaseControlState& state) { state.SetName(m_value); }

CSetControlTypeCommand::CSetControlTypeCommand(CPlacedControl* control, eMIDIControlType type, bool edit)
    : CControlValueCommand(control, type),
      m_edit(edit)
{
}

bool CSetControlTypeCommand::Refresh(bool)
{
    return true;
}

void CSetControlTypeCommand::Apply(CBaseControlState& state)
{
    state.SetControlType(m_value, true);
    EditLater();
}

void CSetControlTypeCommand::Restored()
{
    // The clamp of the new type told the value observer; the old type's state is a change too.
    GetModelHost().NotifyValueObserver();
    EditLater();
}

void CSetControlTypeCommand::EditLater()
{
    // The pending edit is this command's copy of the control: the command stays in the history at
    // least until the frame's next idle pass opens it.
    if (m_edit)
        GetControl().Edit(true);
}

void CSetMIDIPortGroupCommand::Apply(CBaseControlState& state) { state.SetMIDIPortGroup(m_value); }
void CSetMIDIChanGroupCommand::Apply(CBaseControlState& state) { state.SetMIDIChanGroup(m_value); }
void CSetMMCControlTypeCommand::Apply(CBaseControlState& state) { state.SetMMCControlType(m_value); }
void CSetPotCatchupCommand::Apply(CBaseControlState& state) { state.SetPotCatchup(m_value); }
void CSetDisplayFormatCommand::Apply(CBaseControlState& state) { state.SetDisplayFormat(m_value); }
void CSetSysExDataCommand::Apply(CBaseControlState& state) { state.SetSysExData(m_value); }

void CSetActionCommand::Apply(CBaseControlState& state) { state.SetAction(m_value); }
void CSetActionCommand::Restored() { GetModelHost().NotifyActionObservers(); }

void CSetMultiStepCommand::Apply(CBaseControlState& state) { state.SetMultiStep(m_value); }

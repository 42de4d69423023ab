/*
 * Hands the number held by each command to the matching setter of the control's state, while the
 * base class saves and restores the whole state around it. Only the on and off values add a step
 * to undo.
 */
#include "model/ControlValueCommands.h"

#include "model/ModelHost.h"
#include "model/ModelServices.h"

// The range setters clamp, and the clamp tells the value observer; putting the old range back
// tells it too.
void CSetOnValueCommand::Apply(CBaseControlState& state) { state.SetOnValue(m_value, true); }
void CSetOnValueCommand::Restored() { GetModelHost().NotifyValueObserver(); }
void CSetOffValueCommand::Apply(CBaseControlState& state) { state.SetOffValue(m_value, true); }
void CSetOffValueCommand::Restored() { GetModelHost().NotifyValueObserver(); }

void CSetSnapshotValueCommand::Apply(CBaseControlState& state) { state.SetSnapshotValue(m_value); }

void CSetMIDIControlMSBNumCommand::Apply(CBaseControlState& state)
{
    // The cast keeps the low eight bits, so 300 would arrive as 44; callers must pass 0 to 255.
    state.SetMIDIControlMSBNum(static_cast<unsigned char>(m_value));
}

void CSetMIDIControlLSBNumCommand::Apply(CBaseControlState& state)
{
    state.SetMIDIControlLSBNum(static_cast<unsigned char>(m_value));
}

void CSetMIDIChannelOrMMCDeviceNumCommand::Apply(CBaseControlState& state)
{
    state.SetMIDIChannelOrMMCDeviceNum(m_value);
}

void CSetDrumAutoOffTimeCommand::Apply(CBaseControlState& state) { state.SetDrumAutoOffTime(m_value); }
void CSetDrumOffSyncCommand::Apply(CBaseControlState& state) { state.SetDrumOffSync(m_value); }

/*
 * One base command holds a pointer to a setter of CBaseControlState and a port label, and the five
 * subclasses differ only in the pair they pass. Apply calls that setter with the command's value,
 * and GetName picks its verb from the same value.
 */
#include "model/PortEnableCommands.h"

// The label is kept as a pointer, not copied, so it must outlive the command; the string literals
// passed below do.
CEnablePortCommand::CEnablePortCommand(CPlacedControl* control, bool enable, Setter setter, const char* portName)
    : CControlValueCommand(control, enable),
      m_setter(setter),
      m_portName(portName)
{
}

wxString CEnablePortCommand::GetName() const
{
    // The label brings its own leading space: "Enable" and " Control MIDI Port 1" give "Enable
    // Control MIDI Port 1".
    return wxString(m_value ? "Enable" : "Disable") + m_portName;
}

void CEnablePortCommand::Apply(CBaseControlState& state) { (state.*m_setter)(m_value); }

CEnableMIDIPort1Command::CEnableMIDIPort1Command(CPlacedControl* control, bool enable)
    : CEnablePortCommand(control, enable, &CBaseControlState::EnableMIDIPort1, " Control MIDI Port 1")
{
}

CEnableMIDIPort2Command::CEnableMIDIPort2Command(CPlacedControl* control, bool enable)
    : CEnablePortCommand(control, enable, &CBaseControlState::EnableMIDIPort2, " Control MIDI Port 2")
{
}

CEnableMIDIPortUSBCommand::CEnableMIDIPortUSBCommand(CPlacedControl* control, bool enable)
    : CEnablePortCommand(control, enable, &CBaseControlState::EnableMIDIPortUSB, " Control MIDI Port USB")
{
}

CEnableMIDIPortUSB2Command::CEnableMIDIPortUSB2Command(CPlacedControl* control, bool enable)
    : CEnablePortCommand(control, enable, &CBaseControlState::EnableMIDIPortUSB2, " Control MIDI Port USB 2")
{
}

CEnableMIDIPortUSB3Command::CEnableMIDIPortUSB3Command(CPlacedControl* control, bool enable)
    : CEnablePortCommand(control, enable, &CBaseControlState::EnableMIDIPortUSB3, " Control MIDI Port USB 3")
{
}

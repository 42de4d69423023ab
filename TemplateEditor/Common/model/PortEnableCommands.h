#pragma once

#include "model/ControlEditCommand.h"

// Switches one of a control's five ports on or off. The name begins with "Enable" or "Disable"
// by the new value, so a command and its undo entry keep one name.
class CEnablePortCommand : public CControlValueCommand<bool>
{
public:
    wxString GetName() const override;

protected:
    using Setter = void (CBaseControlState::*)(bool);

    CEnablePortCommand(CPlacedControl* control, bool enable, Setter setter, const char* portName);
    void Apply(CBaseControlState& state) override;

private:
    const Setter m_setter;
    const char* const m_portName; // " Control MIDI Port 1", ...
};

class CEnableMIDIPort1Command : public CEnablePortCommand
{
public:
    CEnableMIDIPort1Command(CPlacedControl* control, bool enable);
};

class CEnableMIDIPort2Command : public CEnablePortCommand
{
public:
    CEnableMIDIPort2Command(CPlacedControl* control, bool enable);
};

class CEnableMIDIPortUSBCommand : public CEnablePortCommand
{
public:
    CEnableMIDIPortUSBCommand(CPlacedControl* control, bool enable);
};

class CEnableMIDIPortUSB2Command : public CEnablePortCommand
{
public:
    CEnableMIDIPortUSB2Command(CPlacedControl* control, bool enable);
};

class CEnableMIDIPortUSB3Command : public CEnablePortCommand
{
public:
    CEnableMIDIPortUSB3Command(CPlacedControl* control, bool enable);
};

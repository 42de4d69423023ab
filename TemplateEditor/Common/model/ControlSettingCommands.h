#pragma once

#include "model/ControlEditCommand.h"

// The commands of the property panels' choices, check boxes, radio buttons and text fields.

// The control's name. The name goes through the unit's text rule, so the state holds what the
// unit will store. With refresh, Refresh shows the control in the settings window; without, it
// leaves the window as it is.
class CSetNameCommand : public CControlValueCommand<wxString>
{
public:
    CSetNameCommand(CPlacedControl* control, const wxString& name, bool refresh);
    bool Refresh(bool undone) override;
    wxString GetName() const override { return "Set Control Name"; }

protected:
    void Apply(CBaseControlState& state) override;

private:
    const bool m_refresh;
};

// The message type; it also moves the display format (MMC) and option flag C, and clamps. With
// edit, Do and Undo empty the settings window and make the control the main frame's pending edit
// (the type choice that submits this is one of the panels the new type replaces), so Refresh does
// nothing.
class CSetControlTypeCommand : public CControlValueCommand<eMIDIControlType>
{
public:
    CSetControlTypeCommand(CPlacedControl* control, eMIDIControlType type, bool edit);
    bool Refresh(bool undone) override;
    wxString GetName() const override { return "Set Control Type"; }

protected:
    void Apply(CBaseControlState& state) override;
    void Restored() override;

private:
    void EditLater();

    const bool m_edit;
};

class CSetMIDIPortGroupCommand : public CControlValueCommand<eMIDIGroup>
{
public:
    CSetMIDIPortGroupCommand(CPlacedControl* control, eMIDIGroup group) : CControlValueCommand(control, group) {}
    wxString GetName() const override { return "Set Control MIDI Port Group"; }

protected:
    void Apply(CBaseControlState& state) override;
};

class CSetMIDIChanGroupCommand : public CControlValueCommand<eMIDIGroup>
{
public:
    CSetMIDIChanGroupCommand(CPlacedControl* control, eMIDIGroup group) : CControlValueCommand(control, group) {}
    wxString GetName() const override { return "Set Control MIDI Channel Group"; }

protected:
    void Apply(CBaseControlState& state) override;
};

class CSetMMCControlTypeCommand : public CControlValueCommand<eMMCControl>
{
public:
    CSetMMCControlTypeCommand(CPlacedControl* control, eMMCControl command) : CControlValueCommand(control, command) {}
    wxString GetName() const override { return "Set Control MMC Command"; }

protected:
    void Apply(CBaseControlState& state) override;
};

class CSetPotCatchupCommand : public CControlValueCommand<eCatchupType>
{
public:
    CSetPotCatchupCommand(CPlacedControl* control, eCatchupType catchup) : CControlValueCommand(control, catchup) {}
    wxString GetName() const override { return "Edit Control Pot Strategy"; }

protected:
    void Apply(CBaseControlState& state) override;
};

class CSetDisplayFormatCommand : public CControlValueCommand<eDisplayFormat>
{
public:
    CSetDisplayFormatCommand(CPlacedControl* control, eDisplayFormat format) : CControlValueCommand(control, format) {}
    wxString GetName() const override { return "Set Control Display Format"; }

protected:
    void Apply(CBaseControlState& state) override;
};

// The whole custom SysEx record.
class CSetSysExDataCommand : public CControlValueCommand<CSysExControlData>
{
public:
    CSetSysExDataCommand(CPlacedControl* control, CSysExControlData data) : CControlValueCommand(control, data) {}
    wxString GetName() const override { return "Set Control SysEx Data"; }

protected:
    void Apply(CBaseControlState& state) override;
};

// The button action; the main frame's action observers are told on Do and on Undo.
class CSetActionCommand : public CControlValueCommand<eButtonAction>
{
public:
    CSetActionCommand(CPlacedControl* control, eButtonAction action) : CControlValueCommand(control, action) {}
    wxString GetName() const override { return "Set Button Action"; }

protected:
    void Apply(CBaseControlState& state) override;
    void Restored() override;
};

// The step size of a step button.
class CSetMultiStepCommand : public CControlValueCommand<unsigned char>
{
public:
    CSetMultiStepCommand(CPlacedControl* control, unsigned char step) : CControlValueCommand(control, step) {}
    wxString GetName() const override { return "Set Button Step Size"; }

protected:
    void Apply(CBaseControlState& state) override;
};

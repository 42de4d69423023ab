#pragma once

#include "model/ControlEditCommand.h"

// The commands of the number fields: each is made from (control, value) by its CommandCreator.

// The on (high) value; also the velocity curve of Drum Note controls. Clamps the snapshot value.
class CSetOnValueCommand : public CControlValueCommand<int>
{
public:
    CSetOnValueCommand(CPlacedControl* control, int value) : CControlValueCommand(control, value) {}
    wxString GetName() const override { return "Set High Value"; }

protected:
    void Apply(CBaseControlState& state) override;
    void Restored() override;
};

// The off (low) value; also the velocity of Note controls and the note of Drum Note controls.
// Clamps the snapshot value.
class CSetOffValueCommand : public CControlValueCommand<int>
{
public:
    CSetOffValueCommand(CPlacedControl* control, int value) : CControlValueCommand(control, value) {}
    wxString GetName() const override { return "Set Low Value"; }

protected:
    void Apply(CBaseControlState& state) override;
    void Restored() override;
};

class CSetSnapshotValueCommand : public CControlValueCommand<int>
{
public:
    CSetSnapshotValueCommand(CPlacedControl* control, int value) : CControlValueCommand(control, value) {}
    wxString GetName() const override { return "Set Snapshot Value"; }

protected:
    void Apply(CBaseControlState& state) override;
};

class CSetMIDIControlMSBNumCommand : public CControlValueCommand<int>
{
public:
    CSetMIDIControlMSBNumCommand(CPlacedControl* control, int value) : CControlValueCommand(control, value) {}
    wxString GetName() const override { return "Set Control MSB"; }

protected:
    void Apply(CBaseControlState& state) override;
};

// The LSB, CC or note number.
class CSetMIDIControlLSBNumCommand : public CControlValueCommand<int>
{
public:
    CSetMIDIControlLSBNumCommand(CPlacedControl* control, int value) : CControlValueCommand(control, value) {}
    wxString GetName() const override { return "Set Control LSB"; }

protected:
    void Apply(CBaseControlState& state) override;
};

// The MIDI channel, or the device number of an MMC control.
class CSetMIDIChannelOrMMCDeviceNumCommand : public CControlValueCommand<int>
{
public:
    CSetMIDIChannelOrMMCDeviceNumCommand(CPlacedControl* control, int value) : CControlValueCommand(control, value) {}
    wxString GetName() const override { return "Set Control MIDIChannel / MMC Device"; }

protected:
    void Apply(CBaseControlState& state) override;
};

class CSetDrumAutoOffTimeCommand : public CControlValueCommand<int>
{
public:
    CSetDrumAutoOffTimeCommand(CPlacedControl* control, int value) : CControlValueCommand(control, value) {}
    wxString GetName() const override { return "Set Drum Auto Off Time"; }

protected:
    void Apply(CBaseControlState& state) override;
};

class CSetDrumOffSyncCommand : public CControlValueCommand<int>
{
public:
    CSetDrumOffSyncCommand(CPlacedControl* control, int value) : CControlValueCommand(control, value) {}
    wxString GetName() const override { return "Set Drum Off Sync"; }

protected:
    void Apply(CBaseControlState& state) override;
};

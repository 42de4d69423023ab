#pragma once

#include "model/DeviceProfile.h"

// The device profile of the model's tests: a unit shaped like this edition's, whose templates are
// CTrivexQXTemplate (controls 0-85, then imported states), without keyboard zones, with every
// port. The edition's own answers are tested with the edition.
class CFakeDeviceProfile : public IDeviceProfile
{
public:
    wxString GetAppTitle() override { return "Trivex Vento QX Editor"; }
    wxString GetProductName() override { return "Trivex Vento QX"; }
    int GetMaxControlNameLength() override { return 8; }
    eDeviceType GetDeviceType() override { return eDeviceTrivexQX; }
    int GetMaxSysExDataLength() override { return 12; }
    wxString GetOSUpdateInstructions() override { return "Press Receive, then OK."; }
    bool HasMIDIPort2() override { return true; }
    bool HasUSBPort2() override { return true; }
    bool HasKeyboardZones() override { return false; }
    CEditorTemplate* CreateTemplate() override;
    ITemplateBank* CreateTemplateBank() override;
    IBulkEntry* CreatePatch() override { return nullptr; }
    ITemplateBank* CreatePatchBank() override { return nullptr; }
    bool IsBulkDumpSingleMessage() override { return false; }

    bool CanSendPitchBend(int index) override { return index == 64 || IsAuxController(index); }
    bool CanSendAftertouch(int) override { return false; }
    bool IsEncoder(int index) override { return index >= 8 && index <= 15; }
    bool HasPotPickup(int index) override { return (index >= 0 && index <= 7) || (index >= 16 && index <= 23); }
    bool CanHaveSnapshotValue(int) override { return true; }
    bool IsWheel(int index) override { return index == 64 || index == 65; }
    bool IsAuxController(int index) override { return index >= 66 && index <= 69; }
    bool CanSendDrumNote(int index) override { return index >= 70 && index <= 85; }
    bool IsImportedControl(int index) override { return index > 85; }
    // Imported controls take nothing, 14-bit values go onto encoders only; continuous controls
    // take Disabled to SysEx and Pitch Bend where they can send it, the others also MMC, Note On,
    // Program Change and Drum Note where they can send it.
    bool CanAssignState(CPlacedControl* control, CBaseControlState* state) override;
    // Every type but Note Off, Bank Select and Aftertouch, as the edition sends.
    bool IsMessageTypeSupported(int type) override;
    bool IsContinuousControl(int index) override;
    bool IsButtonControl(int index) override;
};

// The profile that the model suite registers.
CFakeDeviceProfile& GetFakeProfile();

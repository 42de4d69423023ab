#pragma once

#include <wx/string.h>

#include "model/DeviceType.h"

class CBaseControlState;
class CEditorTemplate;
class CPlacedControl;
class IBulkEntry;
class ITemplateBank;

// The device profile's answers that the model and the layers just above it ask about the unit
// this build edits: its names, its limits, which ports and zones its templates have, what each
// control index is and may send, and the factories of its templates and banks. The application
// class implements it and the edition answers; the model reaches it through GetDeviceProfile
// (model/ModelServices.h). The profile's other questions (menus, dialogs, texts of the shell) and
// the factories of objects above the model stay on the application class.
class IDeviceProfile
{
public:
    virtual ~IDeviceProfile() = default;

    // --- Names and limits ------------------------------------------------------------------------
    virtual wxString GetAppTitle() = 0;
    virtual wxString GetProductName() = 0;
    virtual int GetMaxControlNameLength() = 0;
    virtual eDeviceType GetDeviceType() = 0;
    virtual int GetMaxSysExDataLength() = 0;
    // The confirmation text of a firmware update.
    virtual wxString GetOSUpdateInstructions() = 0;

    // --- What the unit's templates hold ------------------------------------------------------------
    virtual bool HasMIDIPort2() = 0;
    virtual bool HasUSBPort2() = 0;
    virtual bool HasKeyboardZones() = 0;

    // --- Factories of the model's objects, which the caller owns ------------------------------------
    virtual CEditorTemplate* CreateTemplate() = 0;
    virtual ITemplateBank* CreateTemplateBank() = 0;
    virtual IBulkEntry* CreatePatch() = 0;
    virtual ITemplateBank* CreatePatchBank() = 0;
    // Whether the unit sends and takes its whole template memory as one message.
    virtual bool IsBulkDumpSingleMessage() = 0;

    // --- Control indexes and message types --------------------------------------------------------
    virtual bool CanSendPitchBend(int index) = 0;
    virtual bool CanSendAftertouch(int index) = 0;
    virtual bool IsEncoder(int index) = 0;
    virtual bool HasPotPickup(int index) = 0;
    virtual bool CanHaveSnapshotValue(int index) = 0;
    virtual bool IsWheel(int index) = 0;
    virtual bool IsAuxController(int index) = 0;
    virtual bool CanSendDrumNote(int index) = 0;
    virtual bool IsImportedControl(int index) = 0;
    // May the placed control take the state (pasting states, assigning an imported one)?
    virtual bool CanAssignState(CPlacedControl* control, CBaseControlState* state) = 0;
    // May a control of this unit send the message type (an eMIDIControlType)?
    virtual bool IsMessageTypeSupported(int type) = 0;
    virtual bool IsContinuousControl(int index) = 0;
    virtual bool IsButtonControl(int index) = 0;

    // IsContinuousControl and IsButtonControl of the control's index; false for null.
    bool IsContinuous(CPlacedControl* control);
    bool IsButton(CPlacedControl* control);
};

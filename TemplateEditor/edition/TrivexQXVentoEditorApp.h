/*
 * Declares the application object that main.cpp creates and that the shared editor code consults
 * through the CEditorApp interface. It adds no data members, so its own answers depend only on the
 * arguments and on constants in the source. The overrides fall into three groups: a fixed
 * description of the device, factories and dialogs, and rules that take a control index or a
 * message type. A feature that is switched off still needs its override to behave, which is why
 * the patch factories exist and return null.
 */
#pragma once

#include "app/EditorApp.h"

// The keyless edition of the Trivex QX: answers the device profile.
class CTrivexQXVentoEditorApp : public CEditorApp
{
public:
    wxString GetAppTitle() override;
    wxString GetProductName() override;
    wxString GetAboutText() override;
    wxString GetOSUpdateInstructions() override;
    int GetMaxControlNameLength() override;
    int GetDisplayNameLength() override;
    eDeviceType GetDeviceType() override;
    int GetMaxTemplateNameLength() override;
    int GetMaxSysExDataLength() override;
    bool HasSysExControls() override;
    bool HasSynthTemplateOption() override;
    bool HasAudioFXSettings() override;
    bool HasExpandingPages() override;
    bool HasMIDIPort2() override;
    bool HasUSBPort2() override;
    bool HasUSBPort3() override;
    bool HasPortGroups() override;
    bool HasAutoSnapshot() override;
    bool HasManufacturerName() override;
    bool HasKeyboard() override;
    bool HasKeyboardZones() override;
    bool HasAfterTouchSetting() override;
    bool HasPotPickupStrategy() override;
    bool HasPatchLibrarian() override;
    bool HasSynthModes() override;
    bool HasBulkDumps() override;
    bool HasOSVersionInTemplates() override;
    bool HasGroupPages() override;
    bool HasXYPad() override;
    bool HasFourPadSpringModes() override;
    bool HasOSUpdate() override;
    bool CanNameMMCControls() override;
    int GetMaxMMCDeviceNumber() override;
    bool HasOnStrokeOffDisplay() override;
    bool HasRelativeDisplayFormats() override;
    wxString GetMIDIPort1Name() override;
    wxString GetMIDIPort2Name() override;
    wxString GetUSBPort1Name() override;
    wxString GetUSBPort2Name() override;
    wxString GetUSBPort3Name() override;
    bool HasViewMenu() override;
    COSVersion GetLatestOSVersion() override;
    // Apart from the patch pair, each factory makes a new object on every call and keeps no
    // pointer to it, so the caller has to hold on to the result.
    CEditorTemplate* CreateTemplate() override;
    ITemplateBank* CreateTemplateBank() override;
    IBulkEntry* CreatePatch() override;
    ITemplateBank* CreatePatchBank() override;
    COSUpdateFile* CreateOSUpdateFile() override;
    IPanelView* CreatePanel() override;
    CSettingsWindow* CreateSettingsWindow(wxWindow* parent) override;
    void ShowTemplateSettingsDialog(wxWindow* parent, CEditorTemplate& editorTemplate) override;
    void ShowPortGroupsDialog(wxWindow* parent, CEditorTemplate& editorTemplate) override;
    void ShowKeyboardZoneDialog(wxWindow* parent, CKeyboardZone& zone, int zoneIndex) override;
    bool LoadPanelFont(const wxString& path) override;
    void FreePanelFont() override;
    bool IsBulkDumpSingleMessage() override;
    // The index here is the control index that CLayoutRow::firstIndex counts from, not the
    // widget's position in creation order: the first widget created has index 24.
    bool CanSendPitchBend(int index) override;
    bool CanSendAftertouch(int index) override;
    bool IsEncoder(int index) override;
    bool HasPotPickup(int index) override;
    bool CanHaveSnapshotValue(int index) override;
    bool IsWheel(int index) override;
    bool IsAuxController(int index) override;
    bool CanSendDrumNote(int index) override;
    bool IsImportedControl(int index) override;
    bool CanAssignState(CPlacedControl* control, CBaseControlState* state) override;
    // This asks about the device as a whole, and CanAssignState() does not consult it; a caller
    // that needs both answers has to call both.
    bool IsMessageTypeSupported(int type) override;
    bool IsContinuousControl(int index) override;
    bool IsButtonControl(int index) override;
    wxString GetDefaultMIDIPortName() override;
    wxString GetResourceBaseName() override;

    CEditorTemplate* ShowPluginSelector(wxWindow* parent) override;
};

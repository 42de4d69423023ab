/*
 * Answers the editor's questions about one device and creates the objects and dialogs that suit
 * it. The plain answers are constants; those about a single control compare its index with fixed
 * ranges, and CanAssignState() combines several of them to decide whether a control may take a
 * given state. Dialog and font calls are passed on to the modules that do the work. The ranges for
 * encoders, pots, sliders and drum pads match the first indexes in the layout table, so a
 * renumbering has to be made in both places.
 */
#include "edition/TrivexQXVentoEditorApp.h"

#include "app/MainFrame.h"
#include "dialogs/EditControlDialog.h"
#include "dialogs/EditPortGroups.h"
#include "dialogs/KbdZoneDialog.h"
#include "dialogs/TemplateSettings.h"
#include "dialogs/VSTSelector.h"
#include "edition/TrivexQXVentoPanel.h"
#include "midi/OSUpdateFile.h"
#include "model/BaseControlState.h"
#include "model/PlacedControl.h"
#include "model/TemplateBank.h"
#include "model/TrivexQXTemplate.h"
#include "view/DevicePanel.h"
#include "view/PixelFont.h"

// This edition's control indexes: 0-85 are the unit's fixed controls, above are imported states.
namespace
{
// 85 is also the last index CanSendDrumNote() accepts; 86 is the first that IsImportedControl()
// reports as imported.
const int kLastFixedControl = 85;
const char* const kVersion = "1.1";
} // namespace

wxString CTrivexQXVentoEditorApp::GetAppTitle() { return "Trivex Vento QX Editor"; }
wxString CTrivexQXVentoEditorApp::GetProductName() { return "Trivex Vento QX"; }

wxString CTrivexQXVentoEditorApp::GetAboutText()
{
    // The whole text is a printf-style format with kVersion as its one argument, so a literal
    // percent sign added to it has to be doubled.
    return wxString::Format(
        "Orvanta Trivex Vento QX Template Editor Version %s\n"
        "\n"
        "Copyright (c) Orvanta Instruments.\n"
        "All rights reserved.\n"
        "\n"
        "Cross-platform interface built with wxWidgets (www.wxwidgets.org)"
        "\n\n\n\n\n\n",
        kVersion);
}

wxString CTrivexQXVentoEditorApp::GetOSUpdateInstructions()
{
    // The first port name quoted here is the one GetDefaultMIDIPortName() returns; renaming the
    // port means changing both strings.
    return "To ensure your Trivex QX Vento is ready to receive the OS update:\n\n"
           "Press \"global\", then use the left-hand up (^) arrow next to the displayto navigate to the "
           "\"Template dump and operating system control\" screen.\n\n"
           "If you have selected \"Trivex QX MIDI\" as the MIDI output for this program,\n"
           "Press \"USBa Receive\" and then click \"OK\".\n\n"
           "If you have selected \"Trivex QX MIDI [2]\",\n"
           "Press \"USBb Receive\" and then click \"OK\"\n\n"
           "If your Trivex QX Vento is not connected via USB, ensure you have selected the MIDI\n"
           "interface it is connected to and press \"MIDI O/S Receive\" and then click \"OK\".\n\n"
           "To change the MIDI output for this program, press \"Cancel\" and click on\n"
           "\"Select MIDI devices...\".";
}

int CTrivexQXVentoEditorApp::GetMaxControlNameLength() { return 8; }
// The layout's kTrivexQXVentoLabelCharacters repeats this number to work out the area a label can
// ink. Both have to change together, or longer names may run outside the area kept plain for them.
int CTrivexQXVentoEditorApp::GetDisplayNameLength() { return 8; }
eDeviceType CTrivexQXVentoEditorApp::GetDeviceType() { return eDeviceTrivexQX; }
int CTrivexQXVentoEditorApp::GetMaxTemplateNameLength() { return 34; }
int CTrivexQXVentoEditorApp::GetMaxSysExDataLength() { return 12; }
bool CTrivexQXVentoEditorApp::HasSysExControls() { return true; }
bool CTrivexQXVentoEditorApp::HasSynthTemplateOption() { return false; }
bool CTrivexQXVentoEditorApp::HasAudioFXSettings() { return false; }
bool CTrivexQXVentoEditorApp::HasExpandingPages() { return false; }
bool CTrivexQXVentoEditorApp::HasMIDIPort2() { return true; }
bool CTrivexQXVentoEditorApp::HasUSBPort2() { return true; }
bool CTrivexQXVentoEditorApp::HasUSBPort3() { return true; }
bool CTrivexQXVentoEditorApp::HasPortGroups() { return true; }
bool CTrivexQXVentoEditorApp::HasAutoSnapshot() { return false; }
bool CTrivexQXVentoEditorApp::HasManufacturerName() { return true; }
bool CTrivexQXVentoEditorApp::HasKeyboard() { return false; }
bool CTrivexQXVentoEditorApp::HasKeyboardZones() { return false; }
bool CTrivexQXVentoEditorApp::HasAfterTouchSetting() { return false; }
bool CTrivexQXVentoEditorApp::HasPotPickupStrategy() { return true; }
bool CTrivexQXVentoEditorApp::HasPatchLibrarian() { return false; }
bool CTrivexQXVentoEditorApp::HasSynthModes() { return false; }
bool CTrivexQXVentoEditorApp::HasBulkDumps() { return true; }
bool CTrivexQXVentoEditorApp::HasOSVersionInTemplates() { return true; }
bool CTrivexQXVentoEditorApp::HasGroupPages() { return true; }
bool CTrivexQXVentoEditorApp::HasXYPad() { return false; }
bool CTrivexQXVentoEditorApp::HasFourPadSpringModes() { return false; }
bool CTrivexQXVentoEditorApp::HasOSUpdate() { return true; }
bool CTrivexQXVentoEditorApp::CanNameMMCControls() { return false; }
int CTrivexQXVentoEditorApp::GetMaxMMCDeviceNumber() { return 127; }
bool CTrivexQXVentoEditorApp::HasOnStrokeOffDisplay() { return true; }
bool CTrivexQXVentoEditorApp::HasRelativeDisplayFormats() { return true; }
wxString CTrivexQXVentoEditorApp::GetMIDIPort1Name() { return "MIDI Port 1"; }
wxString CTrivexQXVentoEditorApp::GetMIDIPort2Name() { return "MIDI Port 2"; }
wxString CTrivexQXVentoEditorApp::GetUSBPort1Name() { return "USB Port 1"; }
wxString CTrivexQXVentoEditorApp::GetUSBPort2Name() { return "USB Port 2"; }
wxString CTrivexQXVentoEditorApp::GetUSBPort3Name() { return "USB Port 3"; }
bool CTrivexQXVentoEditorApp::HasViewMenu() { return false; }
COSVersion CTrivexQXVentoEditorApp::GetLatestOSVersion() { return COSVersion(8, 10); }

// The factories hand out the objects of their own subsystems as those are wired in.
CEditorTemplate* CTrivexQXVentoEditorApp::CreateTemplate() { return new CTrivexQXTemplate; }
ITemplateBank* CTrivexQXVentoEditorApp::CreateTemplateBank() { return new CTemplateBank; }
// Both patch factories return null, in keeping with HasPatchLibrarian() being false; a caller has
// to ask that first or test the pointer.
IBulkEntry* CTrivexQXVentoEditorApp::CreatePatch() { return nullptr; }
ITemplateBank* CTrivexQXVentoEditorApp::CreatePatchBank() { return nullptr; }
COSUpdateFile* CTrivexQXVentoEditorApp::CreateOSUpdateFile() { return new COSUpdateFile; }
// The edition's layout of the controls joins the panel with the panel view.
IPanelView* CTrivexQXVentoEditorApp::CreatePanel() { return new CTrivexQXVentoPanel; }

CSettingsWindow* CTrivexQXVentoEditorApp::CreateSettingsWindow(wxWindow* parent)
{
    return new CEditControlDialog(parent);
}

void CTrivexQXVentoEditorApp::ShowTemplateSettingsDialog(wxWindow* parent, CEditorTemplate& editorTemplate)
{
    ShowTemplateSettings(parent, editorTemplate);
}

void CTrivexQXVentoEditorApp::ShowPortGroupsDialog(wxWindow* parent, CEditorTemplate& editorTemplate)
{
    ShowEditPortGroups(parent, editorTemplate);
}

void CTrivexQXVentoEditorApp::ShowKeyboardZoneDialog(wxWindow* parent, CKeyboardZone& zone, int zoneIndex)
{
    ShowKbdZoneDialog(parent, zone, zoneIndex);
}

// The font is module state of view/PixelFont, not a member of this object: a failed load leaves
// the earlier font in use, and freeing it stops glyph drawing for every user of that module.
bool CTrivexQXVentoEditorApp::LoadPanelFont(const wxString& path) { return LoadPixelFont(path); }
void CTrivexQXVentoEditorApp::FreePanelFont() { FreePixelFont(); }

bool CTrivexQXVentoEditorApp::IsBulkDumpSingleMessage() { return false; }
// Of the two wheels only 64 qualifies; 65 is refused, while the auxiliary controllers 66 to 69
// pass.
bool CTrivexQXVentoEditorApp::CanSendPitchBend(int index) { return index == 64 || IsAuxController(index); }
bool CTrivexQXVentoEditorApp::CanSendAftertouch(int) { return false; }
bool CTrivexQXVentoEditorApp::IsEncoder(int index) { return index >= 8 && index <= 15; }
// Pots are 0 to 7 and sliders 16 to 23; the gap between them, 8 to 15, belongs to the encoders.
bool CTrivexQXVentoEditorApp::HasPotPickup(int index) { return (index >= 0 && index <= 7) || (index >= 16 && index <= 23); }
bool CTrivexQXVentoEditorApp::CanHaveSnapshotValue(int) { return true; }
bool CTrivexQXVentoEditorApp::IsWheel(int index) { return index == 64 || index == 65; }
bool CTrivexQXVentoEditorApp::IsAuxController(int index) { return index >= 66 && index <= 69; }
// Sixteen indexes qualify, but the layout table draws only the first eight, 70 to 77.
bool CTrivexQXVentoEditorApp::CanSendDrumNote(int index) { return index >= 70 && index <= 85; }
bool CTrivexQXVentoEditorApp::IsImportedControl(int index) { return index > kLastFixedControl; }

// Decides in two stages: first the refusals that hold whatever the message type is (a null
// argument, an imported control as the target, a 14-bit display away from an encoder), then the
// message types allowed for the kind of control. Neither the control nor the state is changed.
bool CTrivexQXVentoEditorApp::CanAssignState(CPlacedControl* control, CBaseControlState* state)
{
    if (!control || !state)
        return false;
    const int type = state->GetType();
    const int index = control->GetIndex();
    if (IsImportedControl(index))
        return false;
    // With a 14-bit display format, index 8 passes this test and index 7 is refused, even if its
    // message type would be allowed further down.
    if (!IsEncoder(index) && state->GetDisplayFormat() == eDisplay14Bit)
        return false;
    if (IsContinuous(control))
    {
        // The range tests here and below rely on the order of the message type enumerators: one
        // inserted between the two ends becomes assignable without any change to this method.
        if (type >= eMIDIDisabled && type <= eMIDISysEx)
            return true;
        // Pitch bend depends on the single control as well as its kind: this line lets it through
        // for index 66 and refuses it for 65.
        return type == eMIDIPitchBend && CanSendPitchBend(index);
    }
    // Every control that is not continuous, buttons included.
    if ((type >= eMIDIDisabled && type <= eMIDINoteOn) || type == eMIDIProgramChange)
        return true;
    // Drum notes are the one type in this branch that depends on the index: 70 to 85 may send
    // them, other buttons may not.
    return type == eMIDIDrumNote && CanSendDrumNote(index);
}

bool CTrivexQXVentoEditorApp::IsMessageTypeSupported(int type)
{
    // Bit n of the mask 0xE7F stands for type n: bits 0 to 6 and 9 to 11 are set, 7 and 8 are
    // clear. Type 8 shifts the mask to 0xE, whose lowest bit is 0, so it is refused; type 9 gives
    // 0x7 and is accepted. The cast turns a negative type into a huge number, so the single bound
    // of 11 rejects it too, and being tested first it keeps the shift count within the width of
    // the integer.
    const unsigned int asUnsigned = static_cast<unsigned int>(type);
    return asUnsigned <= 11 && ((0xE7Fu >> asUnsigned) & 1u) != 0;
}

// The template class holds the rule for both kinds, so the application and the template cannot
// disagree on which indexes are continuous controls or buttons.
bool CTrivexQXVentoEditorApp::IsContinuousControl(int index) { return CTrivexQXTemplate::IsContinuousControl(index); }
bool CTrivexQXVentoEditorApp::IsButtonControl(int index) { return CTrivexQXTemplate::IsButtonControl(index); }

wxString CTrivexQXVentoEditorApp::GetDefaultMIDIPortName() { return "Trivex QX MIDI"; }
wxString CTrivexQXVentoEditorApp::GetResourceBaseName() { return "TrivexQXVentoEditor"; }

CEditorTemplate* CTrivexQXVentoEditorApp::ShowPluginSelector(wxWindow* parent)
{
    return ShowVSTSelector(parent);
}

/*
 * Builds the stack of property panels that shows a control's settings. AddPanels turns a builder
 * value into one of the stack functions, each of which starts with the generic panel and its list
 * of MIDI types and then adds the panels that the type needs. The helpers create every panel as a
 * child of the window and append it to the window's sizer, so the order of the calls is the order
 * on screen.
 */
#include "dialogs/PanelBuilders.h"

#include <vector>

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "app/EditorApp.h"
#include "dialogs/ButtonDialog.h"
#include "dialogs/CCDialog.h"
#include "dialogs/DrumnoteDialog.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/MIDIChannelDialog.h"
#include "dialogs/MMCDialog.h"
#include "dialogs/NRPNDialog.h"
#include "dialogs/NameDialog.h"
#include "dialogs/NoteOnDialog.h"
#include "dialogs/PotDialog.h"
#include "dialogs/SnapValueDialog.h"
#include "dialogs/SysExDialog.h"
#include "model/PlacedControl.h"

namespace
{
// Panels are laid out full width. (wxWidgets 3.2 rejects a centre alignment combined with
// wxEXPAND, and in a vertical stack it would not change anything.)
const int kPanelFlags = wxEXPAND;
const int kPanelBorder = 5;
const int kLineBorder = 10;

// The window must already have a sizer, as the result of GetSizer is used unchecked. Proportion 0
// keeps an item at its own height, while the flags stretch its width.
void AddToStack(wxWindow* window, wxWindow* item, int border)
{
    window->GetSizer()->Add(item, 0, kPanelFlags, border);
}

// A panel constructed, created with the window as parent and added to its sizer; the caller
// binds it to the control.
template <class Panel>
Panel* CreatePanel(wxWindow* window)
{
    Panel* panel = new Panel;
    panel->Create(window, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    // A panel whose layout is missing is still added, as an empty panel of the window (so it is
    // laid out and destroyed with the others).
    if (panel->GetHandle() == nullptr)
        panel->wxPanel::Create(window);
    AddToStack(window, panel, kPanelBorder);
    return panel;
}

// For panels that need nothing between creation and binding. The pointer is not kept: the window
// owns its child panels and destroys them.
template <class Panel>
void AddPanel(wxWindow* window, CPlacedControl* control)
{
    CreatePanel<Panel>(window)->SetControl(control);
}

// Uses CreatePanel rather than AddPanel, which would bind the control at once, because the type
// list is filled before the control is set.
void AddGenericPanelWithTypes(wxWindow* window, CPlacedControl* control, const std::vector<eMIDIControlType>& types)
{
    CGenericDialog* panel = CreatePanel<CGenericDialog>(window);
    panel->SetTypeItems(types);
    panel->SetControl(control);
}

// The empty strip that ends the Aftertouch stack.
void AddSpacer(wxWindow* window)
{
    // A width of 0 is enough, since the stack stretches its items; the height of 15 makes the gap.
    auto* spacer = new wxPanel(window, wxID_ANY, wxDefaultPosition, wxSize(0, 15), wxTAB_TRAVERSAL | wxNO_BORDER,
                               "panel");
    AddToStack(window, spacer, kPanelBorder);
}

void AddHorizontalLine(wxWindow* window)
{
    auto* line = new wxStaticLine(window, 0, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL, "staticText");
    AddToStack(window, line, kLineBorder);
}
} // namespace

// Starts from four fixed types and adds what the unit and this control can send. With SysEx and
// pitch bend but no aftertouch the list has six entries, SysEx before pitch bend. The control is
// dereferenced at once, so it must not be null.
bool AddGenericPanel(wxWindow* window, CPlacedControl* control)
{
    CEditorApp& app = wxGetApp();
    const int index = control->GetIndex();
    std::vector<eMIDIControlType> types{eMIDIDisabled, eMIDICC, eMIDINRPN, eMIDIRPN};
    if (app.HasSysExControls())
        types.push_back(eMIDISysEx);
    if (app.CanSendPitchBend(index))
        types.push_back(eMIDIPitchBend);
    if (app.CanSendAftertouch(index))
        types.push_back(eMIDIAftertouch);
    AddGenericPanelWithTypes(window, control, types);
    return true;
}

// Program change and MMC are offered for every button, and exactly one of drum note and note on,
// depending on the control. That makes seven entries, or eight on a unit with SysEx.
bool AddButtonGenericPanel(wxWindow* window, CPlacedControl* control)
{
    CEditorApp& app = wxGetApp();
    std::vector<eMIDIControlType> types{eMIDIDisabled, eMIDICC, eMIDINRPN, eMIDIRPN};
    if (app.HasSysExControls())
        types.push_back(eMIDISysEx);
    types.push_back(eMIDIProgramChange);
    types.push_back(eMIDIMMC);
    types.push_back(app.CanSendDrumNote(control->GetIndex()) ? eMIDIDrumNote : eMIDINoteOn);
    AddGenericPanelWithTypes(window, control, types);
    return true;
}

bool AddNamePanel(wxWindow* window, CPlacedControl* control)
{
    AddPanel<CNameDialog>(window, control);
    return true;
}

// A disabled control has no settings beyond its type, so the type list is the whole stack.
bool AddDisabledPanels(wxWindow* window, CPlacedControl* control)
{
    AddGenericPanel(window, control);
    return true;
}

// Five panels, or four when the control at this index cannot have a snapshot value.
bool AddCCPanels(wxWindow* window, CPlacedControl* control)
{
    AddGenericPanel(window, control);
    AddPanel<CMIDIChannelDialog>(window, control);
    AddPanel<CCCDialog>(window, control);
    if (wxGetApp().CanHaveSnapshotValue(control->GetIndex()))
        AddPanel<CSnapValueDialog>(window, control);
    AddPanel<CPotDialog>(window, control);
    return true;
}

// Matches AddCCPanels except that CNRPNDialog stands where CCCDialog does.
bool AddNRPNPanels(wxWindow* window, CPlacedControl* control)
{
    AddGenericPanel(window, control);
    AddPanel<CMIDIChannelDialog>(window, control);
    AddPanel<CNRPNDialog>(window, control);
    if (wxGetApp().CanHaveSnapshotValue(control->GetIndex()))
        AddPanel<CSnapValueDialog>(window, control);
    AddPanel<CPotDialog>(window, control);
    return true;
}

// There is no channel panel, because a SysEx message carries no MIDI channel in its status byte.
// The snapshot panel is added without the test used in the CC and NRPN stacks.
bool AddSysExPanels(wxWindow* window, CPlacedControl* control)
{
    AddGenericPanel(window, control);
    AddPanel<CSysExDialog>(window, control);
    AddPanel<CSnapValueDialog>(window, control);
    AddPanel<CPotDialog>(window, control);
    return true;
}

// Pitch bend has no controller number, so no number panel stands between the channel and the pot
// panel.
bool AddPitchBendPanels(wxWindow* window, CPlacedControl* control)
{
    AddGenericPanel(window, control);
    AddPanel<CMIDIChannelDialog>(window, control);
    AddPanel<CPotDialog>(window, control);
    return true;
}

// Ends with the spacer where the other pot stacks have CPotDialog.
bool AddAftertouchPanels(wxWindow* window, CPlacedControl* control)
{
    AddGenericPanel(window, control);
    AddPanel<CMIDIChannelDialog>(window, control);
    AddSpacer(window);
    return true;
}

// Differs from AddDisabledPanels only in the list of types offered.
bool AddButtonDisabledPanels(wxWindow* window, CPlacedControl* control)
{
    AddButtonGenericPanel(window, control);
    return true;
}

// Unlike AddCCPanels, it adds the snapshot panel for every control and ends with CButtonDialog
// instead of CPotDialog.
bool AddButtonCCPanels(wxWindow* window, CPlacedControl* control)
{
    AddButtonGenericPanel(window, control);
    AddPanel<CMIDIChannelDialog>(window, control);
    AddPanel<CCCDialog>(window, control);
    AddPanel<CSnapValueDialog>(window, control);
    AddPanel<CButtonDialog>(window, control);
    return true;
}

bool AddButtonNRPNPanels(wxWindow* window, CPlacedControl* control)
{
    AddButtonGenericPanel(window, control);
    AddPanel<CMIDIChannelDialog>(window, control);
    AddPanel<CNRPNDialog>(window, control);
    AddPanel<CSnapValueDialog>(window, control);
    AddPanel<CButtonDialog>(window, control);
    return true;
}

// Leaves out the channel panel for the same reason as AddSysExPanels.
bool AddButtonSysExPanels(wxWindow* window, CPlacedControl* control)
{
    AddButtonGenericPanel(window, control);
    AddPanel<CSysExDialog>(window, control);
    AddPanel<CSnapValueDialog>(window, control);
    AddPanel<CButtonDialog>(window, control);
    return true;
}

// CMMCDialog edits the device number, which is stored in the state's channel setting. A channel
// panel beside it would present the same stored number a second time.
bool AddButtonMMCPanels(wxWindow* window, CPlacedControl* control)
{
    AddButtonGenericPanel(window, control);
    AddPanel<CMMCDialog>(window, control);
    return true;
}

// CNoteOnDialog has its own action buttons and velocity field, and neither CButtonDialog nor the
// snapshot panel follows it.
bool AddButtonNotePanels(wxWindow* window, CPlacedControl* control)
{
    AddButtonGenericPanel(window, control);
    AddPanel<CMIDIChannelDialog>(window, control);
    AddPanel<CNoteOnDialog>(window, control);
    return true;
}

// A horizontal line, not a number panel, separates the channel from the value panels.
bool AddButtonProgramChangePanels(wxWindow* window, CPlacedControl* control)
{
    AddButtonGenericPanel(window, control);
    AddPanel<CMIDIChannelDialog>(window, control);
    AddHorizontalLine(window);
    AddPanel<CSnapValueDialog>(window, control);
    AddPanel<CButtonDialog>(window, control);
    return true;
}

bool AddButtonDrumNotePanels(wxWindow* window, CPlacedControl* control)
{
    AddButtonGenericPanel(window, control);
    AddPanel<CMIDIChannelDialog>(window, control);
    AddPanel<CDrumnoteDialog>(window, control);
    return true;
}

// Returns true only if a stack was built. For eNoPanels, a value without a case or a null control
// it returns false and leaves the window as it was.
bool AddPanels(ePanelBuilder builder, wxWindow* window, CPlacedControl* control)
{
    using Builder = bool (*)(wxWindow*, CPlacedControl*);
    Builder add = nullptr;
    // With no default label, a compiler that checks enum switches can report a new builder value
    // that lacks a case.
    switch (builder)
    {
    case eNoPanels: return false;
    case eDisabledPanels: add = AddDisabledPanels; break;
    case eCCPanels: add = AddCCPanels; break;
    case eNRPNPanels: add = AddNRPNPanels; break;
    case eSysExPanels: add = AddSysExPanels; break;
    case ePitchBendPanels: add = AddPitchBendPanels; break;
    case eAftertouchPanels: add = AddAftertouchPanels; break;
    case eButtonDisabledPanels: add = AddButtonDisabledPanels; break;
    case eButtonCCPanels: add = AddButtonCCPanels; break;
    case eButtonNRPNPanels: add = AddButtonNRPNPanels; break;
    case eButtonSysExPanels: add = AddButtonSysExPanels; break;
    case eButtonMMCPanels: add = AddButtonMMCPanels; break;
    case eButtonNotePanels: add = AddButtonNotePanels; break;
    case eButtonProgramChangePanels: add = AddButtonProgramChangePanels; break;
    case eButtonDrumNotePanels: add = AddButtonDrumNotePanels; break;
    }
    // The null test for the control has to come before the call, since the stack functions read
    // the control's index unchecked.
    return add != nullptr && control != nullptr && add(window, control);
}

/*
 * Builds the panel from an XRC layout, fills it from a control's state and turns the user's edits
 * into commands handed to Submit; the handlers never write the state themselves. CreateControls
 * finds the fields and binds the handlers, SetTypeItems then supplies the types, and LoadFields
 * copies the state into the fields, leaving the port part to UpdatePortControls. That method shows
 * either the control's own port enables or, read-only, those of the template group the control
 * follows. Numbers attached to the choice items link the visible text to the type and group
 * values.
 */
#include "dialogs/GenericDialog.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "app/EditorApp.h"
#include "dialogs/NameChange.h"
#include "dialogs/NameValidator.h"
#include "app/WindowHelpers.h"
#include "model/BaseControlState.h"
#include "model/ControlSettingCommands.h"
#include "model/EditorTemplate.h"
#include "model/MetaCommand.h"
#include "model/PortEnableCommands.h"
#include "model/SettingNames.h"
#include "model/TemplateGroupData.h"

wxIMPLEMENT_DYNAMIC_CLASS(CGenericDialog, wxPanel);

namespace
{
// The common group's port enables in the group data: MIDI Port 1, MIDI Port 2, USB Port,
// USB Port 2, USB Port 3 from this byte on.
const int kCommonPortsByte = 7;

// Loops over this list reach every port box through GetPortBox. The port numbers also serve as
// byte offsets into the common group's settings, so their order and values matter.
const int kPorts[] = {ePortMIDI1, ePortMIDI2, ePortUSB, ePortUSB2, ePortUSB3};

// The number (type or group) an item of a choice stands for.
int ValueOfItem(const wxChoice& choice, int item)
{
    // The number travels as untyped client data, which wxChoice neither owns nor deletes, so it
    // needs no cleanup when the items are cleared.
    return static_cast<int>(wxPtrToUInt(choice.GetClientData(static_cast<unsigned int>(item))));
}

// Here and in the two other port switches the default branch stands for USB Port 3, so callers
// must pass only values from kPorts.
bool IsOwnPortEnabled(const CBaseControlState& state, int port)
{
    switch (port)
    {
    case ePortMIDI1: return state.IsMIDIPort1Enabled();
    case ePortMIDI2: return state.IsMIDIPort2Enabled();
    case ePortUSB: return state.IsMIDIPortUSBEnabled();
    case ePortUSB2: return state.IsMIDIPortUSB2Enabled();
    default: return state.IsMIDIPortUSB3Enabled();
    }
}

// The keyboard group's enables are read through named getters, whereas the common group's are read
// by byte number, hence the two paths in UpdatePortControls.
bool IsKeyboardGroupPortEnabled(const CTemplateGroupData& groups, int port)
{
    switch (port)
    {
    case ePortMIDI1: return groups.GetKeyboardMIDIPort1();
    case ePortMIDI2: return groups.GetKeyboardMIDIPort2();
    case ePortUSB: return groups.GetKeyboardUSBPort();
    case ePortUSB2: return groups.GetKeyboardUSBPort2();
    default: return groups.GetKeyboardUSBPort3();
    }
}
} // namespace

CGenericDialog::CGenericDialog(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                               long style)
{
    Create(parent, id, position, size, style);
}

void CGenericDialog::CreateControls(wxWindow* parent)
{
    // Without the layout the field pointers stay null, so the public methods test IsComplete
    // before they touch a field.
    if (!LoadLayout(parent, "ID_GENERICDIALOG"))
    {
        wxLogError("Missing wxXmlResource::Get()->Load() in OnInit()?");
        return;
    }
    Find(m_pName, "Name");
    Find(m_pParamNameText, "ID_PARAMNAMETEXT");
    Find(m_pParamName, "Parameter_Name");
    Find(m_pType, "Type");
    Find(m_pMIDIGroupText, "ID_MIDIGROUPTEXT");
    Find(m_pPortGroup, "Midi_Port_Group");
    Find(m_pUSBPort, "Enable_USB_Port");
    Find(m_pUSBPort2, "Enable_USB_Port_B");
    Find(m_pUSBPort3, "Enable_USB_Port_C");
    Find(m_pMIDIPort1, "Enable_Midi_Port_1");
    Find(m_pMIDIPort2, "Enable_Midi_Port_2");
    Find(m_pSeparator, "ID_SEPARATOR");
    // Everything below uses the fields without null tests, so it may run only once all of them
    // were found.
    if (!IsComplete())
        return;

    CEditorApp& app = wxGetApp();
    const int maxLength = app.GetMaxControlNameLength();
    m_pName->SetValidator(CNameValidator(maxLength));
    // The validator filters keys only: the field itself keeps pasted text to the unit's length.
    m_pName->SetMaxLength(static_cast<unsigned long>(maxLength));

    // Items must be added in the order of the group values, because UpdatePortControls selects an
    // item by using the group number as its index.
    m_pPortGroup->Append("As below:", wxUIntToPtr(eGroupOwn));
    m_pPortGroup->Append("Common ports", wxUIntToPtr(eGroupCommon));
    m_pPortGroup->Append(app.HasKeyboard() ? "Keyboard ports" : "Program ports", wxUIntToPtr(eGroupKeyboard));

    m_pMIDIPort1->SetLabel(app.GetMIDIPort1Name());
    m_pMIDIPort2->SetLabel(app.GetMIDIPort2Name());
    m_pUSBPort->SetLabel(app.GetUSBPort1Name());
    m_pUSBPort2->SetLabel(app.GetUSBPort2Name());
    m_pUSBPort3->SetLabel(app.GetUSBPort3Name());

    // Fields the unit doesn't have leave the layout but still exist, so loading and enabling can
    // go through all five ports without asking which are shown.
    RemoveFromLayout(m_pMIDIPort2, !app.HasMIDIPort2());
    RemoveFromLayout(m_pUSBPort2, !app.HasUSBPort2());
    RemoveFromLayout(m_pUSBPort3, !app.HasUSBPort3());
    RemoveFromLayout(m_pPortGroup, !app.HasPortGroups());
    RemoveFromLayout(m_pMIDIGroupText, !app.HasPortGroups());
    RemoveFromLayout(m_pParamName, true);
    RemoveFromLayout(m_pParamNameText, true);

    // Choice and checkbox events come from several fields of this panel, so each binding is
    // limited to one window id; otherwise a handler would also receive its neighbours' events.
    Bind(wxEVT_TEXT, &CGenericDialog::OnNameChanged, this, m_pName->GetId());
    Bind(wxEVT_CHOICE, &CGenericDialog::OnTypeSelected, this, m_pType->GetId());
    Bind(wxEVT_CHOICE, &CGenericDialog::OnPortGroupSelected, this, m_pPortGroup->GetId());
    Bind(wxEVT_CHECKBOX, &CGenericDialog::OnMIDIPort1, this, m_pMIDIPort1->GetId());
    Bind(wxEVT_CHECKBOX, &CGenericDialog::OnMIDIPort2, this, m_pMIDIPort2->GetId());
    Bind(wxEVT_CHECKBOX, &CGenericDialog::OnUSBPort, this, m_pUSBPort->GetId());
    Bind(wxEVT_CHECKBOX, &CGenericDialog::OnUSBPort2, this, m_pUSBPort2->GetId());
    Bind(wxEVT_CHECKBOX, &CGenericDialog::OnUSBPort3, this, m_pUSBPort3->GetId());
    Arrange(kSizeHints);
}

// LoadFields looks the current type up among these items, so they must be in place before a
// control is loaded. Calling this again replaces the list and loses the selection.
void CGenericDialog::SetTypeItems(const std::vector<eMIDIControlType>& types)
{
    if (!IsComplete())
        return;
    m_pType->Clear();
    for (eMIDIControlType type : types)
        m_pType->Append(GetMIDIControlTypeName(type), wxUIntToPtr(static_cast<unsigned int>(type)));
}

void CGenericDialog::LoadFields(const CBaseControlState& state)
{
    // Text is written with ChangeValue, which sends no wxEVT_TEXT. SetValue would call
    // OnNameChanged and submit a command merely for displaying the control.
    const int type = state.GetType();
    m_pName->Enable(type != eMIDIMMC || wxGetApp().CanNameMMCControls());
    // Only a different name is written: rewriting the same text on every repaint would move the
    // caret while the user types.
    if (m_pName->GetValue() != state.GetName())
        m_pName->ChangeValue(state.GetName());
    m_pParamName->ChangeValue(state.GetPluginParam().name);

    // The selection is found by the attached number, not by index, because the offered types can
    // be any subset in any order. When no item carries the type, the selection stays as it was.
    for (unsigned int item = 0; item < m_pType->GetCount(); ++item)
    {
        if (ValueOfItem(*m_pType, static_cast<int>(item)) == type)
        {
            m_pType->SetSelection(static_cast<int>(item));
            break;
        }
    }

    // This must come before the disabled case below: it enables the boxes when the control uses
    // its own ports, and would otherwise undo the greying out.
    UpdatePortControls();

    if (type == eMIDIDisabled)
    {
        // A type change rebuilds the whole stack, so nothing ever shows these again.
        m_pSeparator->Hide();
        for (int port : kPorts)
            GetPortBox(port)->Enable(false);
        m_pPortGroup->Enable(false);
    }
}

void CGenericDialog::UpdatePortControls()
{
    const CBaseControlState* state = GetState();
    if (!IsComplete() || state == nullptr)
        return;
    // Units without port groups skip this block, so the control's own enables are shown whatever
    // group number is stored.
    if (wxGetApp().HasPortGroups())
    {
        const int group = state->GetMIDIPortGroup();
        // A group number without an item clears the selection instead of indexing past the end of
        // the list. With three items, 0 to 2 are accepted.
        const bool listed = group >= 0 && group < static_cast<int>(m_pPortGroup->GetCount());
        m_pPortGroup->SetSelection(listed ? group : wxNOT_FOUND);
        // The boxes can be edited only while the control uses its own ports; for a group they
        // merely display that group's settings.
        for (int port : kPorts)
            GetPortBox(port)->Enable(group == eGroupOwn);
        if (group != eGroupOwn)
        {
            // The ports of a group, shown as the template's group settings hold them.
            CEditorTemplate* current = wxGetApp().GetCurrentTemplate();
            const CTemplateGroupData* groups = current != nullptr ? current->GetGroupData() : nullptr;
            // With no template, no group data or an unknown group there is nothing to read, so the
            // disabled boxes keep their previous ticks.
            if (groups == nullptr || (group != eGroupCommon && group != eGroupKeyboard))
                return;
            // For the common group the port number is added to the first byte: USB Port 2, the
            // fourth in the order, is read from byte 7 + 3 = 10, and any nonzero value counts as
            // on.
            for (int port : kPorts)
                GetPortBox(port)->SetValue(group == eGroupCommon ? groups->GetByte(kCommonPortsByte + port) != 0
                                                                 : IsKeyboardGroupPortEnabled(*groups, port));
            return;
        }
    }
    // Reached when the unit has no port groups or the control is set to its own ports. SetValue on
    // a checkbox sends no event, so showing the state submits no command.
    for (int port : kPorts)
        GetPortBox(port)->SetValue(IsOwnPortEnabled(*state, port));
}

wxCheckBox* CGenericDialog::GetPortBox(int port) const
{
    switch (port)
    {
    case ePortMIDI1: return m_pMIDIPort1;
    case ePortMIDI2: return m_pMIDIPort2;
    case ePortUSB: return m_pUSBPort;
    case ePortUSB2: return m_pUSBPort2;
    default: return m_pUSBPort3;
    }
}

void CGenericDialog::OnNameChanged(wxCommandEvent& event)
{
    // Skipping lets other handlers see the text event as well. Since LoadFields writes silently,
    // the events arriving here come from edits of the field.
    event.Skip();
    Submit(MakeNameChangeCommand(GetControl(), m_pName->GetValue()));
}

void CGenericDialog::OnTypeSelected(wxCommandEvent& event)
{
    const CBaseControlState* state = GetState();
    const int item = event.GetSelection();
    if (state == nullptr || item < 0)
        return;
    const int type = ValueOfItem(*m_pType, item);
    // Choosing the current type again must not submit anything, or it would cost an undo step and
    // a rebuild for no change.
    if (type == state->GetType())
        return;
    // The command makes the control the main frame's pending edit: this panel is replaced at the
    // next idle pass, after this handler has returned.
    Submit(std::make_unique<CSetControlTypeCommand>(GetControl(), static_cast<eMIDIControlType>(type), true));
}

void CGenericDialog::OnPortGroupSelected(wxCommandEvent& event)
{
    const CBaseControlState* state = GetState();
    const int item = event.GetSelection();
    if (state == nullptr || item < 0)
        return;
    const int group = ValueOfItem(*m_pPortGroup, item);
    // Choosing the group already in use submits nothing and just redraws the port part from the
    // state.
    if (group != state->GetMIDIPortGroup())
        Submit(std::make_unique<CSetMIDIPortGroupCommand>(GetControl(), static_cast<eMIDIGroup>(group)), true);
    else
        UpdatePortControls();
}

void CGenericDialog::OnMIDIPort1(wxCommandEvent& event)
{
    // The event already carries the new tick. The two MIDI ports are independent, so switching one
    // leaves the other and the USB ports alone.
    Submit(std::make_unique<CEnableMIDIPort1Command>(GetControl(), event.IsChecked()));
}

void CGenericDialog::OnMIDIPort2(wxCommandEvent& event)
{
    Submit(std::make_unique<CEnableMIDIPort2Command>(GetControl(), event.IsChecked()));
}

void CGenericDialog::EnableOnlyUSBPort(int port, const char* commandName)
{
    // The unit sends to one USB port at most: the three switches are one undo step, children in
    // the order USB Port, USB Port 2, USB Port 3.
    auto command = std::make_unique<CMetaCommand>(commandName);
    // Each switch is set by comparison with the requested port: for ePortUSB2 the three commands
    // carry false, true, false. The ports to be switched off are included even if they are off
    // already.
    command->Add(std::make_unique<CEnableMIDIPortUSBCommand>(GetControl(), port == ePortUSB));
    command->Add(std::make_unique<CEnableMIDIPortUSB2Command>(GetControl(), port == ePortUSB2));
    command->Add(std::make_unique<CEnableMIDIPortUSB3Command>(GetControl(), port == ePortUSB3));
    Submit(std::move(command), true);
}

void CGenericDialog::OnUSBPort(wxCommandEvent& event)
{
    // Only ticking affects the other USB ports. Unticking submits a single switch-off, which may
    // leave the control with no USB port at all.
    if (event.IsChecked())
        EnableOnlyUSBPort(ePortUSB, "Enable Control USB Port 1");
    else
        Submit(std::make_unique<CEnableMIDIPortUSBCommand>(GetControl(), false));
}

void CGenericDialog::OnUSBPort2(wxCommandEvent& event)
{
    if (event.IsChecked())
        EnableOnlyUSBPort(ePortUSB2, "Enable Control USB Port 2");
    else
        Submit(std::make_unique<CEnableMIDIPortUSB2Command>(GetControl(), false));
}

void CGenericDialog::OnUSBPort3(wxCommandEvent& event)
{
    if (event.IsChecked())
        EnableOnlyUSBPort(ePortUSB3, "Enable Control USB Port 3");
    else
        Submit(std::make_unique<CEnableMIDIPortUSB3Command>(GetControl(), false));
}

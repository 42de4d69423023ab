#include "dialogs/GenericDialog.h"

#include <wx/checkbox.h>
#include <wx/log.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "app/EditorApp.h"
#include "dialogs/NameValidator.h"
#include "dialogs/PanelSupport.h"
#include "dialogs/WindowHelpers.h"
#include "model/BaseControlState.h"
#include "model/ControlSettingCommands.h"
#include "model/EditorTemplate.h"
#include "model/MetaCommand.h"
#include "model/PlacedControl.h"
#include "model/PortEnableCommands.h"
#include "model/SettingNames.h"
#include "model/TemplateGroupData.h"

wxIMPLEMENT_DYNAMIC_CLASS(CGenericDialog, wxPanel);

wxBEGIN_EVENT_TABLE(CGenericDialog, wxPanel)
    EVT_PAINT(CGenericDialog::OnPaint)
    EVT_TEXT(XRCID("Name"), CGenericDialog::OnNameChanged)
    EVT_CHOICE(XRCID("Type"), CGenericDialog::OnTypeSelected)
    EVT_CHOICE(XRCID("Midi_Port_Group"), CGenericDialog::OnPortGroupSelected)
    EVT_CHECKBOX(XRCID("Enable_Midi_Port_1"), CGenericDialog::OnMIDIPort1)
    EVT_CHECKBOX(XRCID("Enable_Midi_Port_2"), CGenericDialog::OnMIDIPort2)
    EVT_CHECKBOX(XRCID("Enable_USB_Port"), CGenericDialog::OnUSBPort)
    EVT_CHECKBOX(XRCID("Enable_USB_Port_B"), CGenericDialog::OnUSBPort2)
    EVT_CHECKBOX(XRCID("Enable_USB_Port_C"), CGenericDialog::OnUSBPort3)
wxEND_EVENT_TABLE()

namespace
{
// The common group's port enables in the group data: MIDI Port 1, MIDI Port 2, USB Port,
// USB Port 2, USB Port 3 from this byte on.
const int kCommonPortsByte = 7;

void* TypeClientData(int value) { return reinterpret_cast<void*>(static_cast<wxIntPtr>(value)); }
int ClientDataValue(wxChoice* choice, int item)
{
    return static_cast<int>(reinterpret_cast<wxIntPtr>(choice->GetClientData(static_cast<unsigned>(item))));
}

bool IsPortEnabled(const CBaseControlState& state, int port)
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

const int kPorts[] = {ePortMIDI1, ePortMIDI2, ePortUSB, ePortUSB2, ePortUSB3};
} // namespace

CGenericDialog::CGenericDialog(wxWindow* parent)
{
    Create(parent);
}

CGenericDialog::~CGenericDialog() = default;

bool CGenericDialog::Create(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&, long)
{
    CreateControls(parent);
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    return true;
}

void CGenericDialog::CreateControls(wxWindow* parent)
{
    if (!LoadPanelLayout(this, parent, "ID_GENERICDIALOG", true))
        return;
    m_pName = XRCCTRL(*this, "Name", wxTextCtrl);
    m_pParamNameText = XRCCTRL(*this, "ID_PARAMNAMETEXT", wxStaticText);
    m_pParamName = XRCCTRL(*this, "Parameter_Name", wxTextCtrl);
    m_pType = XRCCTRL(*this, "Type", wxChoice);
    m_pMIDIGroupText = XRCCTRL(*this, "ID_MIDIGROUPTEXT", wxStaticText);
    m_pPortGroup = XRCCTRL(*this, "Midi_Port_Group", wxChoice);
    m_pUSBPort = XRCCTRL(*this, "Enable_USB_Port", wxCheckBox);
    m_pUSBPort2 = XRCCTRL(*this, "Enable_USB_Port_B", wxCheckBox);
    m_pUSBPort3 = XRCCTRL(*this, "Enable_USB_Port_C", wxCheckBox);
    m_pMIDIPort1 = XRCCTRL(*this, "Enable_Midi_Port_1", wxCheckBox);
    m_pMIDIPort2 = XRCCTRL(*this, "Enable_Midi_Port_2", wxCheckBox);
    m_pSeparator = FindWindow(XRCID("ID_SEPARATOR"));
    if (!m_pName || !m_pParamNameText || !m_pParamName || !m_pType || !m_pMIDIGroupText || !m_pPortGroup ||
        !m_pUSBPort || !m_pUSBPort2 || !m_pUSBPort3 || !m_pMIDIPort1 || !m_pMIDIPort2 || !m_pSeparator)
    {
        wxLogError("The layout \"ID_GENERICDIALOG\" lacks one of its fields.");
        return; // an incomplete layout is shown as it is and never filled
    }
    m_bHasLayout = true;

    CEditorApp& app = wxGetApp();
    const int maxLength = app.GetMaxControlNameLength();
    m_pName->SetValidator(CNameValidator(maxLength));
    // Pasted text is not filtered by the validator: the field itself keeps to the unit's length.
    m_pName->SetMaxLength(static_cast<unsigned long>(maxLength));

    m_pPortGroup->Append("As below:", TypeClientData(eGroupOwn));
    m_pPortGroup->Append("Common ports", TypeClientData(eGroupCommon));
    m_pPortGroup->Append(app.HasKeyboard() ? "Keyboard ports" : "Program ports", TypeClientData(eGroupKeyboard));

    m_pMIDIPort1->SetLabel(app.GetMIDIPort1Name());
    m_pMIDIPort2->SetLabel(app.GetMIDIPort2Name());
    m_pUSBPort->SetLabel(app.GetUSBPort1Name());
    m_pUSBPort2->SetLabel(app.GetUSBPort2Name());
    m_pUSBPort3->SetLabel(app.GetUSBPort3Name());

    RemoveFromLayout(m_pMIDIPort2, !app.HasMIDIPort2());
    RemoveFromLayout(m_pUSBPort2, !app.HasUSBPort2());
    RemoveFromLayout(m_pUSBPort3, !app.HasUSBPort3());
    RemoveFromLayout(m_pPortGroup, !app.HasPortGroups());
    RemoveFromLayout(m_pMIDIGroupText, !app.HasPortGroups());
    RemoveFromLayout(m_pParamName, true);
    RemoveFromLayout(m_pParamNameText, true);
}

void CGenericDialog::SetTypeItems(const std::vector<eMIDIControlType>& types)
{
    if (!m_bHasLayout)
        return;
    m_pType->Clear();
    for (eMIDIControlType type : types)
        m_pType->Append(GetMIDIControlTypeName(type), TypeClientData(type));
}

bool CGenericDialog::SetControl(CPlacedControl* control)
{
    m_pControl.reset(control != nullptr ? control->Clone() : nullptr);
    UpdateControls();
    return true;
}

void CGenericDialog::UpdateControls()
{
    const CBaseControlState* state = m_pControl ? m_pControl->GetState() : nullptr;
    if (!m_bHasLayout || !state)
        return;
    CEditorApp& app = wxGetApp();
    const int type = state->GetType();

    m_pName->Enable(type != eMIDIMMC || app.CanNameMMCControls());
    // Only a different name is written: rewriting the same text would move the caret under the
    // user's fingers on every repaint.
    if (m_pName->GetValue() != state->GetName())
        m_pName->ChangeValue(state->GetName());
    m_pParamName->ChangeValue(state->GetPluginParam().name);

    for (unsigned int item = 0; item < m_pType->GetCount(); ++item)
    {
        if (ClientDataValue(m_pType, static_cast<int>(item)) == type)
        {
            m_pType->SetSelection(static_cast<int>(item));
            break;
        }
    }

    UpdatePortControls();

    if (type == eMIDIDisabled)
    {
        // A type change rebuilds the whole stack, so this is never undone here.
        m_pSeparator->Hide();
        for (int port : kPorts)
            GetPortBox(port)->Enable(false);
        m_pPortGroup->Enable(false);
    }
}

void CGenericDialog::UpdatePortControls()
{
    const CBaseControlState* state = m_pControl ? m_pControl->GetState() : nullptr;
    if (!m_bHasLayout || !state)
        return;
    if (wxGetApp().HasPortGroups())
    {
        const int group = state->GetMIDIPortGroup();
        const bool listed = group >= 0 && group < static_cast<int>(m_pPortGroup->GetCount());
        m_pPortGroup->SetSelection(listed ? group : wxNOT_FOUND);
        for (int port : kPorts)
            GetPortBox(port)->Enable(group == eGroupOwn);
        CEditorTemplate* current = wxGetApp().GetCurrentTemplate();
        const CTemplateGroupData* groups = current != nullptr ? current->GetGroupData() : nullptr;
        if (group == eGroupCommon || group == eGroupKeyboard)
        {
            if (groups == nullptr)
                return;
            for (int port : kPorts)
            {
                const bool enabled = group == eGroupCommon ? groups->GetByte(kCommonPortsByte + port) != 0
                                                           : IsKeyboardGroupPortEnabled(*groups, port);
                GetPortBox(port)->SetValue(enabled);
            }
            return;
        }
        if (group != eGroupOwn)
            return;
    }
    for (int port : kPorts)
        GetPortBox(port)->SetValue(IsPortEnabled(*state, port));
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

void CGenericDialog::OnPaint(wxPaintEvent& event)
{
    UpdateControls();
    event.Skip();
}

void CGenericDialog::OnNameChanged(wxCommandEvent& event)
{
    event.Skip();
    if (m_bHasLayout)
        SubmitNameChange(m_pControl.get(), m_pName->GetValue());
}

void CGenericDialog::OnTypeSelected(wxCommandEvent& event)
{
    const CBaseControlState* state = m_pControl ? m_pControl->GetState() : nullptr;
    const int item = event.GetSelection();
    if (!m_bHasLayout || !state || item < 0)
        return;
    const int type = ClientDataValue(m_pType, item);
    if (type == state->GetType())
        return;
    // The command makes the control the main frame's pending edit: this panel is replaced at the
    // next idle pass, after the handler has returned.
    SubmitToCurrentTemplate(
        std::make_unique<CSetControlTypeCommand>(m_pControl.get(), static_cast<eMIDIControlType>(type), true));
}

void CGenericDialog::OnPortGroupSelected(wxCommandEvent& event)
{
    const CBaseControlState* state = m_pControl ? m_pControl->GetState() : nullptr;
    const int item = event.GetSelection();
    if (!m_bHasLayout || !state || item < 0)
        return;
    const int group = ClientDataValue(m_pPortGroup, item);
    if (group != state->GetMIDIPortGroup())
        SubmitToCurrentTemplate(
            std::make_unique<CSetMIDIPortGroupCommand>(m_pControl.get(), static_cast<eMIDIGroup>(group)));
    UpdatePortControls();
}

void CGenericDialog::OnMIDIPort1(wxCommandEvent& event)
{
    if (m_pControl)
        SubmitToCurrentTemplate(std::make_unique<CEnableMIDIPort1Command>(m_pControl.get(), event.IsChecked()));
}

void CGenericDialog::OnMIDIPort2(wxCommandEvent& event)
{
    if (m_pControl)
        SubmitToCurrentTemplate(std::make_unique<CEnableMIDIPort2Command>(m_pControl.get(), event.IsChecked()));
}

void CGenericDialog::EnableOnlyUSBPort(int port, const char* commandName)
{
    // The unit sends to one USB port at most: the three switches are one undo step, children in
    // the order USB Port, USB Port 2, USB Port 3.
    auto command = std::make_unique<CMetaCommand>(commandName);
    command->Add(std::make_unique<CEnableMIDIPortUSBCommand>(m_pControl.get(), port == ePortUSB));
    command->Add(std::make_unique<CEnableMIDIPortUSB2Command>(m_pControl.get(), port == ePortUSB2));
    command->Add(std::make_unique<CEnableMIDIPortUSB3Command>(m_pControl.get(), port == ePortUSB3));
    SubmitToCurrentTemplate(std::move(command));
    UpdatePortControls();
}

void CGenericDialog::OnUSBPort(wxCommandEvent& event)
{
    if (!m_pControl)
        return;
    if (event.IsChecked())
        EnableOnlyUSBPort(ePortUSB, "Enable Control USB Port 1");
    else
        SubmitToCurrentTemplate(std::make_unique<CEnableMIDIPortUSBCommand>(m_pControl.get(), false));
}

void CGenericDialog::OnUSBPort2(wxCommandEvent& event)
{
    if (!m_pControl)
        return;
    if (event.IsChecked())
        EnableOnlyUSBPort(ePortUSB2, "Enable Control USB Port 2");
    else
        SubmitToCurrentTemplate(std::make_unique<CEnableMIDIPortUSB2Command>(m_pControl.get(), false));
}

void CGenericDialog::OnUSBPort3(wxCommandEvent& event)
{
    if (!m_pControl)
        return;
    if (event.IsChecked())
        EnableOnlyUSBPort(ePortUSB3, "Enable Control USB Port 3");
    else
        SubmitToCurrentTemplate(std::make_unique<CEnableMIDIPortUSB3Command>(m_pControl.get(), false));
}

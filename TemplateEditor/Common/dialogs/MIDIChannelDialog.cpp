/*
 * Shows and edits a control's MIDI channel together with the group it may take the channel from.
 * CreateControls prepares the choice and the number field, ControlChanged ties the field to the
 * command creator, and LoadFields shows either the control's own channel or, disabled, that of its
 * group. Choosing another group goes through OnGroupSelected, which submits a command.
 */
#include "dialogs/MIDIChannelDialog.h"

#include <wx/choice.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "app/EditorApp.h"
#include "dialogs/NumberTextCtrl.h"
#include "dialogs/WindowHelpers.h"
#include "model/BaseControlState.h"
#include "model/CommandCreator.h"
#include "model/ControlSettingCommands.h"
#include "model/ControlValueCommands.h"
#include "model/EditorTemplate.h"
#include "model/TemplateGroupData.h"

wxIMPLEMENT_DYNAMIC_CLASS(CMIDIChannelDialog, wxPanel);

namespace
{
// This lives at namespace scope, so it outlasts any panel whose number field is bound to it.
CommandCreator<CSetMIDIChannelOrMMCDeviceNumCommand> channelCreator;

const int kFirstChannel = 1;
const int kLastChannel = 16;

// The channel group an item of the group choice stands for.
int GroupOfItem(const wxChoice& choice, int item)
{
    return static_cast<int>(wxPtrToUInt(choice.GetClientData(static_cast<unsigned int>(item))));
}
} // namespace

CMIDIChannelDialog::CMIDIChannelDialog(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                       long style)
{
    Create(parent, id, position, size, style);
}

void CMIDIChannelDialog::CreateControls(wxWindow* parent)
{
    if (!LoadLayout(parent, "ID_MIDICHANNELDIALOG"))
    {
        wxLogError("Missing wxXmlResource::Get()->Load() in OnInit()?");
        return;
    }
    Find(m_pGroupText, "ID_MIDICHANGROUPTEXT");
    Find(m_pGroup, "Midi_Chanel_Group");
    FindNumberField(m_pChannel, "Midi_Channel");
    if (!IsComplete())
        return;

    CEditorApp& app = wxGetApp();
    // The order must match the group values, since LoadFields selects the item whose index equals
    // the group number.
    m_pGroup->Append("As below:", wxUIntToPtr(eGroupOwn));
    m_pGroup->Append("Common", wxUIntToPtr(eGroupCommon));
    m_pGroup->Append(app.HasKeyboard() ? "Keyboard" : "Program", wxUIntToPtr(eGroupKeyboard));
    m_pChannel->SetRange(kFirstChannel, kLastChannel);
    RemoveFromLayout(m_pGroup, !app.HasPortGroups());
    RemoveFromLayout(m_pGroupText, !app.HasPortGroups());

    Bind(wxEVT_CHOICE, &CMIDIChannelDialog::OnGroupSelected, this, XRCID("Midi_Chanel_Group"));
    Arrange(kSizeHints | kCentre);
}

void CMIDIChannelDialog::ControlChanged()
{
    // Binding happens here and not in CreateControls, because no control has been assigned yet
    // when the fields are built.
    BindNumberField(m_pChannel, channelCreator);
}

void CMIDIChannelDialog::LoadFields(const CBaseControlState& state)
{
    // A stored channel outside 1 to 16 shows clamped; only the user's edit commits it.
    m_pChannel->SetNumber(wxClip(state.GetMIDIChannelOrMMCDeviceNum(), kFirstChannel, kLastChannel));
    // Units without groups stop here, leaving the control's own channel shown: a stored 0 appears
    // as 1 and a stored 20 as 16.
    if (!wxGetApp().HasPortGroups())
        return;

    const int group = state.GetMIDIChanGroup();
    const bool listed = group >= 0 && group < static_cast<int>(m_pGroup->GetCount());
    m_pGroup->SetSelection(listed ? group : wxNOT_FOUND);
    m_pChannel->Enable(group == eGroupOwn);
    // A control of a group sends on the group's channel: the field shows that one.
    CEditorTemplate* current = wxGetApp().GetCurrentTemplate();
    const CTemplateGroupData* groups = current != nullptr ? current->GetGroupData() : nullptr;
    // Without group data the field keeps the control's own channel set above, still disabled if
    // the control follows a group.
    if (groups == nullptr)
        return;
    if (group == eGroupCommon)
        m_pChannel->SetNumber(groups->GetCommonChannel());
    else if (group == eGroupKeyboard)
        m_pChannel->SetNumber(groups->GetKeyboardChannel());
}

void CMIDIChannelDialog::OnGroupSelected(wxCommandEvent& event)
{
    const CBaseControlState* state = GetState();
    const int selected = event.GetSelection();
    if (state == nullptr || selected < 0)
        return;
    const int group = GroupOfItem(*m_pGroup, selected);
    // Selecting the current group again creates no undo step; the fields are just reloaded from
    // the state.
    if (group != state->GetMIDIChanGroup())
        Submit(std::make_unique<CSetMIDIChanGroupCommand>(GetControl(), static_cast<eMIDIGroup>(group)), true);
    else
        UpdateControls();
}

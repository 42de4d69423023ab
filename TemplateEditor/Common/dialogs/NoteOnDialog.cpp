#include "dialogs/NoteOnDialog.h"

#include <wx/stattext.h>

#include "dialogs/NumberTextCtrl.h"
#include "model/BaseControlState.h"
#include "model/CommandCreator.h"
#include "model/ControlSettingCommands.h"
#include "model/ControlValueCommands.h"
#include "model/SettingNames.h"

wxIMPLEMENT_DYNAMIC_CLASS(CNoteOnDialog, wxPanel);

namespace
{
// A note button's note is the state's LSB number, its velocity the off value.
CommandCreator<CSetMIDIControlLSBNumCommand> noteCreator;
CommandCreator<CSetOffValueCommand> velocityCreator;
} // namespace

CNoteOnDialog::CNoteOnDialog(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    Create(parent, id, position, size, style);
}

void CNoteOnDialog::CreateControls(wxWindow* parent)
{
    if (!LoadLayout(parent, "ID_NOTEONDIALOG"))
        return;
    FindNumberField(m_pNote, "Note_Number");
    Find(m_pNoteName, "ID_NOTENAME");
    FindNumberField(m_pVelocity, "Note_Velocity");
    Require(m_actions.Find(this, {{"Normal_Button", eActionNormal},
                                  {"Momentary_Button", eActionMomentary},
                                  {"Toggle_Button", eActionToggle}}));
    if (!IsComplete())
        return;

    Bind(wxEVT_RADIOBUTTON, &CNoteOnDialog::OnActionSelected, this);
    Arrange(kFit | kSizeHints | kCentre);
}

void CNoteOnDialog::ControlChanged()
{
    BindNumberField(m_pNote, noteCreator);
    BindNumberField(m_pVelocity, velocityCreator);
}

void CNoteOnDialog::LoadFields(const CBaseControlState& state)
{
    const int note = state.GetMIDIControlLSBNum();
    m_pNote->SetNumber(note);
    m_pNoteName->SetLabel(GetNoteName(note));
    m_pVelocity->SetNumber(state.GetOffValue());

    const eButtonAction action = state.GetAction();
    if (m_actions.GetRadio(action) == nullptr)
    {
        // Not an edit of the user's: the state is only brought into line with what the panel
        // offers, outside the history.
        CSetActionCommand(GetControl(), eActionNormal).Do();
    }
    m_actions.Select(m_actions.GetRadio(action) != nullptr ? action : eActionNormal);
}

void CNoteOnDialog::OnActionSelected(wxCommandEvent& event)
{
    const CBaseControlState* state = GetState();
    int action = 0;
    if (state != nullptr && m_actions.GetValue(event.GetId(), action) && action != state->GetAction())
        Submit(std::make_unique<CSetActionCommand>(GetControl(), static_cast<eButtonAction>(action)));
}

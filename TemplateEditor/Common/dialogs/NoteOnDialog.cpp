/*
 * Edits a note button's note, velocity and button action. The two number fields commit through
 * their command factories, while the radio buttons submit from OnActionSelected. ControlChanged
 * also repairs a state whose action has no button here, and LoadFields falls back to the same
 * default, so the group has a button to select either way.
 */
#include "dialogs/NoteOnDialog.h"

#include <wx/stattext.h>

#include "app/EditorApp.h"
#include "dialogs/NumberTextCtrl.h"
#include "model/BaseControlState.h"
#include "model/CommandCreator.h"
#include "model/ControlSettingCommands.h"
#include "model/ControlValueCommands.h"
#include "model/EditorTemplate.h"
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
    BringActionIntoLine();
}

// Done once, when the panel is built for the control (never while painting): not an edit of the
// user's, so outside the history, but the template no longer matches what was loaded or saved.
void CNoteOnDialog::BringActionIntoLine()
{
    const CBaseControlState* state = GetState();
    // A missing radio button is the test for an action this panel cannot offer. Toggle has one, so
    // such a state returns here and its template keeps its saved mark.
    if (state == nullptr || m_actions.GetRadio(state->GetAction()) != nullptr)
        return;
    // A temporary command run directly instead of through Submit, which is what keeps the change
    // out of the history.
    CSetActionCommand(GetControl(), eActionNormal).Do();
    CEditorTemplate* current = wxGetApp().GetCurrentTemplate();
    // Only a template that holds this state is marked, so an unrelated one that happens to be
    // current is not shown as modified.
    if (current != nullptr && current->HoldsControlState(GetState()))
    {
        current->MarkSaved(false);
        current->UpdateFrame();
    }
}

void CNoteOnDialog::LoadFields(const CBaseControlState& state)
{
    const int note = state.GetMIDIControlLSBNum();
    m_pNote->SetNumber(note);
    // The name is set only here, so it follows the note when the state is loaded, not while digits
    // are being typed.
    m_pNoteName->SetLabel(GetNoteName(note));
    m_pVelocity->SetNumber(state.GetOffValue());

    const eButtonAction action = state.GetAction();
    m_actions.Select(m_actions.GetRadio(action) != nullptr ? action : eActionNormal);
}

void CNoteOnDialog::OnActionSelected(wxCommandEvent& event)
{
    const CBaseControlState* state = GetState();
    int action = 0;
    // Choosing the action the state already has submits nothing.
    if (state != nullptr && m_actions.GetValue(event.GetId(), action) && action != state->GetAction())
        Submit(std::make_unique<CSetActionCommand>(GetControl(), static_cast<eButtonAction>(action)));
}

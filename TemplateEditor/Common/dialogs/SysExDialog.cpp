/*
 * Keeps a hex text field, a status field and a Set button in step by running one parser over the
 * text. Typing and field loading both end in CheckMessage, and Set parses once more before it
 * submits a command. No parsed message is kept between calls.
 */
#include "dialogs/SysExDialog.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include "model/BaseControlState.h"
#include "model/ControlSettingCommands.h"
#include "model/SysExControlData.h"

wxIMPLEMENT_DYNAMIC_CLASS(CSysExDialog, wxPanel);

CSysExDialog::CSysExDialog(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    Create(parent, id, position, size, style);
}

void CSysExDialog::CreateControls(wxWindow* parent)
{
    if (!LoadLayout(parent, "ID_SYSEXDIALOG"))
        return;
    Find(m_pMessage, "Sys_Ex_Message");
    Find(m_pStatus, "Message_Status");
    Find(m_pSet, "ID_SETBUTTON");
    // The code below uses the controls without null checks, so an incomplete layout stops here.
    if (!IsComplete())
        return;
    m_pStatus->Enable(false);
    Bind(wxEVT_TEXT, &CSysExDialog::OnMessageChanged, this, m_pMessage->GetId());
    Bind(wxEVT_BUTTON, &CSysExDialog::OnSet, this, m_pSet->GetId());
    Arrange(kFit | kCentre);
}

// ChangeValue raises no text event, so the new text is not checked here but by the next LoadFields
// call.
void CSysExDialog::ControlChanged()
{
    // The only place the text is loaded from the state: afterwards it belongs to the user.
    if (const CBaseControlState* state = GetState())
        m_pMessage->ChangeValue(CSysExControlData::Format(state->GetSysExData()));
}

void CSysExDialog::LoadFields(const CBaseControlState&)
{
    CheckMessage();
}

void CSysExDialog::CheckMessage()
{
    CSysExControlData parsed;
    wxString status;
    m_pSet->Enable(CSysExControlData::Parse(m_pMessage->GetValue(), parsed, status));
    // An unchanged status is not written again, since this runs on each keystroke and reload.
    if (m_pStatus->GetValue() != status)
        m_pStatus->ChangeValue(status);
}

void CSysExDialog::OnMessageChanged(wxCommandEvent& event)
{
    event.Skip();
    CheckMessage();
}

void CSysExDialog::OnSet(wxCommandEvent&)
{
    CSysExControlData parsed;
    wxString status;
    if (GetState() != nullptr && CSysExControlData::Parse(m_pMessage->GetValue(), parsed, status))
        Submit(std::make_unique<CSetSysExDataCommand>(GetControl(), parsed));
}

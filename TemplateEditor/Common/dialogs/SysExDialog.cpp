#include "dialogs/SysExDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/PanelSupport.h"
#include "model/BaseControlState.h"
#include "model/ControlSettingCommands.h"
#include "model/PlacedControl.h"
#include "model/SysExControlData.h"

wxIMPLEMENT_DYNAMIC_CLASS(CSysExDialog, wxPanel);

wxBEGIN_EVENT_TABLE(CSysExDialog, wxPanel)
    EVT_PAINT(CSysExDialog::OnPaint)
    EVT_TEXT(XRCID("Sys_Ex_Message"), CSysExDialog::OnMessageChanged)
    EVT_BUTTON(XRCID("ID_SETBUTTON"), CSysExDialog::OnSet)
wxEND_EVENT_TABLE()

CSysExDialog::CSysExDialog(wxWindow* parent)
{
    Create(parent);
}

CSysExDialog::~CSysExDialog() = default;

bool CSysExDialog::Create(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&, long)
{
    CreateControls(parent);
    if (GetSizer() != nullptr)
        GetSizer()->Fit(this);
    Centre(wxBOTH);
    return true;
}

void CSysExDialog::CreateControls(wxWindow* parent)
{
    if (!LoadPanelLayout(this, parent, "ID_SYSEXDIALOG", false))
        return;
    m_pMessage = XRCCTRL(*this, "Sys_Ex_Message", wxTextCtrl);
    m_pStatus = XRCCTRL(*this, "Message_Status", wxTextCtrl);
    m_pSet = XRCCTRL(*this, "ID_SETBUTTON", wxButton);
    m_bHasLayout = m_pMessage && m_pStatus && m_pSet;
    if (m_bHasLayout)
        m_pStatus->Enable(false);
}

bool CSysExDialog::SetControl(CPlacedControl* control)
{
    m_pControl.reset(control != nullptr ? control->Clone() : nullptr);
    const CBaseControlState* state = m_pControl ? m_pControl->GetState() : nullptr;
    if (m_bHasLayout && state)
        m_pMessage->ChangeValue(CSysExControlData::Format(state->GetSysExData()));
    UpdateControls();
    return true;
}

void CSysExDialog::UpdateControls()
{
    if (!m_bHasLayout)
        return;
    CSysExControlData parsed;
    wxString status;
    m_pSet->Enable(CSysExControlData::Parse(m_pMessage->GetValue(), parsed, status));
    if (m_pStatus->GetValue() != status)
        m_pStatus->ChangeValue(status);
}

void CSysExDialog::OnPaint(wxPaintEvent& event)
{
    UpdateControls();
    event.Skip();
}

void CSysExDialog::OnMessageChanged(wxCommandEvent& event)
{
    UpdateControls();
    event.Skip();
}

void CSysExDialog::OnSet(wxCommandEvent&)
{
    if (!m_bHasLayout || !m_pControl)
        return;
    CSysExControlData parsed;
    wxString status;
    if (CSysExControlData::Parse(m_pMessage->GetValue(), parsed, status))
        SubmitToCurrentTemplate(std::make_unique<CSetSysExDataCommand>(m_pControl.get(), parsed));
}

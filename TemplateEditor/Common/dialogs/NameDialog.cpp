#include "dialogs/NameDialog.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "app/EditorApp.h"
#include "dialogs/NameValidator.h"
#include "dialogs/PanelSupport.h"
#include "model/BaseControlState.h"
#include "model/ControlSettingCommands.h"
#include "model/PlacedControl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CNameDialog, wxPanel);

wxBEGIN_EVENT_TABLE(CNameDialog, wxPanel)
    EVT_PAINT(CNameDialog::OnPaint)
    EVT_TEXT(XRCID("Control_Name"), CNameDialog::OnNameChanged)
wxEND_EVENT_TABLE()

CNameDialog::CNameDialog(wxWindow* parent)
{
    Create(parent);
}

CNameDialog::~CNameDialog() = default;

bool CNameDialog::Create(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&, long)
{
    CreateControls(parent);
    if (GetSizer() != nullptr)
        GetSizer()->Fit(this);
    return true;
}

void CNameDialog::CreateControls(wxWindow* parent)
{
    if (!LoadPanelLayout(this, parent, "ID_NAMEDIALOG", false))
        return;
    m_pName = XRCCTRL(*this, "Control_Name", wxTextCtrl);
    m_pParamNameText = XRCCTRL(*this, "ID_PARAMNAMETEXT", wxStaticText);
    m_pParamName = XRCCTRL(*this, "Parameter_Name", wxTextCtrl);
    m_bHasLayout = m_pName && m_pParamNameText && m_pParamName;
    if (!m_bHasLayout)
        return;
    const int maxLength = wxGetApp().GetMaxControlNameLength();
    m_pName->SetValidator(CNameValidator(maxLength));
    // Pasted text is not filtered by the validator: the field itself keeps to the unit's length.
    m_pName->SetMaxLength(static_cast<unsigned long>(maxLength));
}

bool CNameDialog::SetControl(CPlacedControl* control)
{
    m_pControl.reset(control != nullptr ? control->Clone() : nullptr);
    UpdateControls();
    return true;
}

void CNameDialog::UpdateControls()
{
    const CBaseControlState* state = m_pControl ? m_pControl->GetState() : nullptr;
    if (!m_bHasLayout || !state)
        return;
    CEditorApp& app = wxGetApp();
    m_pName->Enable(state->GetType() != eMIDIMMC || app.CanNameMMCControls());
    m_pName->SetEditable(!app.IsImportedControl(m_pControl->GetIndex()));
    if (m_pName->GetValue() != state->GetName())
        m_pName->ChangeValue(state->GetName());
    m_pParamName->ChangeValue(state->GetPluginParam().name);
}

void CNameDialog::OnPaint(wxPaintEvent& event)
{
    UpdateControls();
    event.Skip();
}

void CNameDialog::OnNameChanged(wxCommandEvent& event)
{
    event.Skip();
    if (m_bHasLayout)
        SubmitNameChange(m_pControl.get(), m_pName->GetValue());
}

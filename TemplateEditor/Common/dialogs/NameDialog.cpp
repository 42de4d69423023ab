/*
 * Shows a control's name beside its plug-in parameter's name and turns edits of the first into
 * rename commands. Each text event leads to MakeNameChangeCommand, whose result, possibly null,
 * goes to Submit. LoadFields goes the other way with ChangeValue, which raises no text event, so a
 * reload is not taken for an edit.
 */
#include "dialogs/NameDialog.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/EditorApp.h"
#include "dialogs/NameChange.h"
#include "dialogs/NameValidator.h"
#include "model/BaseControlState.h"

wxIMPLEMENT_DYNAMIC_CLASS(CNameDialog, wxPanel);

CNameDialog::CNameDialog(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    Create(parent, id, position, size, style);
}

void CNameDialog::CreateControls(wxWindow* parent)
{
    if (!LoadLayout(parent, "ID_NAMEDIALOG"))
        return;
    Find(m_pName, "Control_Name");
    Find(m_pParamNameText, "ID_PARAMNAMETEXT");
    Find(m_pParamName, "Parameter_Name");
    if (!IsComplete())
        return;
    const int maxLength = wxGetApp().GetMaxControlNameLength();
    m_pName->SetValidator(CNameValidator(maxLength));
    // The validator filters keys only: the field itself keeps pasted text to the unit's length.
    m_pName->SetMaxLength(static_cast<unsigned long>(maxLength));
    // Bound to the name field's id, so text events of the parameter field do not arrive here.
    Bind(wxEVT_TEXT, &CNameDialog::OnNameChanged, this, m_pName->GetId());
    Arrange(kFit);
}

void CNameDialog::LoadFields(const CBaseControlState& state)
{
    CEditorApp& app = wxGetApp();
    m_pName->Enable(state.GetType() != eMIDIMMC || app.CanNameMMCControls());
    m_pName->SetEditable(!app.IsImportedControl(GetControlIndex()));
    // Setting even an equal text would move the insertion point to the start, so a matching field
    // is left alone.
    if (m_pName->GetValue() != state.GetName())
        m_pName->ChangeValue(state.GetName());
    m_pParamName->ChangeValue(state.GetPluginParam().name);
}

void CNameDialog::OnNameChanged(wxCommandEvent& event)
{
    event.Skip();
    Submit(MakeNameChangeCommand(GetControl(), m_pName->GetValue()));
}

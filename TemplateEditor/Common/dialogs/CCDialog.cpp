/*
 * Shows a control's CC number in a single number field. CreateControls finds the field,
 * ControlChanged binds it to the command creator, and LoadFields fills it from the state.
 */
#include "dialogs/CCDialog.h"

#include "dialogs/NumberTextCtrl.h"
#include "model/BaseControlState.h"
#include "model/CommandCreator.h"
#include "model/ControlValueCommands.h"

wxIMPLEMENT_DYNAMIC_CLASS(CCCDialog, wxPanel);

namespace
{
CommandCreator<CSetMIDIControlLSBNumCommand> ccNumberCreator;
} // namespace

CCCDialog::CCCDialog(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    Create(parent, id, position, size, style);
}

void CCCDialog::CreateControls(wxWindow* parent)
{
    // Without the layout the field is not looked up or arranged.
    if (!LoadLayout(parent, "ID_CCDIALOG"))
        return;
    FindNumberField(m_pNumber, "CC_Number");
    Arrange(kFit | kSizeHints);
}

void CCCDialog::ControlChanged()
{
    // ccNumberCreator's command sets the same LSB number that LoadFields reads.
    BindNumberField(m_pNumber, ccNumberCreator);
}

void CCCDialog::LoadFields(const CBaseControlState& state)
{
    // The CC number is the state's LSB number.
    m_pNumber->SetNumber(state.GetMIDIControlLSBNum());
}

/*
 * Edits a parameter number as two separate fields, one for each byte. Each field has its own
 * command factory, so a change to one byte is a command of its own, and LoadFields fills both from
 * the state.
 */
#include "dialogs/NRPNDialog.h"

#include "dialogs/NumberTextCtrl.h"
#include "model/BaseControlState.h"
#include "model/CommandCreator.h"
#include "model/ControlValueCommands.h"

wxIMPLEMENT_DYNAMIC_CLASS(CNRPNDialog, wxPanel);

namespace
{
// Kept at file scope because a number field stores only a pointer to its factory and does not own
// it.
CommandCreator<CSetMIDIControlMSBNumCommand> msbCreator;
CommandCreator<CSetMIDIControlLSBNumCommand> lsbCreator;
} // namespace

CNRPNDialog::CNRPNDialog(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    Create(parent, id, position, size, style);
}

void CNRPNDialog::CreateControls(wxWindow* parent)
{
    if (!LoadLayout(parent, "ID_NRPNDIALOG"))
        return;
    FindNumberField(m_pMSB, "Most_Significant_Byte");
    FindNumberField(m_pLSB, "Least_Significant_Byte");
    Arrange(kFit | kSizeHints | kCentre);
}

void CNRPNDialog::ControlChanged()
{
    BindNumberField(m_pMSB, msbCreator);
    BindNumberField(m_pLSB, lsbCreator);
}

void CNRPNDialog::LoadFields(const CBaseControlState& state)
{
    m_pMSB->SetNumber(state.GetMIDIControlMSBNum());
    m_pLSB->SetNumber(state.GetMIDIControlLSBNum());
}

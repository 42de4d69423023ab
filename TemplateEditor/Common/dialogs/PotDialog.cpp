/*
 * Shows and edits the value range, pick-up and display format of one control. Creation looks up
 * the fields and binds the handlers; each new control then trims the layout to what the device
 * profile supports and rebinds the number fields, after which the fields are filled from the
 * state. Edits travel the other way as commands, and the handlers never write to the state
 * themselves. The 14-bit check box and the format radios share a single state value, the display
 * format, so they are loaded together.
 */
#include "dialogs/PotDialog.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "app/EditorApp.h"
#include "dialogs/NumberTextCtrl.h"
#include "dialogs/WindowHelpers.h"
#include "model/BaseControlState.h"
#include "model/CommandCreator.h"
#include "model/ControlSettingCommands.h"
#include "model/ControlValueCommands.h"

wxIMPLEMENT_DYNAMIC_CLASS(CPotDialog, wxPanel);

namespace
{
// One creator of each kind serves all panels of this class: the control to act on is given when a
// field is bound. They have static storage because the fields are handed their addresses.
CommandCreator<CSetOnValueCommand> highValueCreator;
CommandCreator<CSetOffValueCommand> lowValueCreator;

const int kMaxValue = 127;
const int kMax14BitValue = 16383;
} // namespace

CPotDialog::CPotDialog(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    // Create reaches the virtual CreateControls. Called from this constructor, it runs this
    // class's version, since the base part is already built.
    Create(parent, id, position, size, style);
}

void CPotDialog::CreateControls(wxWindow* parent)
{
    if (!LoadLayout(parent, "ID_POTSPECIFICDIALOG"))
        return;
    FindNumberField(m_pHighValue, "High_Value");
    FindNumberField(m_pLowValue, "Low_Value");
    Find(m_pCatchupText, "ID_CATCHUPTEXT");
    Find(m_pStrategy, "Pot_Strategy");
    Find(m_pPickup, "Do_Pot_Pickup");
    Find(m_pSend14Bit, "Send_14_Bit_Values");
    Find(m_pFormatText, "ID_DISPFMTTEXT");
    Require(m_formats.Find(this,
                           {{"Display_0_To_127", eDisplay0To127},
                            {"Display_Minus_64_To_63", eDisplayMinus64To63},
                            {"REL_1", eDisplayRelative1},
                            {"REL_2", eDisplayRelative2},
                            {"A_POT", eDisplayAPot}},
                           "ID_NODISPLAYFORMAT"));
    // Returning before the binds means that no handler can run with a null field pointer.
    if (!IsComplete())
        return;

    Bind(wxEVT_CHOICE, &CPotDialog::OnStrategySelected, this, XRCID("Pot_Strategy"));
    Bind(wxEVT_CHECKBOX, &CPotDialog::OnPickupClicked, this, XRCID("Do_Pot_Pickup"));
    Bind(wxEVT_CHECKBOX, &CPotDialog::On14BitClicked, this, XRCID("Send_14_Bit_Values"));
    // Bound without an id, this receives the event of every radio button in the panel; the handler
    // sorts them out by id.
    Bind(wxEVT_RADIOBUTTON, &CPotDialog::OnFormatSelected, this);
    Arrange(kFit);
}

void CPotDialog::ControlChanged()
{
    CEditorApp& app = wxGetApp();
    const int index = GetControlIndex();
    const bool wheel = app.IsWheel(index);
    const bool aux = app.IsAuxController(index);

    // Wheels send only the relative formats.
    RemoveFromLayout(m_formats.GetRadio(eDisplay0To127), wheel);
    RemoveFromLayout(m_formats.GetRadio(eDisplayMinus64To63), wheel);
    RemoveFromLayout(m_pFormatText, wheel);
    RemoveFromLayout(m_pSend14Bit, !app.IsEncoder(index));
    // Units with pick-up strategies choose one from a list, the others only switch pick-up on.
    if (app.HasPotPickupStrategy())
    {
        RemoveFromLayout(m_pPickup, true);
        RemoveFromLayout(m_pStrategy, aux || wheel);
        RemoveFromLayout(m_pCatchupText, aux || wheel);
    }
    else
    {
        RemoveFromLayout(m_pStrategy, true);
        RemoveFromLayout(m_pCatchupText, true);
        RemoveFromLayout(m_pPickup, aux || wheel);
    }
    // This applies to both branches above: a control without pick-up shows neither the list with
    // its caption nor the check box.
    const bool noPickup = !app.HasPotPickup(index);
    RemoveFromLayout(m_pStrategy, noPickup);
    RemoveFromLayout(m_pCatchupText, noPickup);
    RemoveFromLayout(m_pPickup, noPickup);
    const bool noRelative = !app.HasRelativeDisplayFormats();
    RemoveFromLayout(m_formats.GetRadio(eDisplayRelative1), noRelative);
    RemoveFromLayout(m_formats.GetRadio(eDisplayRelative2), noRelative);
    RemoveFromLayout(m_formats.GetRadio(eDisplayAPot), noRelative);

    // Each SetControl destroys the previous copy of the control, so the fields must be bound again
    // here or they would keep pointing at the old one.
    BindNumberField(m_pHighValue, highValueCreator);
    BindNumberField(m_pLowValue, lowValueCreator);
}

void CPotDialog::LoadFields(const CBaseControlState& state)
{
    const eDisplayFormat format = state.GetDisplayFormat();
    const bool fourteenBit = format == eDisplay14Bit;
    m_pSend14Bit->SetValue(fourteenBit);
    m_formats.Enable(!fourteenBit);
    // While 14-bit values are sent the radios keep their state, disabled.
    const int max = fourteenBit ? kMax14BitValue : kMaxValue;
    // The limits are set before the numbers, so a 14-bit value such as 16383 is loaded under the
    // limit 16383 and not under 127.
    m_pHighValue->SetRange(0, max);
    m_pLowValue->SetRange(0, max);
    if (!fourteenBit)
        m_formats.Select(format);

    m_pHighValue->SetNumber(state.GetOnValue());
    m_pLowValue->SetNumber(state.GetOffValue());

    const int catchup = state.GetPotCatchup();
    m_pPickup->SetValue(catchup == eCatchupOn);
    // The stored catch-up value doubles as the list index. With three entries, 0 to 2 select a
    // row, while 3 or a negative value leaves the list without a selection.
    const bool listed = catchup >= 0 && catchup < static_cast<int>(m_pStrategy->GetCount());
    m_pStrategy->SetSelection(listed ? catchup : wxNOT_FOUND);
}

void CPotDialog::OnStrategySelected(wxCommandEvent& event)
{
    const CBaseControlState* state = GetState();
    const int selected = event.GetSelection();
    // The row number is cast straight to the catch-up type, so the entries of the layout's list
    // must stand in the order of that enumeration. Picking the current strategy again makes no
    // command.
    if (state != nullptr && selected >= 0 && selected != state->GetPotCatchup())
        Submit(std::make_unique<CSetPotCatchupCommand>(GetControl(), static_cast<eCatchupType>(selected)));
}

void CPotDialog::OnPickupClicked(wxCommandEvent& event)
{
    if (GetState() != nullptr)
        Submit(std::make_unique<CSetPotCatchupCommand>(GetControl(), event.IsChecked() ? eCatchupOn : eCatchupOff));
}

void CPotDialog::On14BitClicked(wxCommandEvent& event)
{
    if (GetState() == nullptr)
        return;
    // Unchecking goes back to 0 to 127, not to the format used before.
    const eDisplayFormat format = event.IsChecked() ? eDisplay14Bit : eDisplay0To127;
    // The reload is needed because this choice also changes the number limits and whether the
    // radios are enabled, which LoadFields sets. Nothing may follow the call, as the panel can be
    // destroyed inside it.
    Submit(std::make_unique<CSetDisplayFormatCommand>(GetControl(), format), true);
}

void CPotDialog::OnFormatSelected(wxCommandEvent& event)
{
    const CBaseControlState* state = GetState();
    int format = 0;
    // GetValue fills in the format and tells whether the id belongs to the group; the initial 0 is
    // not used otherwise. Selecting the format already stored submits nothing.
    if (state != nullptr && m_formats.GetValue(event.GetId(), format) && format != state->GetDisplayFormat())
        Submit(std::make_unique<CSetDisplayFormatCommand>(GetControl(), static_cast<eDisplayFormat>(format)));
}

/*
 * Shows a drum pad's settings in a property panel and turns the user's edits into commands on the
 * control. CreateControls looks the fields up in the layout, ControlChanged ties each number field
 * to its command creator, and LoadFields copies the state into the fields. The off-sync choice has
 * no creator; its own handler submits the command. ControlChanged and LoadFields use the field
 * pointers untested, so CreateControls must have found them first.
 */
#include "dialogs/DrumnoteDialog.h"

#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/NumberTextCtrl.h"
#include "model/BaseControlState.h"
#include "model/CommandCreator.h"
#include "model/ControlValueCommands.h"
#include "model/SettingNames.h"

wxIMPLEMENT_DYNAMIC_CLASS(CDrumnoteDialog, wxPanel);

namespace
{
// A pad's note is the state's off value, its velocity curve the on value.
CommandCreator<CSetOffValueCommand> noteCreator;
CommandCreator<CSetOnValueCommand> velocityCurveCreator;
CommandCreator<CSetDrumAutoOffTimeCommand> autoOffCreator;
} // namespace

CDrumnoteDialog::CDrumnoteDialog(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                 long style)
{
    Create(parent, id, position, size, style);
}

void CDrumnoteDialog::CreateControls(wxWindow* parent)
{
    if (!LoadLayout(parent, "ID_DRUMNOTEDIALOG"))
        return;
    FindNumberField(m_pNote, "Note_Number");
    Find(m_pNoteName, "ID_NOTENAME");
    FindNumberField(m_pVelocityCurve, "Velocity_Curve");
    FindNumberField(m_pAutoOff, "Auto_Off");
    Find(m_pOffSync, "Off_Sync");
    if (!IsComplete())
        return;

    Bind(wxEVT_CHOICE, &CDrumnoteDialog::OnOffSyncSelected, this, XRCID("Off_Sync"));
    Arrange(kFit | kSizeHints | kCentre);
}

void CDrumnoteDialog::ControlChanged()
{
    BindNumberField(m_pNote, noteCreator);
    BindNumberField(m_pVelocityCurve, velocityCurveCreator);
    BindNumberField(m_pAutoOff, autoOffCreator);
}

void CDrumnoteDialog::LoadFields(const CBaseControlState& state)
{
    const int note = state.GetOffValue();
    m_pNote->SetNumber(note);
    m_pNoteName->SetLabel(GetNoteName(note));
    m_pVelocityCurve->SetNumber(state.GetOnValue());
    m_pAutoOff->SetNumber(state.GetDrumAutoOffTime());
    // A value the choice does not list leaves it as it was.
    const int offSync = state.GetDrumOffSync();
    // With three entries, 0 to 2 are selected, while -1 or 3 is skipped.
    if (offSync >= 0 && offSync < static_cast<int>(m_pOffSync->GetCount()))
        m_pOffSync->SetSelection(offSync);
}

void CDrumnoteDialog::OnOffSyncSelected(wxCommandEvent& event)
{
    const CBaseControlState* state = GetState();
    const int selected = event.GetSelection();
    // Picking the entry that the state already holds submits nothing, and neither does an event
    // without a selection (-1).
    if (state != nullptr && selected >= 0 && selected != state->GetDrumOffSync())
        Submit(std::make_unique<CSetDrumOffSyncCommand>(GetControl(), selected));
}

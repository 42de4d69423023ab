/*
 * Shows and edits the values, display format, action and step size of one button. CreateControls
 * finds the fields and binds the events, ControlChanged ties the number fields to their command
 * creators, and LoadFields copies the state into the controls. Edits go the other way: the
 * handlers compare the control with the state and submit a command for a difference. Notify starts
 * a reload, which brings the dependent fields in line with the action.
 */
#include "dialogs/ButtonDialog.h"

#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "app/EditorApp.h"
#include "app/MainFrame.h"
#include "dialogs/NumberTextCtrl.h"
#include "dialogs/SpinFieldHelpers.h"
#include "app/WindowHelpers.h"
#include "model/BaseControlState.h"
#include "model/CommandCreator.h"
#include "model/ControlSettingCommands.h"
#include "model/ControlValueCommands.h"

wxIMPLEMENT_DYNAMIC_CLASS(CButtonDialog, wxPanel);

namespace
{
// The release field goes with the state's on value and the press field with its off value.
// LoadFields reads them in the same pairing, so a change to one place needs the other.
CommandCreator<CSetOnValueCommand> releaseValueCreator;
CommandCreator<CSetOffValueCommand> pressValueCreator;
} // namespace

CButtonDialog::CButtonDialog(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    Create(parent, id, position, size, style);
}

void CButtonDialog::Notify()
{
    UpdateControls();
}

void CButtonDialog::CreateControls(wxWindow* parent)
{
    if (!LoadLayout(parent, "ID_BUTTONSPECIFICDIALOG"))
        return;
    FindNumberField(m_pReleaseValue, "Release_Stroke_Max_Value");
    FindNumberField(m_pPressValue, "Press_Stroke_Min_Value");
    Find(m_pFormatText, "ID_DISPFMTTEXT");
    // Each group ties layout names to enum values, so the code below works with formats and
    // actions instead of window ids.
    Require(m_formats.Find(this, {{"Display_0_To_127", eDisplay0To127},
                                  {"Display_Minus_64_To_63", eDisplayMinus64To63},
                                  {"Display_On_Stroke_Off", eDisplayOnStrokeOff}}));
    Require(m_actions.Find(this,
                           {{"Normal_Button", eActionNormal},
                            {"Momentary_Button", eActionMomentary},
                            {"Toggle_Button", eActionToggle},
                            {"Step_Button", eActionStep}},
                           "ID_NOBUTTONACTION"));
    Find(m_pStepSize, "Button_Step_Size");
    // Leaves before the code below uses controls that the layout may lack.
    if (!IsComplete())
        return;

    RemoveFromLayout(m_formats.GetRadio(eDisplayOnStrokeOff), !wxGetApp().HasOnStrokeOffDisplay());
    // Bound to the panel, as radio events travel up from the buttons: one handler serves both
    // groups. The text event is narrowed to the step field by its id.
    Bind(wxEVT_RADIOBUTTON, &CButtonDialog::OnRadioSelected, this);
    Bind(wxEVT_TEXT, &CButtonDialog::OnStepSizeText, this, XRCID("Button_Step_Size"));
    Arrange(kFit);
}

void CButtonDialog::ControlChanged()
{
    BindNumberField(m_pReleaseValue, releaseValueCreator);
    BindNumberField(m_pPressValue, pressValueCreator);
    if (CMainFrame* frame = wxGetApp().GetMainFrame())
        frame->AddActionObserver(this);
}

void CButtonDialog::LoadFields(const CBaseControlState& state)
{
    m_pReleaseValue->SetNumber(state.GetOnValue());
    m_pPressValue->SetNumber(state.GetOffValue());

    // A pad sends a value in proportion to how hard it is hit where other buttons are momentary.
    if (wxGetApp().CanSendDrumNote(GetControlIndex()))
    {
        wxRadioButton* momentary = m_actions.GetRadio(eActionMomentary);
        momentary->SetLabel("Velocity");
        momentary->SetToolTip("Send a value in proportion to hit velocity");
    }

    // The format choice has a meaning only where the button's value can vary.
    if (state.HasValueRange())
    {
        // A format other than these two, even one without a radio button here, is shown as 0 to
        // 127.
        const eDisplayFormat format = state.GetDisplayFormat();
        const bool shown = format == eDisplayMinus64To63 || format == eDisplayOnStrokeOff;
        m_formats.Select(shown ? format : eDisplay0To127);
    }
    else
    {
        // The message fixes the value (Program Change): there is no format to choose.
        RemoveFromLayout(m_formats.GetRadio(eDisplay0To127), true);
        RemoveFromLayout(m_formats.GetRadio(eDisplayMinus64To63), true);
        RemoveFromLayout(m_formats.GetRadio(eDisplayOnStrokeOff), true);
        RemoveFromLayout(m_pFormatText, true);
    }

    // Each window's enabled state is set once, to what the action needs: disabling and enabling a
    // spin field again makes GTK draw it anew.
    const eButtonAction action = state.GetAction();
    m_actions.Select(action);
    // For an action outside these four the release field keeps its enabled state, while the step
    // field is disabled.
    const bool known = action == eActionNormal || action == eActionMomentary || action == eActionToggle ||
                       action == eActionStep;
    m_pStepSize->Enable(action == eActionStep);
    // Text is written only when the numbers differ: if the field and the state both hold 5, a
    // reload leaves the text as it is.
    if (action == eActionStep && GetClampedSpinValue(m_pStepSize) != state.GetMultiStep())
        SetSpinText(m_pStepSize, state.GetMultiStep());
    // A normal button sends only its press value.
    if (known)
        m_pReleaseValue->Enable(action != eActionNormal);
}

void CButtonDialog::OnRadioSelected(wxCommandEvent& event)
{
    // Without a state there is nothing to compare the choice with, and no command is submitted.
    const CBaseControlState* state = GetState();
    if (state == nullptr)
        return;
    int value = 0;
    // The id decides the group: one that m_formats does not know is tried in m_actions, and one in
    // neither is ignored.
    if (m_formats.GetValue(event.GetId(), value))
    {
        // Choosing the format already set submits no command.
        if (value != state->GetDisplayFormat())
            Submit(std::make_unique<CSetDisplayFormatCommand>(GetControl(), static_cast<eDisplayFormat>(value)));
    }
    else if (m_actions.GetValue(event.GetId(), value))
    {
        // The step field follows the click at once; the release field is enabled in LoadFields.
        m_pStepSize->Enable(value == eActionStep);
        if (value != state->GetAction())
            Submit(std::make_unique<CSetActionCommand>(GetControl(), static_cast<eButtonAction>(value)));
    }
}

void CButtonDialog::OnStepSizeText(wxCommandEvent& event)
{
    const CBaseControlState* state = GetState();
    // The cast keeps the number only from 0 to 255: 300 would become 44. The spin field's range
    // must therefore stay within that.
    if (state != nullptr && ValidateSpinText(m_pStepSize, event, state->GetMultiStep()))
        Submit(std::make_unique<CSetMultiStepCommand>(GetControl(),
                                                      static_cast<unsigned char>(GetClampedSpinValue(m_pStepSize))));
}

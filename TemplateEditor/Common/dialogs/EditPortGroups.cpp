/*
 * Edits a template's common and keyboard port groups in a modal dialog. Create copies the
 * template's group data into a working copy, and the field handlers write each edit into that copy
 * at once. UpdateControls goes the other way, from the copy to the fields, and runs again after
 * edits that can alter what other fields show. On OK the copy is compared with the template's data
 * and, if different, handed over as one command, so until then the template is untouched and
 * Cancel has nothing to undo.
 */
#include "dialogs/EditPortGroups.h"

#include <memory>

#include <wx/checkbox.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "app/EditorApp.h"
#include "dialogs/CurrentTemplateCommand.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/SpinFieldHelpers.h"
#include "app/WindowHelpers.h"
#include "model/ControlTypes.h"
#include "model/EditorTemplate.h"
#include "model/TemplateDataCommands.h"

wxIMPLEMENT_DYNAMIC_CLASS(CEditPortGroups, wxDialog);

// Related boxes share a handler, which tells them apart by the event's id.
wxBEGIN_EVENT_TABLE(CEditPortGroups, wxDialog)
    EVT_TEXT(XRCID("Common_Channel"), CEditPortGroups::OnCommonChannelUpdated)
    EVT_CHECKBOX(XRCID("Common_USB_Port"), CEditPortGroups::OnCommonUSBPortClick)
    EVT_CHECKBOX(XRCID("Common_USB_Port_B"), CEditPortGroups::OnCommonUSBPortClick)
    EVT_CHECKBOX(XRCID("Common_USB_Port_C"), CEditPortGroups::OnCommonUSBPortClick)
    EVT_CHECKBOX(XRCID("Common_Midi_Port_1"), CEditPortGroups::OnCommonMIDIPortClick)
    EVT_CHECKBOX(XRCID("Common_Midi_Port_2"), CEditPortGroups::OnCommonMIDIPortClick)
    EVT_TEXT(XRCID("Midi_Channel"), CEditPortGroups::OnKeyboardChannelUpdated)
    EVT_CHECKBOX(XRCID("As_Common_Channel"), CEditPortGroups::OnShareClick)
    EVT_CHECKBOX(XRCID("USB_Port"), CEditPortGroups::OnKeyboardUSBPortClick)
    EVT_CHECKBOX(XRCID("Midi_Port_1"), CEditPortGroups::OnKeyboardMIDIPortClick)
    EVT_CHECKBOX(XRCID("As_Common_Ports"), CEditPortGroups::OnShareClick)
    EVT_CHECKBOX(XRCID("USB_Port_2"), CEditPortGroups::OnKeyboardUSBPortClick)
    EVT_CHECKBOX(XRCID("Midi_Port_2"), CEditPortGroups::OnKeyboardMIDIPortClick)
    EVT_BUTTON(wxID_OK, CEditPortGroups::OnOkClick)
    EVT_BUTTON(wxID_CANCEL, CEditPortGroups::OnCancelClick)
    EVT_BUTTON(XRCID("Restore_Defaults"), CEditPortGroups::OnRestoreDefaultsClick)
wxEND_EVENT_TABLE()

namespace
{

const char kLayoutName[] = "ID_DIALOG";

// Gives null when the layout has no such window or has one of another class, so the fields are
// tested for null before use.
template <typename T>
T* FindControl(wxWindow* dialog, const char* name)
{
    return wxDynamicCast(dialog->FindWindow(XRCID(name)), T);
}

// SetValue sends no checkbox event, so refreshing the ticks does not run the click handlers.
void ShowTick(wxCheckBox* box, bool on)
{
    if (box)
        box->SetValue(on);
}

// A missing box reads as off.
bool IsTicked(const wxCheckBox* box)
{
    return box && box->GetValue();
}

void EnableWindow(wxWindow* window, bool enable)
{
    if (window)
        window->Enable(enable);
}

void LabelBox(wxCheckBox* box, const wxString& label)
{
    if (box)
        box->SetLabel(label);
}

} // namespace

CEditPortGroups::CEditPortGroups(wxWindow* parent, CTemplateGroupData* groups, wxWindowID id,
                                 const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, groups, id, caption, pos, size, style);
}

bool CEditPortGroups::Create(wxWindow* parent, CTemplateGroupData* groups, wxWindowID id,
                             const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    // Both pointers are set before CreateControls, which fills the working copy from m_pTarget.
    m_pTarget = groups;
    m_pOwner = TemplateToEdit();
    CreateControls(parent, id, caption, pos, size, style);
    // The empty dialog made when the layout is missing has no sizer to fit.
    if (GetSizer())
    {
        GetSizer()->Fit(this);
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    return true;
}

void CEditPortGroups::CreateControls(wxWindow* parent, wxWindowID id, const wxString& caption,
                                     const wxPoint& pos, const wxSize& size, long style)
{
    // The field pointers all stay null in this case.
    if (!LoadDialogLayout(this, parent, kLayoutName, id, caption, pos, size, style))
        return;
    m_pCommonChannel = FindControl<wxSpinCtrl>(this, "Common_Channel");
    m_pCommonMIDIPort1 = FindControl<wxCheckBox>(this, "Common_Midi_Port_1");
    m_pCommonMIDIPort2 = FindControl<wxCheckBox>(this, "Common_Midi_Port_2");
    m_pCommonUSBPort = FindControl<wxCheckBox>(this, "Common_USB_Port");
    m_pCommonUSBPort2 = FindControl<wxCheckBox>(this, "Common_USB_Port_B");
    m_pCommonUSBPort3 = FindControl<wxCheckBox>(this, "Common_USB_Port_C");
    m_pKeyboardGroup = FindControl<wxStaticBox>(this, "KEYBOARD_GROUP");
    m_pAsCommonChannel = FindControl<wxCheckBox>(this, "As_Common_Channel");
    m_pKeyboardChannelLabel = FindWindow(XRCID("ID_KBDCHANTEXT"));
    m_pKeyboardChannel = FindControl<wxSpinCtrl>(this, "Midi_Channel");
    m_pAsCommonPorts = FindControl<wxCheckBox>(this, "As_Common_Ports");
    m_pMIDIPort1 = FindControl<wxCheckBox>(this, "Midi_Port_1");
    m_pMIDIPort2 = FindControl<wxCheckBox>(this, "Midi_Port_2");
    m_pUSBPort = FindControl<wxCheckBox>(this, "USB_Port");
    m_pUSBPort2 = FindControl<wxCheckBox>(this, "USB_Port_2");

    CEditorApp& app = wxGetApp();
    if (m_pKeyboardGroup)
        m_pKeyboardGroup->SetLabel(app.HasKeyboard() ? "Keyboard" : "Program");
    // Must come before the UpdateControls call at the end, which fills the fields from this copy.
    if (m_pTarget)
        m_working = *m_pTarget;

    LabelBox(m_pCommonMIDIPort1, app.GetMIDIPort1Name());
    LabelBox(m_pCommonMIDIPort2, app.GetMIDIPort2Name());
    LabelBox(m_pCommonUSBPort, app.GetUSBPort1Name());
    LabelBox(m_pCommonUSBPort2, app.GetUSBPort2Name());
    LabelBox(m_pCommonUSBPort3, app.GetUSBPort3Name());
    LabelBox(m_pMIDIPort1, app.GetMIDIPort1Name());
    LabelBox(m_pMIDIPort2, app.GetMIDIPort2Name());
    LabelBox(m_pUSBPort, app.GetUSBPort1Name());
    LabelBox(m_pUSBPort2, app.GetUSBPort2Name());

    // Taken out, still filled and read: their enables come back through OK as they were.
    for (wxWindow* box : {static_cast<wxWindow*>(m_pCommonMIDIPort2), static_cast<wxWindow*>(m_pMIDIPort2)})
        if (box)
            RemoveFromLayout(box, !app.HasMIDIPort2());
    for (wxWindow* box : {static_cast<wxWindow*>(m_pCommonUSBPort2), static_cast<wxWindow*>(m_pUSBPort2)})
        if (box)
            RemoveFromLayout(box, !app.HasUSBPort2());
    if (m_pCommonUSBPort3)
        RemoveFromLayout(m_pCommonUSBPort3, !app.HasUSBPort3());

    UpdateControls();
}

void CEditPortGroups::UpdateControls()
{
    if (m_pCommonChannel)
        SetSpinText(m_pCommonChannel, m_working.GetCommonChannel());
    ShowTick(m_pCommonMIDIPort1, m_working.IsCommonPortEnabled(ePortMIDI1));
    ShowTick(m_pCommonMIDIPort2, m_working.IsCommonPortEnabled(ePortMIDI2));
    ShowTick(m_pCommonUSBPort, m_working.IsCommonPortEnabled(ePortUSB));
    ShowTick(m_pCommonUSBPort2, m_working.IsCommonPortEnabled(ePortUSB2));
    ShowTick(m_pCommonUSBPort3, m_working.IsCommonPortEnabled(ePortUSB3));

    // Sharing decides two things below: which fields are enabled, and whose values the keyboard
    // getters return.
    const bool sharesChannel = m_working.KeyboardUsesCommonChannel();
    const bool sharesPorts = m_working.KeyboardUsesCommonPorts();
    ShowTick(m_pAsCommonChannel, sharesChannel);
    ShowTick(m_pAsCommonPorts, sharesPorts);
    // This is the channel in effect: with a common channel of 5 and sharing on, the field shows 5.
    if (m_pKeyboardChannel)
        SetSpinText(m_pKeyboardChannel, m_working.GetKeyboardChannel());
    ShowTick(m_pMIDIPort1, m_working.GetKeyboardMIDIPort1());
    ShowTick(m_pMIDIPort2, m_working.GetKeyboardMIDIPort2());
    ShowTick(m_pUSBPort, m_working.GetKeyboardUSBPort());
    ShowTick(m_pUSBPort2, m_working.GetKeyboardUSBPort2());

    // Edits in these fields go to the keyboard group's own values, so they are locked while the
    // common ones are in effect.
    EnableWindow(m_pKeyboardChannel, !sharesChannel);
    EnableWindow(m_pKeyboardChannelLabel, !sharesChannel);
    for (wxCheckBox* box : {m_pMIDIPort1, m_pMIDIPort2, m_pUSBPort, m_pUSBPort2})
        EnableWindow(box, !sharesPorts);
}

void CEditPortGroups::OnCommonChannelUpdated(wxCommandEvent& event)
{
    if (!m_pCommonChannel)
        return;
    // Text that does not pass the check leaves the working copy alone, so the channel stored there
    // survives to OK.
    if (ValidateSpinText(m_pCommonChannel, event, m_working.GetCommonChannel()))
        m_working.SetCommonChannel(GetClampedSpinValue(m_pCommonChannel));
    // The keyboard channel follows while the keyboard shares the common one.
    if (m_pKeyboardChannel)
        SetSpinText(m_pKeyboardChannel, m_working.GetKeyboardChannel());
}

void CEditPortGroups::OnKeyboardChannelUpdated(wxCommandEvent& event)
{
    if (!m_pKeyboardChannel)
        return;
    // Compares with and writes the group's own channel, not the effective one that UpdateControls
    // shows.
    if (ValidateSpinText(m_pKeyboardChannel, event, m_working.GetKeyboardGroupChannel()))
        m_working.SetKeyboardGroupChannel(GetClampedSpinValue(m_pKeyboardChannel));
}

// With the first box on, ticking the second clears the first and third, and the copy receives off,
// on, off. Unticking a box clears no other, so all three may be off.
void CEditPortGroups::TakeCommonUSBPorts(wxCheckBox* changed)
{
    if (IsTicked(changed))
    {
        for (wxCheckBox* box : {m_pCommonUSBPort, m_pCommonUSBPort2, m_pCommonUSBPort3})
            if (box && box != changed)
                box->SetValue(false);
    }
    // All three ports are written, not just the clicked one, because the boxes cleared above send
    // no event of their own.
    m_working.EnableCommonPort(ePortUSB, IsTicked(m_pCommonUSBPort));
    m_working.EnableCommonPort(ePortUSB2, IsTicked(m_pCommonUSBPort2));
    m_working.EnableCommonPort(ePortUSB3, IsTicked(m_pCommonUSBPort3));
}

void CEditPortGroups::OnCommonUSBPortClick(wxCommandEvent& event)
{
    // The clicked box is looked up by the event's id, as three boxes arrive here.
    TakeCommonUSBPorts(wxDynamicCast(FindWindow(event.GetId()), wxCheckBox));
    // The keyboard boxes show the common ports while sharing is on, so they have to be refreshed
    // too.
    UpdateControls();
}

void CEditPortGroups::OnCommonMIDIPortClick(wxCommandEvent& event)
{
    // Unlike the USB boxes, the two MIDI boxes are independent: both may be on, and only the
    // clicked one is written.
    if (event.GetId() == XRCID("Common_Midi_Port_1"))
        m_working.EnableCommonPort(ePortMIDI1, IsTicked(m_pCommonMIDIPort1));
    else
        m_working.EnableCommonPort(ePortMIDI2, IsTicked(m_pCommonMIDIPort2));
    UpdateControls();
}

void CEditPortGroups::OnShareClick(wxCommandEvent& event)
{
    if (event.GetId() == XRCID("As_Common_Channel"))
        m_working.SetKeyboardUsesCommonChannel(IsTicked(m_pAsCommonChannel));
    else
        m_working.SetKeyboardUsesCommonPorts(IsTicked(m_pAsCommonPorts));
    // Switching sharing on or off changes both the values the keyboard fields show and whether
    // they are enabled.
    UpdateControls();
}

void CEditPortGroups::OnKeyboardUSBPortClick(wxCommandEvent& event)
{
    // For a click on USB_Port_2, changed is m_pUSBPort2 and other is m_pUSBPort; if the click
    // ticked it, USB_Port is cleared.
    wxCheckBox* changed = event.GetId() == XRCID("USB_Port") ? m_pUSBPort : m_pUSBPort2;
    wxCheckBox* other = changed == m_pUSBPort ? m_pUSBPort2 : m_pUSBPort;
    if (IsTicked(changed) && other)
        other->SetValue(false);
    // Both ports are written because the box cleared above sends no event. UpdateControls is not
    // needed: the common fields do not depend on the keyboard group, and the pair already shows
    // the result.
    m_working.EnableKeyboardGroupPort(ePortUSB, IsTicked(m_pUSBPort));
    m_working.EnableKeyboardGroupPort(ePortUSB2, IsTicked(m_pUSBPort2));
}

void CEditPortGroups::OnKeyboardMIDIPortClick(wxCommandEvent& event)
{
    // The keyboard's MIDI ports do not exclude each other, so the other box and its port stay as
    // they are.
    if (event.GetId() == XRCID("Midi_Port_1"))
        m_working.EnableKeyboardGroupPort(ePortMIDI1, IsTicked(m_pMIDIPort1));
    else
        m_working.EnableKeyboardGroupPort(ePortMIDI2, IsTicked(m_pMIDIPort2));
}

void CEditPortGroups::OnOkClick(wxCommandEvent&)
{
    // Every handler has taken the user's edits into the working copy already: a channel field
    // only when it held a new channel within its range, a box only when it was clicked. Reading
    // the fields again here would pull a stored channel that the field cannot show into its range.
    if (!IsStillOpen(m_pOwner))
    {
        EndModal(-1); // its template went while the dialog was open
        return;
    }
    // Reads the template's own data through m_pTarget, so the test that the template is still open
    // has to come first. Equal values submit nothing, which keeps an unchanged OK out of the undo
    // history.
    if (m_pTarget && m_working != *m_pTarget)
        SubmitToTemplate(m_pOwner, std::make_unique<CSetTemplateGroupsCommand>(m_pTarget, m_working));
    // The result is 0 for OK even when nothing was submitted; -1 stands for Cancel or a closed
    // template.
    EndModal(0);
}

void CEditPortGroups::OnCancelClick(wxCommandEvent&)
{
    EndModal(-1);
}

void CEditPortGroups::OnRestoreDefaultsClick(wxCommandEvent&)
{
    // Resets only the working copy, sharing flags included; the template gets the defaults on OK,
    // and Cancel still drops them.
    m_working = CTemplateGroupData();
    UpdateControls();
}

void ShowEditPortGroups(wxWindow* parent, CEditorTemplate& editorTemplate)
{
    CEditPortGroups dialog(parent, editorTemplate.GetGroupData(), CEditPortGroups::kDialogID,
                           wxGetTranslation("Edit Port Groups"), wxDefaultPosition, wxSize(400, 300),
                           wxDEFAULT_DIALOG_STYLE);
    // The result is not needed, because the OK handler has submitted its command before this
    // returns.
    dialog.ShowModal();
}

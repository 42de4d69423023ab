/*
 * Edits a keyboard zone through a modal dialog whose fields work on a shown form of the values,
 * while the zone stays untouched until OK. Create remembers the zone and its template, and
 * CreateControls fills the fields and registers for MIDI input. From then on typing and played
 * notes both end in TopNoteShown or BottomNoteShown, which keep the two note ranges consistent.
 * OnOkClick reads the fields into a second zone, compares it with the first and submits a command
 * only if they differ.
 */
#include "dialogs/KbdZoneDialog.h"

#include <cstdint>
#include <memory>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "app/EditorApp.h"
#include "dialogs/CurrentTemplateCommand.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/SpinFieldHelpers.h"
#include "app/WindowHelpers.h"
#include "midi/MIDIDeviceManager.h"
#include "model/KeyboardZone.h"
#include "model/SettingNames.h"
#include "model/TemplateDataCommands.h"

wxIMPLEMENT_DYNAMIC_CLASS(CKbdZoneDialog, wxDialog);

// The table is active as soon as the object exists, so text events can arrive while CreateControls
// is still filling fields. The handlers therefore test their field pointers and need m_pZone set
// beforehand.
wxBEGIN_EVENT_TABLE(CKbdZoneDialog, wxDialog)
    EVT_TEXT(XRCID("Top_Note"), CKbdZoneDialog::OnTopNoteUpdated)
    EVT_TEXT(XRCID("Bottom_Note"), CKbdZoneDialog::OnBottomNoteUpdated)
    EVT_TEXT(XRCID("Velocity_Offset"), CKbdZoneDialog::OnVelocityOffsetUpdated)
    EVT_TEXT(XRCID("Transpose"), CKbdZoneDialog::OnTransposeUpdated)
    EVT_TEXT(XRCID("Midi_Channel"), CKbdZoneDialog::OnChannelUpdated)
    EVT_CHECKBOX(XRCID("Enable_USB_Port"), CKbdZoneDialog::OnUSBPortClick)
    EVT_CHECKBOX(XRCID("Enable_USB_Port_2"), CKbdZoneDialog::OnUSBPortClick)
    EVT_BUTTON(wxID_OK, CKbdZoneDialog::OnOkClick)
    EVT_BUTTON(wxID_CANCEL, CKbdZoneDialog::OnCancelClick)
wxEND_EVENT_TABLE()

namespace
{

const char kLayoutName[] = "ID_KBDZONEDIALOG";
const int kHighestNote = 127;
const int kNoteOn = 0x90;

template <typename T>
T* FindControl(wxWindow* dialog, const char* name)
{
    // The result is null both when the name is absent and when the control has another class,
    // which is why the fields are tested before use.
    return wxDynamicCast(dialog->FindWindow(XRCID(name)), T);
}

// "As below:" (the zone's own), "Common", "Keyboard", each with its eMIDIGroup as client number;
// the zone's group selected (none when the stored group is not one of them).
void FillGroupChoice(wxChoice* choice, eMIDIGroup group)
{
    choice->Clear();
    const char* const names[] = {"As below:", "Common", "Keyboard"};
    // The item number doubles as the group value. Item 0 is thus stored as a null pointer, which
    // converts back to group 0 and doesn't mean missing data.
    for (int item = 0; item < 3; ++item)
        choice->Append(names[item], reinterpret_cast<void*>(static_cast<std::intptr_t>(item)));
    const int selection = static_cast<int>(group);
    choice->SetSelection(selection >= 0 && selection < 3 ? selection : wxNOT_FOUND);
}

// The selected group; kept when nothing is selected.
eMIDIGroup SelectedGroup(const wxChoice* choice, eMIDIGroup kept)
{
    // A stored group that matches no item leaves the choice unselected, and this returns it
    // unchanged: a stored 5 is still 5 after OK.
    if (!choice || choice->GetSelection() == wxNOT_FOUND)
        return kept;
    return static_cast<eMIDIGroup>(reinterpret_cast<std::intptr_t>(choice->GetClientData(choice->GetSelection())));
}

void SetCheck(wxCheckBox* box, bool on)
{
    if (box)
        box->SetValue(on);
}

void SetSpin(wxSpinCtrl* spin, int value)
{
    if (spin)
        SetSpinText(spin, value);
}

} // namespace

CKbdZoneDialog::CKbdZoneDialog(wxWindow* parent, CKeyboardZone& zone, wxWindowID id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, zone, id, caption, pos, size, style);
}

CKbdZoneDialog::~CKbdZoneDialog()
{
    // Only a dialog that was registered is removed, so one that was never created, or had no
    // layout, skips this. A listener left behind would be called after its destruction.
    if (m_bListening)
        RemoveMIDIMessageListener(this);
}

bool CKbdZoneDialog::Create(wxWindow* parent, CKeyboardZone& zone, wxWindowID id, const wxString& caption,
                            const wxPoint& pos, const wxSize& size, long style)
{
    // The zone is kept by address and must outlive the dialog's use of it. Both pointers are set
    // before the controls are built, because CreateControls reads the zone and may trigger
    // handlers that do too.
    m_pZone = &zone;
    m_pOwner = TemplateToEdit();
    m_bUpdating = false;
    CreateControls(parent, id, caption, pos, size, style);
    // There is no sizer when the layout failed to load. Fitting happens after the unused controls
    // are taken out, so the window shrinks to what remains.
    if (GetSizer())
    {
        GetSizer()->Fit(this);
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    SetTitle(caption);
    return true;
}

void CKbdZoneDialog::CreateControls(wxWindow* parent, wxWindowID id, const wxString& caption,
                                    const wxPoint& pos, const wxSize& size, long style)
{
    // Leaving here keeps every field pointer null and m_bListening false, so no MIDI listener is
    // registered for an empty dialog.
    if (!LoadDialogLayout(this, parent, kLayoutName, id, caption, pos, size, style))
        return;
    m_pTopNote = FindControl<wxSpinCtrl>(this, "Top_Note");
    m_pTopNoteName = FindControl<wxStaticText>(this, "Top_Note_Name");
    m_pBottomNote = FindControl<wxSpinCtrl>(this, "Bottom_Note");
    m_pBottomNoteName = FindControl<wxStaticText>(this, "Bottom_Note_Name");
    m_pVelocityOffset = FindControl<wxSpinCtrl>(this, "Velocity_Offset");
    m_pTranspose = FindControl<wxSpinCtrl>(this, "Transpose");
    m_pAftertouch = FindControl<wxCheckBox>(this, "After_Touch");
    m_pPitchBend = FindControl<wxCheckBox>(this, "Pitch_Bend");
    m_pModWheel = FindControl<wxCheckBox>(this, "Mod_Wheel");
    m_pChannelGroupLabel = FindWindow(XRCID("ID_MIDICHANGROUPTEXT"));
    m_pChannelGroup = FindControl<wxChoice>(this, "Midi_Channel_Group");
    m_pTextSpacer1 = FindWindow(XRCID("ID_TEXTSPACER1"));
    m_pChannel = FindControl<wxSpinCtrl>(this, "Midi_Channel");
    m_pTextSpacer2 = FindWindow(XRCID("ID_TEXTSPACER2"));
    m_pPortGroupLabel = FindWindow(XRCID("ID_MIDIGROUPTEXT"));
    m_pPortGroup = FindControl<wxChoice>(this, "Midi_Port_Group");
    m_pUSBPort = FindControl<wxCheckBox>(this, "Enable_USB_Port");
    m_pUSBPort2 = FindControl<wxCheckBox>(this, "Enable_USB_Port_2");
    m_pMIDIPort1 = FindControl<wxCheckBox>(this, "Enable_Midi_Port_1");
    m_pMIDIPort2 = FindControl<wxCheckBox>(this, "Enable_Midi_Port_2");

    const CKeyboardZone& zone = *m_pZone;
    // Three values are shown shifted: velocity offset and channel one higher than stored,
    // transpose 64 lower. A stored transpose of 52 shows as -12, a stored channel 0 as 1.
    // OnOkClick must reverse exactly these shifts.
    SetSpin(m_pVelocityOffset, zone.GetVelocityOffset() + 1);
    SetSpin(m_pTranspose, zone.GetTranspose() - 64);
    // Writing the channel field can raise a text event, and the flag makes OnChannelUpdated ignore
    // it, so only later edits are validated.
    m_bUpdating = true;
    SetSpin(m_pChannel, zone.GetMIDIChannel() + 1);
    m_bUpdating = false;
    SetCheck(m_pMIDIPort1, zone.IsMIDIPort1Enabled());
    SetCheck(m_pMIDIPort2, zone.IsMIDIPort2Enabled());
    SetCheck(m_pUSBPort, zone.IsUSBPortEnabled());
    SetCheck(m_pUSBPort2, zone.IsUSBPort2Enabled());
    SetCheck(m_pAftertouch, zone.HasAftertouch());
    SetCheck(m_pPitchBend, zone.HasPitchBend());
    SetCheck(m_pModWheel, zone.HasModWheel());

    // The group choices are filled even though they leave the layout below, because OnOkClick
    // reads the groups back from them.
    if (m_pChannelGroup)
        FillGroupChoice(m_pChannelGroup, zone.GetMIDIChanGroup());
    if (m_pPortGroup)
        FillGroupChoice(m_pPortGroup, zone.GetMIDIPortGroup());

    for (wxWindow* spacer : {m_pTextSpacer1, m_pTextSpacer2})
        if (spacer)
            spacer->Hide();

    CEditorApp& app = wxGetApp();
    if (m_pMIDIPort1)
        m_pMIDIPort1->SetLabel(app.GetMIDIPort1Name());
    if (m_pMIDIPort2)
        m_pMIDIPort2->SetLabel(app.GetMIDIPort2Name());
    if (m_pUSBPort)
        m_pUSBPort->SetLabel(app.GetUSBPort1Name());
    if (m_pUSBPort2)
        m_pUSBPort2->SetLabel(app.GetUSBPort2Name());

    // The group choices are never offered: the zone's own channel and ports are edited.
    for (wxWindow* groupControl : {static_cast<wxWindow*>(m_pPortGroup), m_pPortGroupLabel,
                                   static_cast<wxWindow*>(m_pChannelGroup), m_pChannelGroupLabel, m_pTextSpacer1})
        if (groupControl)
            RemoveFromLayout(groupControl, true);
    if (m_pMIDIPort2)
        RemoveFromLayout(m_pMIDIPort2, !app.HasMIDIPort2());
    if (m_pUSBPort2)
        RemoveFromLayout(m_pUSBPort2, !app.HasUSBPort2());

    // Each note field's range stops at the other's value from the start, so that the range
    // shown is always one the zone takes.
    if (m_pTopNote)
    {
        // Top comes first, so the bottom field gets its upper limit before its value. For a zone
        // from 36 to 60, the bottom range becomes 0 to 60, and then the top range becomes 36 to
        // 127.
        SetSpinText(m_pTopNote, zone.GetTopNote());
        TopNoteShown();
    }
    if (m_pBottomNote)
    {
        SetSpinText(m_pBottomNote, zone.GetBottomNote());
        BottomNoteShown();
    }

    // Registration comes last, when the fields that MessageReceived writes to are ready.
    m_bListening = AddMIDIMessageListener(this);
}

void CKbdZoneDialog::MessageReceived(int status, int data1, int)
{
    // The low four bits of the status are the channel, so masking them accepts a Note On from any
    // channel: 0x93 becomes 0x90.
    if ((status & 0xF0) != kNoteOn)
        return;
    wxWindow* focus = wxWindow::FindFocus();
    // This test also covers fields absent from the layout: a null focus would compare equal to a
    // null field pointer and lead to a write through it.
    if (focus == nullptr)
        return;
    if (focus == m_pTopNote)
    {
        SetSpinText(m_pTopNote, data1);
        TopNoteShown();
    }
    else if (focus == m_pBottomNote)
    {
        SetSpinText(m_pBottomNote, data1);
        BottomNoteShown();
    }
}

void CKbdZoneDialog::TopNoteShown()
{
    // While the user replaces the text the field holds no note yet.
    int note = 0;
    // An unreadable text changes neither the note name nor the other field's range, so both stay
    // at the last valid note until the entry is complete.
    if (!ReadSpinText(m_pTopNote, note))
        return;
    if (m_pTopNoteName)
        m_pTopNoteName->SetLabel(GetNoteName(note));
    // With 60 as the top note, the bottom field now accepts 0 to 60.
    if (m_pBottomNote)
        m_pBottomNote->SetRange(0, note);
}

void CKbdZoneDialog::BottomNoteShown()
{
    int note = 0;
    if (!ReadSpinText(m_pBottomNote, note))
        return;
    if (m_pBottomNoteName)
        m_pBottomNoteName->SetLabel(GetNoteName(note));
    // This mirrors TopNoteShown: with 36 as the bottom note, the top field accepts 36 to 127.
    if (m_pTopNote)
        m_pTopNote->SetRange(note, kHighestNote);
}

void CKbdZoneDialog::OnTopNoteUpdated(wxCommandEvent& event)
{
    if (!m_pTopNote)
        return;
    // The text is validated before TopNoteShown reads it, so the name and the other range follow
    // the validated text. The last argument is the zone's stored note, since the zone doesn't
    // change while the dialog is open for editing.
    ValidateSpinText(m_pTopNote, event, m_pZone->GetTopNote());
    TopNoteShown();
}

void CKbdZoneDialog::OnBottomNoteUpdated(wxCommandEvent& event)
{
    if (!m_pBottomNote)
        return;
    // The field's own maximum is the top note field's value.
    ValidateSpinText(m_pBottomNote, event, m_pZone->GetBottomNote());
    BottomNoteShown();
}

void CKbdZoneDialog::OnVelocityOffsetUpdated(wxCommandEvent& event)
{
    // The stored value is passed in the shifted form the field shows, here and in the transpose
    // and channel handlers; the raw value would be off by the shift.
    if (m_pVelocityOffset)
        ValidateSpinText(m_pVelocityOffset, event, m_pZone->GetVelocityOffset() + 1);
}

void CKbdZoneDialog::OnTransposeUpdated(wxCommandEvent& event)
{
    if (m_pTranspose)
        ValidateSpinText(m_pTranspose, event, m_pZone->GetTranspose() - 64);
}

void CKbdZoneDialog::OnChannelUpdated(wxCommandEvent& event)
{
    if (m_pChannel && !m_bUpdating)
        ValidateSpinText(m_pChannel, event, m_pZone->GetMIDIChannel() + 1);
}

void CKbdZoneDialog::OnUSBPortClick(wxCommandEvent& event)
{
    // At most one of the two USB ports is on.
    wxCheckBox* ticked = event.GetId() == XRCID("Enable_USB_Port") ? m_pUSBPort : m_pUSBPort2;
    // Unticking does nothing to the other box, so both may be off. SetValue sends no checkbox
    // event, so clearing the other box doesn't call this handler again.
    wxCheckBox* other = ticked == m_pUSBPort ? m_pUSBPort2 : m_pUSBPort;
    if (ticked && ticked->GetValue() && other)
        other->SetValue(false);
}

void CKbdZoneDialog::OnOkClick(wxCommandEvent&)
{
    // This must precede any use of m_pZone, because the zone belongs to the template and its
    // address is no longer valid once that template is gone.
    if (!IsStillOpen(m_pOwner))
    {
        EndModal(-1); // its template went while the dialog was open
        return;
    }
    const CKeyboardZone& old = *m_pZone;
    CKeyboardZone zone;
    // The new zone starts from its defaults, not as a copy, so whatever has no visible control
    // must be carried over explicitly. A setting added to the zone later needs a line here, or OK
    // would reset it.
    zone.EnableUSBPort3(old.IsUSBPort3Enabled());
    zone.SetMIDIChanGroup(SelectedGroup(m_pChannelGroup, old.GetMIDIChanGroup()));
    zone.SetMIDIPortGroup(SelectedGroup(m_pPortGroup, old.GetMIDIPortGroup()));
    // The shifts made for display are reversed: channel 1 is stored as 0, and a transpose of -12
    // as 52.
    if (m_pChannel)
        zone.SetMIDIChannel(GetClampedSpinValue(m_pChannel) - 1);
    if (m_pVelocityOffset)
        zone.SetVelocityOffset(GetClampedSpinValue(m_pVelocityOffset) - 1);
    if (m_pTranspose)
        zone.SetTranspose(GetClampedSpinValue(m_pTranspose) + 64);
    if (m_pMIDIPort1)
        zone.EnableMIDIPort1(m_pMIDIPort1->GetValue());
    if (m_pMIDIPort2)
        zone.EnableMIDIPort2(m_pMIDIPort2->GetValue());
    if (m_pUSBPort)
        zone.EnableUSBPort(m_pUSBPort->GetValue());
    if (m_pUSBPort2)
        zone.EnableUSBPort2(m_pUSBPort2->GetValue());
    if (m_pAftertouch)
        zone.SetAftertouch(m_pAftertouch->GetValue());
    if (m_pPitchBend)
        zone.SetPitchBend(m_pPitchBend->GetValue());
    if (m_pModWheel)
        zone.SetModWheel(m_pModWheel->GetValue());
    // The top note first, while the bottom is still 0, so that every top note is taken.
    if (m_pTopNote)
        zone.SetTopNote(GetClampedSpinValue(m_pTopNote));
    if (m_pBottomNote)
        zone.SetBottomNote(GetClampedSpinValue(m_pBottomNote));

    // Comparing whole zones keeps an OK without changes from creating an undo step. The old zone
    // is a reference to the live one, so its previous values can't be relied on after the command
    // has been submitted.
    if (zone != old)
        SubmitToTemplate(m_pOwner, std::make_unique<CSetKeyboardZoneCommand>(*m_pZone, zone));
    // The event isn't skipped, so wxDialog's own OK handling doesn't run and the dialog must be
    // ended here. The result is 0 for OK and -1 for leaving without a change.
    EndModal(0);
}

void CKbdZoneDialog::OnCancelClick(wxCommandEvent&)
{
    EndModal(-1);
}

void ShowKbdZoneDialog(wxWindow* parent, CKeyboardZone& zone, int zoneIndex)
{
    // The index is used only for the title; the zone to edit is the one passed in. The modal
    // result isn't needed, since OK has submitted its command by the time ShowModal returns.
    CKbdZoneDialog dialog(parent, zone, CKbdZoneDialog::kDialogID,
                          wxString::Format(wxGetTranslation("Keyboard zone %d settings"), zoneIndex + 1),
                          wxDefaultPosition, wxSize(400, 300), wxDEFAULT_DIALOG_STYLE);
    dialog.ShowModal();
}

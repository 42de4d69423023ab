/*
 * Runs the modal template settings dialog on a working copy of the template's data. Creation
 * copies the data, loads the layout, takes out the controls the application reports as
 * unsupported, fills the fields and records what they then show. OK compares the fields with that
 * record, writes the changed ones into a second copy and submits it as a single command, while
 * Cancel submits nothing. Restoring defaults resets the working copy and refills the fields, so
 * the record has to be taken again after each fill.
 */
#include "dialogs/TemplateSettings.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "app/EditorApp.h"
#include "dialogs/CurrentTemplateCommand.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/NameValidator.h"
#include "dialogs/SpinFieldHelpers.h"
#include "app/WindowHelpers.h"
#include "model/EditorTemplate.h"
#include "model/SettingNames.h"
#include "model/TemplateDataCommands.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTemplateSettings, wxDialog);

// The names must be spelled exactly as in the layout. XRCID gives an unknown name a fresh id, so a
// mismatch raises no error and the handler simply never runs.
wxBEGIN_EVENT_TABLE(CTemplateSettings, wxDialog)
    EVT_TEXT(XRCID("Override_Midi_Channel"), CTemplateSettings::OnOverrideChannelUpdated)
    EVT_TEXT(XRCID("Number_Of_Group_Pages"), CTemplateSettings::OnGroupPageCountUpdated)
    EVT_TEXT(XRCID("Group_Page_Number"), CTemplateSettings::OnGroupPageNumberUpdated)
    EVT_TEXT(XRCID("Keybaord_Midi_Channel"), CTemplateSettings::OnKeyboardChannelUpdated)
    EVT_TEXT(XRCID("Velocity_Curve"), CTemplateSettings::OnVelocityCurveUpdated)
    EVT_TEXT(XRCID("Octave_Setting"), CTemplateSettings::OnOctaveUpdated)
    EVT_TEXT(XRCID("Transpose"), CTemplateSettings::OnTransposeUpdated)
    EVT_BUTTON(wxID_OK, CTemplateSettings::OnOkClick)
    EVT_BUTTON(wxID_CANCEL, CTemplateSettings::OnCancelClick)
    EVT_BUTTON(XRCID("Restore_Defaults"), CTemplateSettings::OnRestoreDefaultsClick)
wxEND_EVENT_TABLE()

namespace
{

const char kLayoutName[] = "ID_TEMPLATEDIALOG";
const int kMfrNameLength = 13;
// Both page numbers count from 0 in the book as the layout loads it. They hold only until a page
// before them is removed.
const int kKeyboardPage = 2;
const int kOptionsPage = 1;

// Gives null when the name is missing or belongs to another control type, which is why the members
// are tested before use.
template <typename T>
T* FindControl(wxWindow* dialog, const char* name)
{
    return wxDynamicCast(dialog->FindWindow(XRCID(name)), T);
}

// The number is stored in the client data pointer itself, so nothing is allocated or freed for it.
// Going through intptr_t keeps the conversion valid where pointers are wider than int.
int ClientNumber(const wxChoice& choice, unsigned item)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(choice.GetClientData(item)));
}

// The spring modes offered for a pad axis, in the order the choice lists them.
void FillPadChoice(wxChoice* choice, bool horizontal)
{
    // List positions differ from mode numbers: with four modes the list reads 0, 3, 2, 1, so mode
    // 3 sits at position 1; with three it reads 0, 2, 1 and position 1 is mode 2. The mode
    // therefore travels as client data and must not be taken from the selection index.
    std::vector<int> modes = {0};
    if (wxGetApp().HasFourPadSpringModes())
        modes.push_back(3);
    modes.push_back(2);
    modes.push_back(1);
    choice->Clear();
    for (int mode : modes)
        choice->Append(GetSpringModeName(mode, horizontal), reinterpret_cast<void*>(static_cast<std::intptr_t>(mode)));
}

// Selects the item that carries number; none when no item does.
void SelectClientNumber(wxChoice* choice, int number)
{
    // Clearing first means a mode that is not offered, such as 3 in a list of 0, 2, 1, leaves the
    // choice blank instead of showing the earlier selection.
    choice->SetSelection(wxNOT_FOUND);
    for (unsigned item = 0; item < choice->GetCount(); ++item)
    {
        if (ClientNumber(*choice, item) == number)
        {
            choice->SetSelection(static_cast<int>(item));
            return;
        }
    }
}

// The selected item's number; 0 when nothing is selected.
int SelectedClientNumber(const wxChoice& choice)
{
    // 0 is also a real mode, so a caller that must tell it from an empty choice has to test the
    // selection itself.
    const int item = choice.GetSelection();
    return item == wxNOT_FOUND ? 0 : ClientNumber(choice, static_cast<unsigned>(item));
}

// What a spin, check box or choice shows, as a number; text fields have their own map.
bool ShownNumber(const wxWindow* control, int& number)
{
    // A null control fails each cast and gives false. For a choice the number is the list
    // position, not the mode, which is enough to notice a change.
    if (const auto* spin = dynamic_cast<const wxSpinCtrl*>(control))
        number = spin->GetValue();
    else if (const auto* box = dynamic_cast<const wxCheckBox*>(control))
        number = box->GetValue() ? 1 : 0;
    else if (const auto* choice = dynamic_cast<const wxChoice*>(control))
        number = choice->GetSelection();
    else
        return false;
    return true;
}

void SetCheck(wxCheckBox* box, bool on)
{
    if (box)
        box->SetValue(on);
}

// A control absent from the layout is passed over, so UpdateControls can fill its settings without
// testing each pointer.
void SetSpin(wxSpinCtrl* spin, int value)
{
    if (spin)
        SetSpinText(spin, value);
}

} // namespace

CTemplateSettings::CTemplateSettings(wxWindow* parent, CTemplateLocalData& data, wxWindowID id,
                                     const wxString& caption, const wxPoint& pos, const wxSize& size,
                                     long style)
{
    Create(parent, data, id, caption, pos, size, style);
}

bool CTemplateSettings::Create(wxWindow* parent, CTemplateLocalData& data, wxWindowID id,
                               const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    // State from an earlier Create is dropped, above all the restored flag, which would make OK
    // submit a command without any edit.
    m_templateName.clear();
    m_mfrName.clear();
    m_bDefaultsRestored = false;
    m_removed.clear();
    // Only the address is kept, so the caller's data must outlive the dialog or its template must
    // be reported as closed. The owner is remembered for that test in OnOkClick.
    m_pTarget = &data;
    m_pOwner = TemplateToEdit();
    // Must precede CreateControls, which ends by filling the fields from this copy.
    m_working = data;
    CreateControls(parent, id, caption, pos, size, style);
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CTemplateSettings::CreateControls(wxWindow* parent, wxWindowID id, const wxString& caption,
                                       const wxPoint& pos, const wxSize& size, long style)
{
    if (!LoadDialogLayout(this, parent, kLayoutName, id, caption, pos, size, style))
        return;

    m_pTemplateName = FindControl<wxTextCtrl>(this, "Template_Name");
    m_pMfrName = FindControl<wxTextCtrl>(this, "Manufacturer_Name");
    m_pOverrideChannel = FindControl<wxSpinCtrl>(this, "Override_Midi_Channel");
    m_pGroupPageCount = FindControl<wxSpinCtrl>(this, "Number_Of_Group_Pages");
    m_pGroupPageNumber = FindControl<wxSpinCtrl>(this, "Group_Page_Number");
    m_pPadXType = FindControl<wxChoice>(this, "Pad_X_Type");
    m_pPadYType = FindControl<wxChoice>(this, "Pad_Y_Type");
    m_pSynthByControl = FindControl<wxChoice>(this, "Synth_By_Control");
    m_pSynthByMIDI = FindControl<wxCheckBox>(this, "Synth_By_MIDI");
    m_pHybrid = FindControl<wxCheckBox>(this, "Hybrid");
    m_pAutoSnapshot = FindControl<wxCheckBox>(this, "Auto_Snapshot");
    m_pSynthTemplate = FindControl<wxCheckBox>(this, "Synth_Template");
    m_pPotPickup = FindControl<wxCheckBox>(this, "Pot_Pickup");
    m_pKeyboardChannel = FindControl<wxSpinCtrl>(this, "Keybaord_Midi_Channel");
    m_pVelocityCurve = FindControl<wxSpinCtrl>(this, "Velocity_Curve");
    m_pOctave = FindControl<wxSpinCtrl>(this, "Octave_Setting");
    m_pTranspose = FindControl<wxSpinCtrl>(this, "Transpose");
    m_pAftertouch = FindControl<wxCheckBox>(this, "After_Touch");
    m_pMIDIPort1 = FindControl<wxCheckBox>(this, "Enable_Midi_Port_1");
    m_pMIDIPort2 = FindControl<wxCheckBox>(this, "Enable_Midi_Port_2");
    m_pUSBPort = FindControl<wxCheckBox>(this, "Enable_USB_Port");
    m_pUSBPort2 = FindControl<wxCheckBox>(this, "Enable_USB_Port_B");
    m_pBook = FindControl<wxBookCtrlBase>(this, "Template_Settings");
    m_pTemplatePanel = FindWindow(XRCID("Template_Panel"));
    m_pKeyboardPanel = FindWindow(XRCID("Keyboard_Panel"));

    CEditorApp& app = wxGetApp();
    if (m_pTemplateName)
    {
        // The validator holds a pointer to the member string, so that string has to live as long
        // as the field.
        m_pTemplateName->SetValidator(CNameValidator(app.GetMaxTemplateNameLength(), &m_templateName));
        m_pTemplateName->SetMaxLength(app.GetMaxTemplateNameLength());
    }
    if (m_pMfrName)
        m_pMfrName->SetValidator(CNameValidator(kMfrNameLength, &m_mfrName));

    // The modes have to be in the lists before UpdateControls runs, because selecting a mode
    // searches the items already there.
    if (m_pPadXType)
        FillPadChoice(m_pPadXType, true);
    if (m_pPadYType)
        FillPadChoice(m_pPadYType, false);

    if (m_pMIDIPort1)
        m_pMIDIPort1->SetLabel(app.GetMIDIPort1Name());
    if (m_pMIDIPort2)
        m_pMIDIPort2->SetLabel(app.GetMIDIPort2Name());
    if (m_pUSBPort)
        m_pUSBPort->SetLabel(app.GetUSBPort1Name());
    if (m_pUSBPort2)
        m_pUSBPort2->SetLabel(app.GetUSBPort2Name());

    RemoveUnsupportedControls();
    UpdateControls();
}

// Each row names a control, its label or spacer, and the condition under which both go. With port
// groups, for example, the override channel, the keyboard channel and the four port boxes are all
// taken out.
void CTemplateSettings::RemoveUnsupportedControls()
{
    CEditorApp& app = wxGetApp();
    // May give null for a label the layout lacks; RemoveWithLabel skips it and still handles the
    // control.
    auto label = [this](const char* name) { return FindWindow(XRCID(name)); };
    const bool portGroups = app.HasPortGroups();
    const bool groupPages = app.HasGroupPages();
    const bool xyPad = app.HasXYPad();
    const bool synthModes = app.HasSynthModes();
    const bool keyboard = app.HasKeyboard();

    RemoveWithLabel(m_pMfrName, label("ID_MFRNAMELABEL"), !app.HasManufacturerName());
    RemoveWithLabel(m_pOverrideChannel, label("ID_OVERRIDE_TEXT"), portGroups);
    RemoveWithLabel(m_pGroupPageCount, label("ID_GROUPPAGECOUNTTEXT"), !groupPages);
    RemoveWithLabel(m_pGroupPageNumber, label("ID_CURRENTPAGETEXT"), !groupPages);
    RemoveWithLabel(m_pPadXType, label("PADXTYPE_TEXT"), !xyPad);
    RemoveWithLabel(m_pPadYType, label("PADYTYPE_TEXT"), !xyPad);
    RemoveWithLabel(m_pSynthByControl, label("Synth_By_Control_Text"), !synthModes);
    RemoveWithLabel(m_pSynthByMIDI, label("Synth_By_Midi_Text"), !synthModes);
    RemoveWithLabel(m_pHybrid, label("Global_Hybrid"), !synthModes);
    RemoveWithLabel(m_pAutoSnapshot, label("ID_SNAPSPACER"), !app.HasAutoSnapshot());
    RemoveWithLabel(m_pSynthTemplate, label("ID_SYNTHSPACER"), !app.HasSynthTemplateOption());
    RemoveWithLabel(m_pPotPickup, label("ID_CATCHUPSPACER"), !app.HasPotPickupStrategy());
    RemoveWithLabel(m_pKeyboardChannel, label("ID_KBDCHANTEXT"), portGroups);
    RemoveWithLabel(m_pVelocityCurve, label("ID_VELCURVETEXT"), !keyboard);
    RemoveWithLabel(m_pOctave, label("OCTAVE_TEXT"), !keyboard);
    RemoveWithLabel(m_pTranspose, label("TRANSPOSE_TEXT"), !app.HasTranspose());
    RemoveWithLabel(m_pAftertouch, label("ID_AFTERSPACER"), !app.HasAfterTouchSetting());
    RemoveWithLabel(m_pMIDIPort1, label("ID_MIDI1SPACER"), portGroups);
    RemoveWithLabel(m_pMIDIPort2, label("ID_MIDI2SPACER"), portGroups || !app.HasMIDIPort2());
    RemoveWithLabel(m_pUSBPort, label("IUD_USBSPACER"), portGroups);
    RemoveWithLabel(m_pUSBPort2, label("ID_USB2SPACER"), portGroups || !app.HasUSBPort2());

    // The keyboard page goes first, so that the options page keeps its number.
    if (!m_pBook)
        return;
    if (!keyboard && m_pBook->GetPageCount() > kKeyboardPage)
    {
        // The page is fetched while its index is still valid. RemovePage detaches a page without
        // destroying it, so pointers to its controls remain usable, and its entry in m_removed
        // marks those controls as gone.
        m_removed.insert(m_pBook->GetPage(kKeyboardPage));
        m_pBook->RemovePage(kKeyboardPage);
    }
    // One of these four features is enough to keep the options page.
    const bool options = synthModes || xyPad || app.HasPotPickupStrategy() || app.HasAutoSnapshot();
    if (!options && m_pBook->GetPageCount() > kOptionsPage)
    {
        m_removed.insert(m_pBook->GetPage(kOptionsPage));
        m_pBook->RemovePage(kOptionsPage);
    }
}

void CTemplateSettings::RemoveWithLabel(wxWindow* control, wxWindow* label, bool remove)
{
    for (wxWindow* window : {control, label})
    {
        if (window == nullptr)
            continue;
        RemoveFromLayout(window, remove);
        if (remove)
            m_removed.insert(window);
    }
}

// Climbs from the control to the dialog, so a control counts as removed when it or a window around
// it was. A check box that was itself kept but sits on a removed page is thus out of the layout.
// Null gives false.
bool CTemplateSettings::IsInLayout(const wxWindow* control) const
{
    for (const wxWindow* window = control; window != nullptr && window != this; window = window->GetParent())
        if (m_removed.count(window) != 0)
            return false;
    return control != nullptr;
}

// Reads the values back from the controls instead of taking them from m_working, as a control may
// be unable to show what is stored. If pad mode 3 is not offered, the choice shows no selection
// and -1 is recorded; OK then finds -1 again, sees no edit and keeps mode 3.
void CTemplateSettings::NoteShownValues()
{
    // A refill after restoring defaults comes through here again, and old entries would make the
    // new values look edited.
    m_shown.clear();
    m_shownText.clear();
    const wxWindow* const numbers[] = {
        m_pOverrideChannel, m_pGroupPageCount, m_pGroupPageNumber, m_pPadXType, m_pPadYType, m_pSynthByControl,
        m_pSynthByMIDI, m_pHybrid, m_pAutoSnapshot, m_pSynthTemplate, m_pPotPickup, m_pKeyboardChannel,
        m_pVelocityCurve, m_pOctave, m_pTranspose, m_pAftertouch, m_pMIDIPort1, m_pMIDIPort2, m_pUSBPort};
    for (const wxWindow* control : numbers)
    {
        int number = 0;
        if (ShownNumber(control, number))
            m_shown[control] = number;
    }
    for (const wxTextCtrl* field : {m_pTemplateName, m_pMfrName})
        if (field != nullptr)
            m_shownText[field] = field->GetValue();
}

// Compares against the last fill, so a value changed and then typed back is not an edit. A control
// with a readable value but no record counts as edited.
bool CTemplateSettings::IsEdited(const wxWindow* control) const
{
    // Also rejects null, so a caller may use the control once this method has returned true.
    if (!IsInLayout(control))
        return false;
    if (const auto* field = dynamic_cast<const wxTextCtrl*>(control))
    {
        const auto shown = m_shownText.find(control);
        return shown == m_shownText.end() || field->GetValue() != shown->second;
    }
    int number = 0;
    if (!ShownNumber(control, number))
        return false;
    const auto shown = m_shown.find(control);
    return shown == m_shown.end() || number != shown->second;
}

void CTemplateSettings::UpdateControls()
{
    // The validators point at these two strings, so strings and fields are given the same names
    // together.
    m_templateName = m_working.GetName();
    m_mfrName = m_working.GetMfrName();
    if (m_pTemplateName)
        m_pTemplateName->ChangeValue(m_templateName);
    if (m_pMfrName)
        m_pMfrName->ChangeValue(m_mfrName);

    if (m_pKeyboardPanel)
    {
        // Channel and curve are stored from 0 and shown from 1: a stored channel 0 appears as 1.
        // OnOkClick subtracts the 1 again, so both places must change together.
        SetSpin(m_pKeyboardChannel, m_working.GetKeyboardMIDIChannel() + 1);
        SetSpin(m_pVelocityCurve, m_working.GetVelocityCurve() + 1);
        // Stored octave 4 is the shown 0, so a stored 3 appears as -1 and a stored 6 as 2.
        // OnOkClick adds the 4 back.
        SetSpin(m_pOctave, m_working.GetOctave() - 4);
        SetCheck(m_pMIDIPort1, m_working.IsMIDIPort1Enabled());
        SetCheck(m_pMIDIPort2, m_working.IsMIDIPort2Enabled());
        SetCheck(m_pUSBPort, m_working.IsUSBPortEnabled());
        SetCheck(m_pAftertouch, m_working.HasAftertouch());
    }
    SetCheck(m_pPotPickup, m_working.HasPotPickup());
    SetCheck(m_pAutoSnapshot, m_working.HasAutoSnapshot());
    SetCheck(m_pSynthTemplate, m_working.IsSynthTemplate());
    SetSpin(m_pOverrideChannel, m_working.GetOverrideMIDIChannel());
    if (m_pPadXType)
        SelectClientNumber(m_pPadXType, m_working.GetPadXType());
    if (m_pPadYType)
        SelectClientNumber(m_pPadYType, m_working.GetPadYType());
    // The count is filled before the page number, because a text event of the page number is
    // checked against the count shown at that moment.
    SetSpin(m_pGroupPageCount, m_working.GetNumGroupPages());
    SetSpin(m_pGroupPageNumber, m_working.GetGroupPageNumber());
    if (m_pSynthByControl)
    {
        // Here the mode is the list position itself. A stored mode outside the list, such as 3
        // with three items, shows no selection instead of passing a bad index to the control.
        const int mode = m_working.GetSynthByControl();
        const bool listed = mode >= 0 && mode < static_cast<int>(m_pSynthByControl->GetCount());
        m_pSynthByControl->SetSelection(listed ? mode : wxNOT_FOUND);
    }
    SetCheck(m_pSynthByMIDI, m_working.IsSynthByMIDI());
    SetSpin(m_pTranspose, m_working.GetTranspose());
    SetCheck(m_pHybrid, m_working.IsHybrid());
    // Has to stay last: a field filled after this would differ from its record and be taken for a
    // user edit.
    NoteShownValues();
}

// The field handlers repair what is typed against the value the field was filled with.

void CTemplateSettings::OnOverrideChannelUpdated(wxCommandEvent& event)
{
    // The result is not needed in these handlers: no typed value is stored before OK, which reads
    // the fields itself.
    if (m_pOverrideChannel)
        ValidateSpinText(m_pOverrideChannel, event, m_working.GetOverrideMIDIChannel());
}

void CTemplateSettings::OnGroupPageCountUpdated(wxCommandEvent& event)
{
    if (!m_pGroupPageCount)
        return;
    // The repair comes first, so the read below sees the text that remains. If the page number
    // shows 5 and a count of 3 is accepted, the page number becomes 3.
    ValidateSpinText(m_pGroupPageCount, event, m_working.GetNumGroupPages());
    // Only a count the field holds pulls the page number down, not the empty text of a
    // replacement that is being typed.
    int count = 0;
    if (m_pGroupPageNumber && ReadSpinText(m_pGroupPageCount, count) && count < GetClampedSpinValue(m_pGroupPageNumber))
        SetSpinText(m_pGroupPageNumber, count);
}

void CTemplateSettings::OnGroupPageNumberUpdated(wxCommandEvent& event)
{
    if (!m_pGroupPageNumber)
        return;
    // -1 tells ValidateSpinText to use the spin's own maximum, which applies when the count field
    // is absent or holds no usable number.
    int count = -1;
    if (m_pGroupPageCount && !ReadSpinText(m_pGroupPageCount, count))
        count = -1;
    // What a refused text falls back to stays within the page count too.
    int previous = m_working.GetGroupPageNumber();
    // With a count of 4 and a stored page number of 6, typing 9 is refused and the field shows 4,
    // not 6.
    if (count >= 0 && previous > count)
        previous = count;
    ValidateSpinText(m_pGroupPageNumber, event, previous, count);
}

void CTemplateSettings::OnKeyboardChannelUpdated(wxCommandEvent& event)
{
    // The fallback needs the same shift as the shown value; without the 1, a refused text would be
    // replaced by the channel below.
    if (m_pKeyboardChannel)
        ValidateSpinText(m_pKeyboardChannel, event, m_working.GetKeyboardMIDIChannel() + 1);
}

void CTemplateSettings::OnVelocityCurveUpdated(wxCommandEvent& event)
{
    if (m_pVelocityCurve)
        ValidateSpinText(m_pVelocityCurve, event, m_working.GetVelocityCurve() + 1);
}

void CTemplateSettings::OnOctaveUpdated(wxCommandEvent& event)
{
    // The fallback is on the shown scale, where a stored 4 is 0. A lone minus sign is left
    // standing if the spin's minimum is below 0, so a negative octave can be typed.
    if (m_pOctave)
        ValidateSpinText(m_pOctave, event, m_working.GetOctave() - 4);
}

void CTemplateSettings::OnTransposeUpdated(wxCommandEvent& event)
{
    if (m_pTranspose)
        ValidateSpinText(m_pTranspose, event, m_working.GetTranspose());
}

void CTemplateSettings::OnOkClick(wxCommandEvent&)
{
    // Tested before the target is touched, because m_pTarget refers to data of a template that may
    // no longer exist.
    if (!IsStillOpen(m_pOwner))
    {
        EndModal(-1); // its template went while the dialog was open
        return;
    }
    // Settings the user did not edit, and settings without a control, keep the template's values.
    CTemplateLocalData data(m_working);
    // After a restore the refilled fields match their record, so without this flag OK would find
    // no edit and the defaults would be lost.
    bool edited = m_bDefaultsRestored;
    // Tells whether a control was edited and remembers that at least one was. It is false for a
    // null or removed control, so the pointer may be used after a true result. In a combined
    // condition it has to come first, or the edit could go unrecorded.
    const auto take = [&](const wxWindow* control) {
        const bool changed = IsEdited(control);
        edited = edited || changed;
        return changed;
    };
    if (take(m_pTemplateName))
        data.SetName(m_pTemplateName->GetValue());
    if (take(m_pMfrName))
        data.SetMfrName(m_pMfrName->GetValue());

    // Clamping to the spin's range comes before the shift back to the stored scale, so a shown 1
    // becomes 0 before the narrowing cast.
    if (take(m_pKeyboardChannel))
        data.SetKeyboardMIDIChannel(static_cast<unsigned char>(GetClampedSpinValue(m_pKeyboardChannel) - 1));
    if (take(m_pVelocityCurve))
        data.SetVelocityCurve(static_cast<unsigned char>(GetClampedSpinValue(m_pVelocityCurve) - 1));
    // Reverses the shift made when filling: a shown -1 is stored as 3.
    if (take(m_pOctave))
        data.SetOctave(static_cast<unsigned char>(GetClampedSpinValue(m_pOctave) + 4));
    if (take(m_pOverrideChannel))
        data.SetOverrideMIDIChannel(static_cast<unsigned char>(GetClampedSpinValue(m_pOverrideChannel)));
    if (take(m_pGroupPageCount))
        data.SetNumGroupPages(static_cast<unsigned char>(GetClampedSpinValue(m_pGroupPageCount)));
    if (take(m_pGroupPageNumber))
        data.SetGroupPageNumber(static_cast<unsigned char>(GetClampedSpinValue(m_pGroupPageNumber)));

    if (take(m_pMIDIPort1))
        data.EnableMIDIPort1(m_pMIDIPort1->GetValue());
    if (take(m_pMIDIPort2))
        data.EnableMIDIPort2(m_pMIDIPort2->GetValue());
    if (take(m_pUSBPort))
        data.EnableUSBPort(m_pUSBPort->GetValue());
    if (take(m_pSynthTemplate))
        data.SetSynthTemplate(m_pSynthTemplate->GetValue());
    if (take(m_pPotPickup))
        data.SetPotPickup(m_pPotPickup->GetValue());
    if (take(m_pAftertouch))
        data.SetAftertouch(m_pAftertouch->GetValue());
    if (take(m_pAutoSnapshot))
        data.SetAutoSnapshot(m_pAutoSnapshot->GetValue());
    if (take(m_pSynthByMIDI))
        data.SetSynthByMIDI(m_pSynthByMIDI->GetValue());
    if (take(m_pHybrid))
        data.SetHybrid(m_pHybrid->GetValue());

    // A choice the user left without a selection keeps the stored mode.
    if (take(m_pPadXType) && m_pPadXType->GetSelection() != wxNOT_FOUND)
        data.SetPadXType(SelectedClientNumber(*m_pPadXType));
    // Pad modes come from the item's client data because their list order differs from their
    // numbers. The synth mode below is the list position, matching the way UpdateControls selects
    // it.
    if (take(m_pPadYType) && m_pPadYType->GetSelection() != wxNOT_FOUND)
        data.SetPadYType(SelectedClientNumber(*m_pPadYType));
    if (take(m_pSynthByControl) && m_pSynthByControl->GetSelection() != wxNOT_FOUND)
        data.SetSynthByControl(m_pSynthByControl->GetSelection());
    if (take(m_pTranspose))
        data.SetTranspose(m_pTranspose->GetValue());

    // OK without an edit submits nothing. Otherwise one command carries the whole data set, so all
    // changes reach the template together.
    if (m_pTarget && edited)
        SubmitToTemplate(m_pOwner, std::make_unique<CSetTemplateLocalsCommand>(m_pTarget, data));
    EndModal(0);
}

void CTemplateSettings::OnCancelClick(wxCommandEvent&)
{
    // Typed values live in the fields and restored defaults in m_working, so closing is enough to
    // discard both.
    EndModal(-1);
}

// Resets the working copy alone; the template keeps its values until OK. Since OK starts from
// m_working, the defaults of settings without a visible control are submitted as well.
void CTemplateSettings::OnRestoreDefaultsClick(wxCommandEvent&)
{
    m_working.SetDefaults();
    m_bDefaultsRestored = true;
    UpdateControls();
}

// The dialog holds a pointer into the template's local data while ShowModal blocks. The return
// value can be ignored because OnOkClick has already submitted any change.
void ShowTemplateSettings(wxWindow* parent, CEditorTemplate& editorTemplate)
{
    CTemplateSettings dialog(parent, editorTemplate.GetLocalData(), CTemplateSettings::kDialogID,
                             wxGetTranslation("Template settings"), wxDefaultPosition, wxSize(400, 300),
                             wxDEFAULT_DIALOG_STYLE);
    dialog.ShowModal();
}

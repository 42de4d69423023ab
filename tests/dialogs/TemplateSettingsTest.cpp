// The template settings dialog: filled from the template's settings, rows by device profile, one
// undoable command on OK, nothing on Cancel, and the spin fields' checks.
#include <cstdint>
#include <vector>

#include <wx/bookctrl.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "TemplateDialogTestSupport.h"
#include "support/EncodedTemplate.h"
#include "support/RealInput.h"
#include "dialogs/NameValidator.h"
#include "dialogs/TemplateSettings.h"
#include "model/TrivexQXLocals.h"
#include "support/WxStringPrinter.h"

namespace
{

// Every field of the settings, so that a test sees any field that moved.
std::vector<int> Fields(const CTemplateLocalData& d)
{
    // The position in this list matters: tests compare whole vectors and patch single entries by
    // index, counting from 0. Pot pick-up is entry 12 and the group page number entry 19, so a
    // getter added or moved ahead of them shifts the indexes used below. The names and the unit's
    // own bytes are not in the list, so tests check those separately.
    return {d.GetReservedByte1(), d.GetKeyboardMIDIChannel(), d.GetReservedByte2(), d.GetReservedByte3(),
            d.GetVelocityCurve(), d.GetOctave(), d.GetReservedByte4(), d.GetReservedByte5(),
            d.IsMIDIPort1Enabled(), d.IsMIDIPort2Enabled(), d.IsUSBPortEnabled(), d.HasAftertouch(),
            d.HasPotPickup(), d.HasAutoSnapshot(), d.IsSynthTemplate(), d.GetOverrideMIDIChannel(),
            d.GetPadXType(), d.GetPadYType(), d.GetNumGroupPages(), d.GetGroupPageNumber(), d.GetUnitFlag(),
            d.GetSynthByControl(), d.IsSynthByMIDI(), d.IsHybrid(), d.GetTranspose()};
}

// The client data holds the number itself in the pointer's bits; nothing is pointed to. The cast
// goes through intptr_t because a pointer cannot be cast straight to a narrower int.
std::vector<int> ClientNumbers(const wxChoice& choice)
{
    std::vector<int> numbers;
    for (unsigned i = 0; i < choice.GetCount(); ++i)
        numbers.push_back(static_cast<int>(reinterpret_cast<std::intptr_t>(choice.GetClientData(i))));
    return numbers;
}

// The labels come in display order, the same order as ClientNumbers, so entry n of one vector
// belongs to entry n of the other.
std::vector<wxString> Items(const wxChoice& choice)
{
    std::vector<wxString> items;
    for (unsigned i = 0; i < choice.GetCount(); ++i)
        items.push_back(choice.GetString(i));
    return items;
}

class TemplateSettings : public TemplateDialogTest
{
protected:
    // The base class runs first because Locals() reaches through m_template. The values differ
    // from the generic defaults wherever the restore test looks: page count 4 against 1, curve 5
    // (shown as 6) against a shown 3, pot pick-up on against off. Without that difference, a
    // restore that did nothing would go unnoticed.
    void SetUp() override
    {
        TemplateDialogTest::SetUp();
        CTrivexQXLocals& locals = Locals();
        locals.SetName("Drum Rack");
        locals.SetMfrName("Orvanta");
        locals.SetNumGroupPages(4);
        locals.SetGroupPageNumber(3);
        locals.SetPotPickup(true);
        // Settings this edition shows no control for, and some no dialog has at all.
        locals.SetVelocityCurve(5);
        locals.SetOctave(6);
        locals.SetKeyboardMIDIChannel(9);
        locals.SetTranspose(-7);
        locals.SetOverrideMIDIChannel(3);
        locals.SetPadXType(2);
        locals.SetPadYType(1);
        locals.SetSynthByControl(1);
        locals.SetHybrid(true);
        locals.SetAftertouch(false);
        locals.EnableMIDIPort2(false);
        locals.SetReservedByte1(0x11);
        locals.SetReservedByte5(0x55);
        locals.SetUnitFlag(6);
        // This byte is not covered by Fields(), so the tests that care about it read it back on
        // its own after OK.
        locals.SetUnitByte(2, 0x42);
    }

    // The cast is unchecked, so the fixture's template has to carry CTrivexQXLocals. Each call
    // asks m_template again, so assertions made after OK, Undo or Redo see the template's current
    // record and not a reference kept from before.
    CTrivexQXLocals& Locals() { return static_cast<CTrivexQXLocals&>(m_template->GetLocalData()); }
    // OK from inside the dialog's modal run; returns what the dialog ended with.
    int RunAndClick(CTemplateSettings& dialog, int button, const std::function<void()>& edit = {})
    {
        // The edit runs before the click, both while the dialog is modal. An empty function tests
        // false, which makes the edit optional. An ASSERT that fails inside the edit returns only
        // from the edit, so the button is still clicked afterwards and the dialog is not left
        // waiting for one.
        return RunModal(dialog, [&] {
            if (edit)
                edit();
            Click(dialog, button);
        });
    }
};

TEST_F(TemplateSettings, ShowsTheTemplatesSettingsInTheEditionsRows)
{
    CTemplateSettings dialog(m_frame, Locals());
    // Checked first and fatally, because the lines below dereference what Find returns without
    // asking again.
    ASSERT_NE(Find<wxTextCtrl>(dialog, "Template_Name"), nullptr);
    EXPECT_EQ(dialog.GetParent(), m_frame);
    EXPECT_EQ(Find<wxTextCtrl>(dialog, "Template_Name")->GetValue(), "Drum Rack");
    EXPECT_EQ(Find<wxTextCtrl>(dialog, "Manufacturer_Name")->GetValue(), "Orvanta");
    EXPECT_EQ(Find<wxSpinCtrl>(dialog, "Number_Of_Group_Pages")->GetValue(), 4);
    EXPECT_EQ(Find<wxSpinCtrl>(dialog, "Group_Page_Number")->GetValue(), 3);
    EXPECT_TRUE(Find<wxCheckBox>(dialog, "Pot_Pickup")->GetValue());

    // Shown: the names, the group pages and pot pick-up, on the first two pages.
    for (const char* name : {"Template_Name", "Manufacturer_Name", "ID_MFRNAMELABEL", "Number_Of_Group_Pages",
                             "ID_GROUPPAGECOUNTTEXT", "Group_Page_Number", "ID_CURRENTPAGETEXT", "Pot_Pickup",
                             "ID_CATCHUPSPACER"})
        EXPECT_TRUE(IsInLayout(dialog.FindWindow(XRCID(name)))) << name;
    // The strings must match the resource names letter for letter, unusual spellings included.
    // XRCID hands out a new id for a name it does not know, and FindWindow then finds no window
    // for it. Labels and spacers are listed beside their controls because a row has to leave the
    // layout as a whole, or a gap or stray text would remain.
    for (const char* name : {"Override_Midi_Channel", "ID_OVERRIDE_TEXT", "Pad_X_Type", "PADXTYPE_TEXT", "Pad_Y_Type",
                             "PADYTYPE_TEXT", "Synth_By_Control", "Synth_By_Control_Text", "Synth_By_MIDI",
                             "Synth_By_Midi_Text", "Hybrid", "Global_Hybrid", "Auto_Snapshot", "ID_SNAPSPACER",
                             "Synth_Template", "ID_SYNTHSPACER", "Keybaord_Midi_Channel", "ID_KBDCHANTEXT",
                             "Velocity_Curve", "ID_VELCURVETEXT", "Octave_Setting", "OCTAVE_TEXT", "Transpose",
                             "TRANSPOSE_TEXT", "After_Touch", "ID_AFTERSPACER", "Enable_Midi_Port_1", "ID_MIDI1SPACER",
                             "Enable_Midi_Port_2", "ID_MIDI2SPACER", "Enable_USB_Port", "IUD_USBSPACER",
                             "Enable_USB_Port_B", "ID_USB2SPACER"})
        EXPECT_TRUE(IsOutOfLayout(dialog.FindWindow(XRCID(name)))) << name;
    wxBookCtrlBase* book = Find<wxBookCtrlBase>(dialog, "Template_Settings");
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(book->GetPageCount(), 2u);
    // Two pages are left. The first is the template panel, and the second is checked not to be the
    // keyboard panel, so it is the keyboard page that this edition drops.
    EXPECT_EQ(book->GetPage(0), dialog.FindWindow(XRCID("Template_Panel")));
    EXPECT_NE(book->GetPage(1), dialog.FindWindow(XRCID("Keyboard_Panel")));

    // The controls out of the layout still show their settings.
    EXPECT_EQ(Find<wxSpinCtrl>(dialog, "Velocity_Curve")->GetValue(), 6);
    EXPECT_EQ(Find<wxSpinCtrl>(dialog, "Octave_Setting")->GetValue(), 2);
    EXPECT_EQ(Find<wxSpinCtrl>(dialog, "Keybaord_Midi_Channel")->GetValue(), 10);
    EXPECT_EQ(Find<wxSpinCtrl>(dialog, "Transpose")->GetValue(), -7);
    EXPECT_EQ(Find<wxSpinCtrl>(dialog, "Override_Midi_Channel")->GetValue(), 3);
    // The stored mode picks the item by its number and not by its position: 2 is the centre spring
    // on either axis, while 1 on the Y axis is "Spring Down", the last item of its list.
    EXPECT_EQ(Find<wxChoice>(dialog, "Pad_X_Type")->GetStringSelection(), "Spring Centre");
    EXPECT_EQ(Find<wxChoice>(dialog, "Pad_Y_Type")->GetStringSelection(), "Spring Down");
    EXPECT_EQ(Find<wxChoice>(dialog, "Synth_By_Control")->GetSelection(), 1);
    EXPECT_TRUE(Find<wxCheckBox>(dialog, "Hybrid")->GetValue());
    EXPECT_FALSE(Find<wxCheckBox>(dialog, "After_Touch")->GetValue());
    EXPECT_FALSE(Find<wxCheckBox>(dialog, "Enable_Midi_Port_2")->GetValue());
    EXPECT_TRUE(Find<wxCheckBox>(dialog, "Enable_Midi_Port_1")->GetValue());
    EXPECT_EQ(Find<wxCheckBox>(dialog, "Enable_USB_Port")->GetLabel(), "USB Port 1");
    EXPECT_EQ(Find<wxCheckBox>(dialog, "Enable_USB_Port_B")->GetLabel(), "USB Port 2");
}

TEST_F(TemplateSettings, AUnitWithKeysAndPadGetsEveryRowAndAllThreePages)
{
    // The switches are set before the dialog is built, here and in the other tests, because the
    // constructor is what takes rows and pages out; the checks follow it directly, without a modal
    // run.
    for (Switch question : {Switch::Keyboard, Switch::XYPad, Switch::FourPadSpringModes, Switch::SynthModes,
                            Switch::AutoSnapshot, Switch::SynthTemplateOption, Switch::Transpose,
                            Switch::AfterTouchSetting})
        SetSwitch(question, true);
    SetSwitch(Switch::PortGroups, false);
    CTemplateSettings dialog(m_frame, Locals());
    for (const char* name : {"Override_Midi_Channel", "Pad_X_Type", "Pad_Y_Type", "Synth_By_Control", "Synth_By_MIDI",
                             "Hybrid", "Auto_Snapshot", "Synth_Template", "Pot_Pickup", "Keybaord_Midi_Channel",
                             "Velocity_Curve", "Octave_Setting", "Transpose", "After_Touch", "Enable_Midi_Port_1",
                             "Enable_Midi_Port_2", "Enable_USB_Port", "Enable_USB_Port_B", "TRANSPOSE_TEXT",
                             "ID_USB2SPACER"})
        EXPECT_TRUE(IsInLayout(dialog.FindWindow(XRCID(name)))) << name;
    ASSERT_NE(Find<wxBookCtrlBase>(dialog, "Template_Settings"), nullptr);
    EXPECT_EQ(Find<wxBookCtrlBase>(dialog, "Template_Settings")->GetPageCount(), 3u);

    const wxChoice& padX = *Find<wxChoice>(dialog, "Pad_X_Type");
    const wxChoice& padY = *Find<wxChoice>(dialog, "Pad_Y_Type");
    // The client number is the mode that gets stored, and it does not follow the item's position:
    // mode 3 sits at index 1 and mode 1 at index 3. Code that stored the selection index would
    // swap those two. X and Y share the numbers and differ only in the wording of modes 1 and 3.
    EXPECT_EQ(ClientNumbers(padX), (std::vector<int>{0, 3, 2, 1}));
    EXPECT_EQ(Items(padX), (std::vector<wxString>{"No Spring / Hold", "Spring Right", "Spring Centre", "Spring Left"}));
    EXPECT_EQ(ClientNumbers(padY), (std::vector<int>{0, 3, 2, 1}));
    EXPECT_EQ(Items(padY), (std::vector<wxString>{"No Spring / Hold", "Spring Up", "Spring Centre", "Spring Down"}));
}

TEST_F(TemplateSettings, WithoutAnyOptionTheOptionsPageGoesToo)
{
    // With pot pick-up, the second MIDI port and the port groups all off, the options page has no
    // row left and is removed. The keyboard switch is on, so the book still has two pages, and the
    // keyboard page is the one found at index 1.
    SetSwitch(Switch::PotPickupStrategy, false);
    SetSwitch(Switch::MIDIPort2, false);
    SetSwitch(Switch::PortGroups, false);
    SetSwitch(Switch::Keyboard, true);
    CTemplateSettings dialog(m_frame, Locals());
    wxBookCtrlBase* book = Find<wxBookCtrlBase>(dialog, "Template_Settings");
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(book->GetPageCount(), 2u);
    EXPECT_EQ(book->GetPage(1), dialog.FindWindow(XRCID("Keyboard_Panel")));
    EXPECT_TRUE(IsOutOfLayout(dialog.FindWindow(XRCID("Enable_Midi_Port_2"))));
    // Port 1 stays in the layout although port 2 and the options page are gone, so its row depends
    // neither on that page nor on the MIDIPort2 switch.
    EXPECT_TRUE(IsInLayout(dialog.FindWindow(XRCID("Enable_Midi_Port_1"))));
    EXPECT_TRUE(IsOutOfLayout(dialog.FindWindow(XRCID("Pot_Pickup"))));
}

TEST_F(TemplateSettings, OKSubmitsOneCommandWithTheEditedRecordAndUndoRestoresIt)
{
    // Both snapshots are taken before the dialog exists, so they hold the record as SetUp left it.
    const std::vector<int> before = Fields(Locals());
    const CTrivexQXLocals::RowSelectData rowSelect = Locals().GetRowSelectData();
    CTemplateSettings dialog(m_frame, Locals());
    const int result = RunAndClick(dialog, wxID_OK, [&] {
        Find<wxTextCtrl>(dialog, "Template_Name")->SetValue("Synth Leads");
        Find<wxTextCtrl>(dialog, "Manufacturer_Name")->SetValue("Someone");
        TypeInto(Find<wxSpinCtrl>(dialog, "Group_Page_Number"), "2");
        SetTick(Find<wxCheckBox>(dialog, "Pot_Pickup"), false);
        // The template is changed only by the command, after OK.
        EXPECT_EQ(Locals().GetName(), "Drum Rack");
    });
    // The dialog ends with 0 for OK and -1 for Cancel, not with wxID_OK or wxID_CANCEL. A caller
    // that compares with the button ids would misread both.
    EXPECT_EQ(result, 0);
    // Four fields were edited, yet the history grows by one entry, so a single Undo has to bring
    // all of them back together.
    ASSERT_EQ(m_template->GetHistorySize(), 1u);
    EXPECT_EQ(m_template->GetUndoName(), "Edit Template Settings");
    EXPECT_EQ(Locals().GetName(), "Synth Leads");
    EXPECT_EQ(Locals().GetMfrName(), "Someone");
    EXPECT_EQ(Locals().GetGroupPageNumber(), 2);
    EXPECT_FALSE(Locals().HasPotPickup());
    // Everything else came back as it was, the unit's own bytes included.
    std::vector<int> expected = before;
    expected[12] = 0; // pot pick-up
    expected[19] = 2; // page number
    EXPECT_EQ(Fields(Locals()), expected);
    EXPECT_EQ(Locals().GetUnitByte(2), 0x42);
    EXPECT_EQ(Locals().GetRowSelectData(), rowSelect);

    m_template->Undo();
    EXPECT_EQ(Locals().GetName(), "Drum Rack");
    EXPECT_EQ(Locals().GetMfrName(), "Orvanta");
    EXPECT_EQ(Fields(Locals()), before);
    // Redo has to apply the edited record again from the history alone; the dialog's controls are
    // not touched after OK.
    m_template->Redo();
    EXPECT_EQ(Locals().GetName(), "Synth Leads");
}

TEST_F(TemplateSettings, OKWithNothingEditedChangesNothing)
{
    const std::vector<int> before = Fields(Locals());
    CTemplateSettings dialog(m_frame, Locals());
    EXPECT_EQ(RunAndClick(dialog, wxID_OK, [&] {
                  // An edit taken back is no edit.
                  Find<wxTextCtrl>(dialog, "Template_Name")->SetValue("Other");
                  Find<wxTextCtrl>(dialog, "Template_Name")->SetValue("Drum Rack");
              }),
              0);
    // OK compares the final contents with the record rather than noting that a control was
    // touched. An empty history and a template that still counts as saved show that no command was
    // submitted at all, not merely one without effect.
    EXPECT_EQ(m_template->GetHistorySize(), 0u);
    EXPECT_TRUE(m_template->IsSaved());
    EXPECT_EQ(Fields(Locals()), before);
    EXPECT_EQ(Locals().GetName(), "Drum Rack");
}

TEST_F(TemplateSettings, CancelAfterEditsAndRestoreDefaultsChangesNothing)
{
    const std::vector<int> before = Fields(Locals());
    CTemplateSettings dialog(m_frame, Locals());
    const int result = RunAndClick(dialog, wxID_CANCEL, [&] {
        Find<wxTextCtrl>(dialog, "Template_Name")->SetValue("Other");
        // Restore_Defaults fills only the controls. Like a typed edit, it reaches the template
        // through OK, so Cancel has nothing to take back and the history stays empty.
        Click(dialog, XRCID("Restore_Defaults"));
    });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(m_template->GetHistorySize(), 0u);
    EXPECT_EQ(Fields(Locals()), before);
    EXPECT_EQ(Locals().GetName(), "Drum Rack");
}

// Typed on the X server's keyboard: it runs alone.
TEST_F(TemplateSettings, RealKeyboardRestoreDefaultsShowsTheGenericDefaultsAndOKStoresThem)
{
    CTemplateSettings dialog(m_frame, Locals());
    const int result = RunAndClick(dialog, wxID_OK, [&] {
        Click(dialog, XRCID("Restore_Defaults"));
        EXPECT_EQ(Find<wxTextCtrl>(dialog, "Template_Name")->GetValue(), "Untitled");
        EXPECT_EQ(Find<wxTextCtrl>(dialog, "Manufacturer_Name")->GetValue(), "Unknown");
        EXPECT_EQ(Find<wxSpinCtrl>(dialog, "Number_Of_Group_Pages")->GetValue(), 1);
        EXPECT_EQ(Find<wxSpinCtrl>(dialog, "Velocity_Curve")->GetValue(), 3);
        EXPECT_FALSE(Find<wxCheckBox>(dialog, "Pot_Pickup")->GetValue());
        // A refused text now falls back to the default: 17 pages are beyond the range.
        ASSERT_TRUE(GiveKeyboardTo(&dialog, Find<wxSpinCtrl>(dialog, "Number_Of_Group_Pages")));
        // The field shows the default 1, so a 7 typed after it makes 17. The refusal puts back 1,
        // the value shown since the restore, and not 4, the count still stored in the template.
        PressKey(WXK_END);
        TypeText("7");
        EXPECT_EQ(Find<wxSpinCtrl>(dialog, "Number_Of_Group_Pages")->GetTextValue(), "1");
    });
    EXPECT_EQ(result, 0);
    CTemplateLocalData defaults;
    // The whole record is compared, not just the visible rows. After a restore, OK also resets
    // settings without a shown control, such as transpose, the reserved bytes and the unit flag,
    // which a plain OK would keep.
    EXPECT_EQ(Fields(Locals()), Fields(defaults));
    EXPECT_EQ(Locals().GetName(), "Untitled");
    EXPECT_EQ(Locals().GetUnitByte(2), 0x42); // not part of the generic settings
}

// Typed on the X server's keyboard: it runs alone. A unit with keys and without port groups shows
// the fields that this edition keeps out of the layout.
TEST_F(TemplateSettings, RealKeyboardSpinFieldsPutBackTheShownValueForTextTheyRefuse)
{
    // A unit with keys and transpose, whose dialog shows these fields.
    for (Switch question : {Switch::Keyboard, Switch::Transpose})
        SetSwitch(question, true);
    SetSwitch(Switch::PortGroups, false);
    CTemplateSettings dialog(m_frame, Locals());
    // The field gets the keyboard on its page of the dialog, as a click on the tab and one on
    // the field give it; atEnd types after the text, otherwise over all of it.
    const auto type = [&](const char* name, const char* text, bool atEnd) {
        wxSpinCtrl* spin = Find<wxSpinCtrl>(dialog, name);
        ASSERT_NE(spin, nullptr) << name;
        auto* book = Find<wxBookCtrlBase>(dialog, "Template_Settings");
        // A control on a hidden book page cannot take the keyboard, so the page that contains the
        // field is selected first. The page is found by ancestry because its index changes with
        // the rows and pages a profile removes.
        for (std::size_t page = 0; page < book->GetPageCount(); ++page)
            if (book->GetPage(page)->IsDescendant(spin))
                book->SetSelection(page);
        ASSERT_TRUE(GiveKeyboardTo(&dialog, spin)) << name;
        if (atEnd)
        {
            PressKey(WXK_END);
            TypeText(text);
        }
        else
            TypeOver(text);
    };
    const int result = RunAndClick(dialog, wxID_OK, [&] {
        type("Velocity_Curve", "q", true); // refused by the field itself
        EXPECT_EQ(Find<wxSpinCtrl>(dialog, "Velocity_Curve")->GetTextValue(), "6"); // the stored curve + 1
        // 17 replaces the whole text and is refused, so the field goes back to the 10 it showed,
        // which stands for the stored channel 9.
        type("Keybaord_Midi_Channel", "17", false);
        EXPECT_EQ(Find<wxSpinCtrl>(dialog, "Keybaord_Midi_Channel")->GetTextValue(), "10");
        type("Octave_Setting", "9", false);
        EXPECT_EQ(Find<wxSpinCtrl>(dialog, "Octave_Setting")->GetTextValue(), "2");
        // Typing into the transpose field leaves the octave alone.
        type("Transpose", "5", false);
        EXPECT_EQ(Find<wxSpinCtrl>(dialog, "Octave_Setting")->GetValue(), 2);
        type("Override_Midi_Channel", "5", true); // 35 channels
        EXPECT_EQ(Find<wxSpinCtrl>(dialog, "Override_Midi_Channel")->GetTextValue(), "3");
    });
    EXPECT_EQ(result, 0);
    // The refused fields are stored as they were, converted back from what they show: curve 6 - 1
    // = 5, channel 10 - 1 = 9, octave 2 + 4 = 6. Only transpose took its typed value and went from
    // -7 to 5.
    EXPECT_EQ(Locals().GetVelocityCurve(), 5);
    EXPECT_EQ(Locals().GetKeyboardMIDIChannel(), 9);
    EXPECT_EQ(Locals().GetOctave(), 6);
    EXPECT_EQ(Locals().GetTranspose(), 5);
    EXPECT_EQ(Locals().GetOverrideMIDIChannel(), 3);
}

// Typed on the X server's keyboard: it runs alone. Each field's text is selected and typed over.
TEST_F(TemplateSettings, RealKeyboardThePageFieldsTakeWhatIsTypedAndThePageNumberStaysWithinTheCount)
{
    CTemplateSettings dialog(m_frame, Locals());
    const int result = RunAndClick(dialog, wxID_OK, [&] {
        wxSpinCtrl* count = Find<wxSpinCtrl>(dialog, "Number_Of_Group_Pages");
        wxSpinCtrl* number = Find<wxSpinCtrl>(dialog, "Group_Page_Number");
        ASSERT_TRUE(GiveKeyboardTo(&dialog, count));
        // The record starts with page 3 of 4. A count of 1 leaves page 3 out of range, so the page
        // number follows down to 1 at once, without having the keyboard and before OK.
        TypeOver("1");
        EXPECT_EQ(number->GetTextValue(), "1") << "pulled down to the count";
        TypeOver("4");
        EXPECT_EQ(count->GetTextValue(), "4") << "the digit typed over the 1, exactly";
        ASSERT_TRUE(GiveKeyboardTo(&dialog, number));
        TypeOver("3");
        EXPECT_EQ(number->GetTextValue(), "3");
        ASSERT_TRUE(GiveKeyboardTo(&dialog, count));
        // The page number is 3 at this point, so lowering the count to 2 pulls it down to 2. The
        // same 3 typed afterwards is refused, because the number's upper limit is the current
        // count and not a fixed one.
        TypeOver("2");
        EXPECT_EQ(number->GetTextValue(), "2");
        ASSERT_TRUE(GiveKeyboardTo(&dialog, number));
        TypeOver("3"); // above the count: refused
        EXPECT_EQ(number->GetTextValue(), "2");
    });
    EXPECT_EQ(result, 0);
    // The result is read from a decoded copy of the template and not from Locals(), so the two
    // page values must also survive encoding.
    const auto saved = DecodeEncoded(*m_template);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetLocalData().GetNumGroupPages(), 2);
    EXPECT_EQ(saved->GetLocalData().GetGroupPageNumber(), 2);
}

// Stored values a field cannot show (beyond a spin's range, a mode a choice does not offer) come
// back unchanged through an OK that edits something else, whether the unit's dialog shows their
// fields or not.
TEST_F(TemplateSettings, ValuesTheFieldsCannotShowComeBackThroughOK)
{
    // An empty list of switches stands for this edition as it is; a filled one also turns the port
    // groups off further down.
    struct Profile
    {
        const char* what;
        std::vector<Switch> on;
    };
    const Profile profiles[] = {
        {"this edition, the fields out of the layout", {}},
        {"a unit with keys, pad and synth modes",
         {Switch::Keyboard, Switch::XYPad, Switch::SynthModes, Switch::Transpose}},
    };
    for (const Profile& profile : profiles)
    {
        SCOPED_TRACE(profile.what);
        // Clears the switches of the previous round, so that each profile starts from the
        // edition's own answers.
        GetTestApp().ClearProfileSwitches();
        for (Switch question : profile.on)
            SetSwitch(question, true);
        if (!profile.on.empty())
            SetSwitch(Switch::PortGroups, false);
        Locals().SetPadXType(3); // offered only with four-pad spring modes
        Locals().SetPadYType(5); // no such mode
        Locals().SetSynthByControl(7);
        Locals().SetVelocityCurve(20); // shown as 21, beyond the field's 16
        Locals().SetOctave(10);        // shown as 6, beyond the field's 4
        Locals().SetNumGroupPages(0);  // below the field's 1
        Locals().SetGroupPageNumber(20);
        const std::vector<int> before = Fields(Locals());
        CTemplateSettings dialog(m_frame, Locals());
        // No item matches the stored mode, so the choice has no selection. OK must then keep the
        // stored number, since there is no item whose client number it could read.
        EXPECT_EQ(Find<wxChoice>(dialog, "Pad_X_Type")->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(Find<wxChoice>(dialog, "Synth_By_Control")->GetSelection(), wxNOT_FOUND);
        // The name is edited so that OK has a command to submit. With nothing edited it submits
        // none, and unchanged fields would then prove nothing about how the controls are read.
        EXPECT_EQ(RunAndClick(dialog, wxID_OK, [&] { Find<wxTextCtrl>(dialog, "Template_Name")->SetValue("Kept"); }),
                  0);
        EXPECT_EQ(Locals().GetName(), "Kept");
        EXPECT_EQ(Fields(Locals()), before);
        // Takes the name back to "Drum Rack", so that setting "Kept" is a real edit in the next
        // round too. The odd values are set anew at the top of each round.
        m_template->Undo();
    }
}

// A field taken out of the layout is never read, whatever it holds.
TEST_F(TemplateSettings, FieldsOutOfTheLayoutAreNotRead)
{
    const std::vector<int> before = Fields(Locals());
    CTemplateSettings dialog(m_frame, Locals());
    EXPECT_EQ(RunAndClick(dialog, wxID_OK, [&] {
                  // The first three edits go to controls this edition keeps out of the layout, so
                  // transpose -7, hybrid and pad mode 2 must survive them. The page number is
                  // shown, and its edit gives OK something to submit.
                  TypeInto(Find<wxSpinCtrl>(dialog, "Transpose"), "5");
                  SetTick(Find<wxCheckBox>(dialog, "Hybrid"), false);
                  Find<wxChoice>(dialog, "Pad_X_Type")->SetSelection(0);
                  TypeInto(Find<wxSpinCtrl>(dialog, "Group_Page_Number"), "2");
              }),
              0);
    std::vector<int> expected = before;
    expected[19] = 2; // the page number, which this edition shows
    EXPECT_EQ(Fields(Locals()), expected);
}

TEST_F(TemplateSettings, TheTemplateNameFieldTakesTheProfilesLength)
{
    CTemplateSettings dialog(m_frame, Locals());
    wxTextCtrl* name = Find<wxTextCtrl>(dialog, "Template_Name");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(name->GetValidator(), nullptr);
    // The validators hold the limits: 34 characters for the template name and 13 for the maker.
    // The casts are unchecked, so these fields must keep a CNameValidator or a class derived from
    // it.
    EXPECT_EQ(static_cast<CNameValidator*>(name->GetValidator())->GetMaxLength(), 34);
    wxTextCtrl* maker = Find<wxTextCtrl>(dialog, "Manufacturer_Name");
    ASSERT_NE(maker->GetValidator(), nullptr);
    EXPECT_EQ(static_cast<CNameValidator*>(maker->GetValidator())->GetMaxLength(), 13);
}

TEST_F(TemplateSettings, TheTemplateMenusRunOpensItOverTheFrameAndOKSubmits)
{
    // ShowTemplateSettings blocks until its dialog ends, so the checks and the click are passed as
    // a second function that gets the dialog while it is open. The result tells whether a dialog
    // appeared; without that check, a call that opened nothing would skip the inner checks
    // silently.
    const bool shown = RunShownModal([&] { ShowTemplateSettings(m_frame, *m_template); },
                                     [&](wxDialog& dialog) {
                                         EXPECT_EQ(dialog.GetId(), 10018);
                                         EXPECT_EQ(dialog.GetParent(), m_frame);
                                         EXPECT_TRUE(dynamic_cast<CTemplateSettings*>(&dialog) != nullptr);
                                         Find<wxTextCtrl>(dialog, "Template_Name")->SetValue("Renamed");
                                         Click(dialog, wxID_OK);
                                     });
    EXPECT_TRUE(shown);
    EXPECT_EQ(m_template->GetHistorySize(), 1u);
    EXPECT_EQ(Locals().GetName(), "Renamed");
}

} // namespace

// Pasted on the X server's keyboard (Ctrl+V): it runs alone.
TEST_F(TemplateSettings, RealKeyboardPastedTemplateAndMakerNamesLoseTheRefusedCharacters)
{
    CTemplateSettings dialog(m_frame, Locals());
    // The clipboard takes ownership of the data object, so it must not be deleted here. It is
    // closed before the keys are pressed, because the paste has to open it again. Ctrl+A selects
    // the old text first, so the pasted text replaces it.
    const auto paste = [&](const char* field, const char* text) {
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
        ASSERT_TRUE(GiveKeyboardTo(&dialog, Find<wxTextCtrl>(dialog, field)));
        PressKey('a', wxMOD_CONTROL);
        PressKey('v', wxMOD_CONTROL);
    };
    const int result = RunAndClick(dialog, wxID_OK, [&] {
        // The underscore, both brackets, the tilde and the bar are dropped and the rest closes up:
        // eight characters pasted, three left. The paste is filtered and not refused as a whole.
        paste("Template_Name", "Ab_[c]~|");
        EXPECT_EQ(Find<wxTextCtrl>(dialog, "Template_Name")->GetValue(), "Abc");
        // Fourteen characters are pasted; without the underscore and the braces eleven remain,
        // which fits the maker field's 13.
        paste("Manufacturer_Name", "Orvanta_{Labs}");
        EXPECT_EQ(Find<wxTextCtrl>(dialog, "Manufacturer_Name")->GetValue(), "OrvantaLabs");
    });
    EXPECT_EQ(result, 0);
    const auto saved = DecodeEncoded(*m_template);
    ASSERT_NE(saved, nullptr);
    // Trim removes blanks at the end, so the comparison holds whether or not the decoded name is
    // padded.
    EXPECT_EQ(saved->GetLocalData().GetName().Trim(), "Abc");
    EXPECT_EQ(saved->GetLocalData().GetMfrName().Trim(), "OrvantaLabs");
}

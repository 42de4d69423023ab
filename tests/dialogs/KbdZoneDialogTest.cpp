// The keyboard-zone dialog, on a zone of a Trivex QX template as a unit with zones has it: the
// zone shown, one undoable command on OK only when something changed, the note fields' ranges,
// and note learning from Note On messages that arrive through the MIDI device manager.
#include <memory>
#include <string>

#include <wx/choice.h>
#include <wx/stattext.h>

#include "support/RealInput.h"
#include "FieldTestSupport.h"
#include "TemplateDialogTestSupport.h"
#include "dialogs/KbdZoneDialog.h"
#include "midi/MIDIClient.h"
#include "midi/MIDIDeviceManager.h"
#include "midi/VirtualMIDIBackend.h"
#include "model/KeyboardZone.h"
#include "model/SettingNames.h"
#include "support/WxStringPrinter.h"

namespace
{

// Fills the template's second zone with known values, then lets the tests drive a real dialog over
// it. Fields are changed inside RunModal or on a shown window, and the outcome is read back from
// the zone and from the template's history, which stay untouched until OK. Tests that involve MIDI
// call ConnectUnit first and then Play, whose message travels from the virtual backend through the
// device manager to whoever listens there.
class KbdZoneDialog : public TemplateDialogTest
{
protected:
    // The base set-up has to come first, because Zone() reaches the zone through m_template.
    void SetUp() override
    {
        TemplateDialogTest::SetUp();
        CKeyboardZone& zone = Zone();
        zone.SetTopNote(96);
        zone.SetBottomNote(36);
        // The zone stores transpose with 64 added, so 69 appears in the field as 69 - 64 = 5.
        // Velocity offset and channel are stored from zero and shown from one: 4 appears as 5, and
        // 9 as 10.
        zone.SetTranspose(69);
        zone.SetVelocityOffset(4);
        zone.SetMIDIChannel(9);
        // The two groups differ on purpose, so a dialog that mixed them up would show the wrong
        // names.
        zone.SetMIDIChanGroup(eGroupCommon);
        zone.SetMIDIPortGroup(eGroupKeyboard);
        zone.EnableMIDIPort1(true);
        zone.EnableMIDIPort2(false);
        zone.EnableUSBPort(true);
        zone.EnableUSBPort2(false);
        // Switched on so that the tests can tell whether OK carries over a value the user cannot
        // see.
        zone.EnableUSBPort3(true); // no control
        zone.SetAftertouch(true);
        zone.SetPitchBend(false);
        zone.SetModWheel(true);
    }
    // MIDI is shut down while the backend is still set, and only then is the backend taken away.
    // This also runs after tests that never connected a unit.
    void TearDown() override
    {
        ShutdownMIDI();
        SetMIDIBackend(nullptr);
        TemplateDialogTest::TearDown();
    }

    // Gives the live zone inside the template, so a later call sees what a command or an undo has
    // changed. Tests that need the earlier state take a copy by value. Index 1 is the zone that
    // titles call zone 2.
    CKeyboardZone& Zone() { return *m_template->GetKeyboardZone(1); }
    // The caller owns the dialog. Held in a local of the test, it is destroyed at the end of the
    // test body, before TearDown shuts MIDI down.
    std::unique_ptr<CKbdZoneDialog> MakeDialog()
    {
        return std::make_unique<CKbdZoneDialog>(m_frame, Zone(), CKbdZoneDialog::kDialogID, "Keyboard zone 2 settings");
    }
    // The unit's MIDI input, open in the device manager.
    void ConnectUnit()
    {
        m_source = m_backend->AddSource("Trivex Vento QX", "Port 1");
        SetMIDIBackend(m_backend);
        ASSERT_TRUE(InitMIDI(false));
        ASSERT_TRUE(SelectMIDIInput(0));
    }
    // A short message from the unit, handed to the listeners by the manager's tick.
    void Play(int status, int data1, int data2)
    {
        ASSERT_TRUE(m_backend->Deliver(
            m_source, {{static_cast<unsigned char>(status), static_cast<unsigned char>(data1), static_cast<unsigned char>(data2)}}));
        // Nothing waits for a timer: the tick is made by hand, so a test can check the fields as
        // soon as Play returns.
        PollMIDI();
    }

    // Shared with the device manager, while the fixture keeps its own reference to feed messages
    // in.
    std::shared_ptr<CVirtualMIDIBackend> m_backend = std::make_shared<CVirtualMIDIBackend>();
    // What AddSource returned; Deliver needs it to know which source the message comes from.
    std::string m_source;
};

TEST_F(KbdZoneDialog, ShowsTheZone)
{
    auto dialog = MakeDialog();
    ASSERT_NE(Find<wxSpinCtrl>(*dialog, "Top_Note"), nullptr);
    EXPECT_EQ(dialog->GetParent(), m_frame);
    EXPECT_EQ(dialog->GetTitle(), "Keyboard zone 2 settings");
    wxSpinCtrl* top = Find<wxSpinCtrl>(*dialog, "Top_Note");
    wxSpinCtrl* bottom = Find<wxSpinCtrl>(*dialog, "Bottom_Note");
    EXPECT_EQ(top->GetValue(), 96);
    EXPECT_EQ(bottom->GetValue(), 36);
    EXPECT_EQ(Find<wxStaticText>(*dialog, "Top_Note_Name")->GetLabel(), GetNoteName(96));
    EXPECT_EQ(Find<wxStaticText>(*dialog, "Bottom_Note_Name")->GetLabel(), GetNoteName(36));
    // Neither note field can pass the other.
    EXPECT_EQ(top->GetMin(), 36);
    // Each field's free end is the limit of MIDI notes, 0 or 127, and its other end is the current
    // value of the other field: top 36 to 127, bottom 0 to 96.
    EXPECT_EQ(top->GetMax(), 127);
    EXPECT_EQ(bottom->GetMin(), 0);
    EXPECT_EQ(bottom->GetMax(), 96);
    EXPECT_EQ(Find<wxSpinCtrl>(*dialog, "Transpose")->GetValue(), 5);
    EXPECT_EQ(Find<wxSpinCtrl>(*dialog, "Velocity_Offset")->GetValue(), 5);
    EXPECT_EQ(Find<wxSpinCtrl>(*dialog, "Midi_Channel")->GetValue(), 10);
    const struct
    {
        const char* name;
        bool on;
        // Null where the test does not check the label.
        const char* label;
    } boxes[] = {
        {"Enable_Midi_Port_1", true, "MIDI Port 1"}, {"Enable_Midi_Port_2", false, "MIDI Port 2"},
        {"Enable_USB_Port", true, "USB Port 1"},     {"Enable_USB_Port_2", false, "USB Port 2"},
        {"After_Touch", true, nullptr},              {"Pitch_Bend", false, nullptr},
        {"Mod_Wheel", true, nullptr},
    };
    for (const auto& box : boxes)
    {
        wxCheckBox* control = Find<wxCheckBox>(*dialog, box.name);
        ASSERT_NE(control, nullptr) << box.name;
        EXPECT_EQ(control->GetValue(), box.on) << box.name;
        EXPECT_TRUE(IsInLayout(control)) << box.name;
        if (box.label)
        {
            EXPECT_EQ(control->GetLabel(), box.label) << box.name;
        }
    }
    // The group choices are filled with the zone's groups but never offered.
    wxChoice* channelGroup = Find<wxChoice>(*dialog, "Midi_Channel_Group");
    wxChoice* portGroup = Find<wxChoice>(*dialog, "Midi_Port_Group");
    ASSERT_NE(channelGroup, nullptr);
    ASSERT_NE(portGroup, nullptr);
    EXPECT_EQ(channelGroup->GetCount(), 3u);
    EXPECT_EQ(channelGroup->GetString(0), "As below:");
    EXPECT_EQ(channelGroup->GetStringSelection(), "Common");
    EXPECT_EQ(portGroup->GetStringSelection(), "Keyboard");
    // The captions and the spacer must leave the layout along with the choices, or empty rows
    // would remain.
    for (const char* name : {"Midi_Channel_Group", "ID_MIDICHANGROUPTEXT", "Midi_Port_Group", "ID_MIDIGROUPTEXT",
                             "ID_TEXTSPACER1"})
        EXPECT_TRUE(IsOutOfLayout(dialog->FindWindow(XRCID(name)))) << name;
    EXPECT_FALSE(dialog->FindWindow(XRCID("ID_TEXTSPACER2"))->IsShown());
    EXPECT_TRUE(IsInLayout(Find<wxSpinCtrl>(*dialog, "Midi_Channel")));
}

TEST_F(KbdZoneDialog, PortsTheUnitLacksAreNotShownAndComeBackUnchanged)
{
    // The switches are set before the dialog is made, as its layout is checked right after
    // construction.
    SetSwitch(Switch::MIDIPort2, false);
    SetSwitch(Switch::USBPort2, false);
    // Port 2 is on in the zone although its box will not be shown. If OK treated an absent box as
    // unticked, the comparison with the copy below would fail.
    Zone().EnableMIDIPort2(true);
    const CKeyboardZone before = Zone();
    auto dialog = MakeDialog();
    EXPECT_TRUE(IsOutOfLayout(Find<wxCheckBox>(*dialog, "Enable_Midi_Port_2")));
    EXPECT_TRUE(IsOutOfLayout(Find<wxCheckBox>(*dialog, "Enable_USB_Port_2")));
    EXPECT_TRUE(IsInLayout(Find<wxCheckBox>(*dialog, "Enable_USB_Port")));
    EXPECT_EQ(RunModal(*dialog, [&] { Click(*dialog, wxID_OK); }), 0);
    EXPECT_EQ(m_template->GetHistorySize(), 0u);
    EXPECT_TRUE(Zone() == before);
}

TEST_F(KbdZoneDialog, OKWithoutChangesAndCancelRecordNoCommand)
{
    const CKeyboardZone before = Zone();
    {
        // The inner block destroys the first dialog before the second one is made on the same
        // zone.
        auto dialog = MakeDialog();
        EXPECT_EQ(RunModal(*dialog, [&] { Click(*dialog, wxID_OK); }), 0);
    }
    EXPECT_EQ(m_template->GetHistorySize(), 0u);
    auto dialog = MakeDialog();
    const int result = RunModal(*dialog, [&] {
        // Both edits are real changes that OK would have recorded, so the empty history below is
        // due to Cancel alone.
        SetTick(Find<wxCheckBox>(*dialog, "Mod_Wheel"), false);
        TypeInto(Find<wxSpinCtrl>(*dialog, "Transpose"), "-12");
        Click(*dialog, wxID_CANCEL);
    });
    // The modal result tells the two ways out apart: 0 for OK, -1 for Cancel.
    EXPECT_EQ(result, -1);
    EXPECT_EQ(m_template->GetHistorySize(), 0u);
    EXPECT_TRUE(Zone() == before);
}

TEST_F(KbdZoneDialog, OneChangeRecordsOneCommandThatKeepsEverythingElse)
{
    const CKeyboardZone before = Zone();
    auto dialog = MakeDialog();
    const int result = RunModal(*dialog, [&] {
        SetTick(Find<wxCheckBox>(*dialog, "Pitch_Bend"), true);
        // The tick is so far only in the dialog; the zone changes when OK runs the command.
        EXPECT_FALSE(Zone().HasPitchBend());
        Click(*dialog, wxID_OK);
    });
    EXPECT_EQ(result, 0);
    ASSERT_EQ(m_template->GetHistorySize(), 1u);
    EXPECT_EQ(m_template->GetUndoName(), "Edit Keyboard Zone");
    // The expected zone is the old copy with one property changed, so the comparison also catches
    // a field that OK altered by accident.
    CKeyboardZone expected = before;
    expected.SetPitchBend(true);
    EXPECT_TRUE(Zone() == expected);
    // These three have no field the user can reach, so they must come from the original zone
    // rather than from the dialog.
    EXPECT_TRUE(Zone().IsUSBPort3Enabled());
    EXPECT_EQ(Zone().GetMIDIChanGroup(), eGroupCommon);
    EXPECT_EQ(Zone().GetMIDIPortGroup(), eGroupKeyboard);
    m_template->Undo();
    EXPECT_TRUE(Zone() == before);
}

TEST_F(KbdZoneDialog, EveryFieldIsStoredInTheZonesForm)
{
    auto dialog = MakeDialog();
    const int result = RunModal(*dialog, [&] {
        TypeInto(Find<wxSpinCtrl>(*dialog, "Transpose"), "-12");
        TypeInto(Find<wxSpinCtrl>(*dialog, "Velocity_Offset"), "1");
        TypeInto(Find<wxSpinCtrl>(*dialog, "Midi_Channel"), "16");
        // The order matters: 72 is allowed because the bottom note is still 36, and 48 is then
        // checked against the new top of 72.
        TypeInto(Find<wxSpinCtrl>(*dialog, "Top_Note"), "72");
        TypeInto(Find<wxSpinCtrl>(*dialog, "Bottom_Note"), "48");
        SetTick(Find<wxCheckBox>(*dialog, "Enable_Midi_Port_1"), false);
        SetTick(Find<wxCheckBox>(*dialog, "Enable_USB_Port_2"), true);
        EXPECT_FALSE(Find<wxCheckBox>(*dialog, "Enable_USB_Port")->GetValue()); // one USB port at most
        SetTick(Find<wxCheckBox>(*dialog, "After_Touch"), false);
        Click(*dialog, wxID_OK);
    });
    EXPECT_EQ(result, 0);
    // Back into the stored form: -12 + 64 = 52, velocity offset 1 - 1 = 0, channel 16 - 1 = 15.
    EXPECT_EQ(Zone().GetTranspose(), 52);
    EXPECT_EQ(Zone().GetVelocityOffset(), 0);
    EXPECT_EQ(Zone().GetMIDIChannel(), 15);
    EXPECT_EQ(Zone().GetTopNote(), 72);
    EXPECT_EQ(Zone().GetBottomNote(), 48);
    EXPECT_FALSE(Zone().IsMIDIPort1Enabled());
    EXPECT_FALSE(Zone().IsUSBPortEnabled());
    EXPECT_TRUE(Zone().IsUSBPort2Enabled());
    EXPECT_FALSE(Zone().HasAftertouch());
    // Eight edited fields still make a single undo step.
    EXPECT_EQ(m_template->GetHistorySize(), 1u);
}

// Typed on the X server's keyboard: it runs alone.
TEST_F(KbdZoneDialog, RealKeyboardSpinFieldsPutBackTheShownValueForTextTheyRefuse)
{
    auto dialog = MakeDialog();
    const int result = RunModal(*dialog, [&] {
        wxSpinCtrl* velocity = Find<wxSpinCtrl>(*dialog, "Velocity_Offset");
        ASSERT_TRUE(GiveKeyboardTo(dialog.get(), velocity));
        // The caret goes behind the 5, so an accepted letter would give "5v".
        PressKey(WXK_END);
        TypeText("v"); // refused by the field itself
        EXPECT_EQ(velocity->GetTextValue(), "5");
        ASSERT_TRUE(GiveKeyboardTo(dialog.get(), Find<wxSpinCtrl>(*dialog, "Midi_Channel")));
        // Channels are shown from 1, so 0 is out of range and the field returns to 10.
        TypeOver("0");
        EXPECT_EQ(Find<wxSpinCtrl>(*dialog, "Midi_Channel")->GetTextValue(), "10");
        ASSERT_TRUE(GiveKeyboardTo(dialog.get(), Find<wxSpinCtrl>(*dialog, "Transpose")));
        TypeOver("99");
        // The field goes back to 5, the value from before the typing, and not to the 9 that the
        // first key alone would have given.
        EXPECT_EQ(Find<wxSpinCtrl>(*dialog, "Transpose")->GetTextValue(), "5");
        Click(*dialog, wxID_OK);
    });
    EXPECT_EQ(result, 0);
    // Each refused text left its old value behind, so OK finds nothing changed.
    EXPECT_EQ(m_template->GetHistorySize(), 0u);
}

// Typed on the X server's keyboard: it runs alone.
TEST_F(KbdZoneDialog, RealKeyboardTheNoteFieldsNeverPassEachOther)
{
    auto dialog = MakeDialog();
    const int result = RunModal(*dialog, [&] {
        wxSpinCtrl* top = Find<wxSpinCtrl>(*dialog, "Top_Note");
        wxSpinCtrl* bottom = Find<wxSpinCtrl>(*dialog, "Bottom_Note");
        ASSERT_TRUE(GiveKeyboardTo(dialog.get(), bottom));
        PressKey(WXK_END);
        // The caret stands behind 36, so the added digit makes 360.
        TypeText("0"); // 360: above the top note
        EXPECT_EQ(bottom->GetValue(), 36);
        ASSERT_TRUE(GiveKeyboardTo(dialog.get(), top));
        TypeOver("2"); // below the bottom note
        EXPECT_EQ(top->GetValue(), 96);
        // Raising the top note (with the arrow key: every number typed from its first digit on
        // would pass below the bottom note) lets the bottom note follow beyond the stored top.
        for (int note = 96; note < 120; ++note)
            PressKey(WXK_UP, wxMOD_NONE, 40);
        EXPECT_EQ(top->GetTextValue(), "120");
        EXPECT_EQ(Find<wxStaticText>(*dialog, "Top_Note_Name")->GetLabel(), GetNoteName(120));
        EXPECT_EQ(bottom->GetMax(), 120);
        ASSERT_TRUE(GiveKeyboardTo(dialog.get(), bottom));
        // This number can be typed digit by digit, since 1 and 10 are valid bottom notes too. It
        // lies above the stored top of 96 and is accepted only because the limit has followed the
        // top field to 120.
        TypeOver("100");
        EXPECT_EQ(bottom->GetValue(), 100);
        EXPECT_EQ(Find<wxStaticText>(*dialog, "Bottom_Note_Name")->GetLabel(), GetNoteName(100));
        EXPECT_EQ(top->GetMin(), 100);
        Click(*dialog, wxID_OK);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Zone().GetTopNote(), 120);
    EXPECT_EQ(Zone().GetBottomNote(), 100);
}

TEST_F(KbdZoneDialog, ListensToTheMIDIInputWhileItExists)
{
    ConnectUnit();
    // Released from its smart pointer so that the test itself decides when the dialog dies.
    CKbdZoneDialog* dialog = MakeDialog().release();
    // Converted while the dialog still exists; afterwards the pointer serves only to name the
    // listener that should be gone.
    IMessageListener* listener = dialog;
    delete dialog;
    EXPECT_FALSE(RemoveMIDIMessageListener(listener)); // gone with the dialog
    // If the destructor had left the dialog registered, this message would call into a deleted
    // object.
    Play(0x90, 60, 100);                               // and nobody is called
}

TEST_F(KbdZoneDialog, TheStripsRunOpensItTitledWithTheZoneNumber)
{
    // The call takes the zone's index, and the title adds one to it. It blocks while the dialog is
    // open, so the second function does the checks and closes it.
    const bool shown = RunShownModal([&] { ShowKbdZoneDialog(m_frame, Zone(), 1); },
                                     [&](wxDialog& dialog) {
                                         EXPECT_EQ(dialog.GetId(), 10029);
                                         EXPECT_EQ(dialog.GetParent(), m_frame);
                                         EXPECT_EQ(dialog.GetTitle(), "Keyboard zone 2 settings");
                                         SetTick(Find<wxCheckBox>(dialog, "Mod_Wheel"), false);
                                         Click(dialog, wxID_OK);
                                     });
    // Without this, a dialog that never opened would pass over the checks inside the function
    // unnoticed.
    EXPECT_TRUE(shown);
    EXPECT_EQ(m_template->GetHistorySize(), 1u);
    EXPECT_FALSE(Zone().HasModWheel());
}

// Focus tests need the X server's keyboard focus: each test has its X server to itself.
TEST_F(KbdZoneDialog, RealKeyboardPlayedNotesFillTheFocusedNoteField)
{
    ConnectUnit();
    auto dialog = MakeDialog();
    wxSpinCtrl* top = Find<wxSpinCtrl>(*dialog, "Top_Note");
    wxSpinCtrl* bottom = Find<wxSpinCtrl>(*dialog, "Bottom_Note");
    // Shown without a modal loop, so the test can move the focus and play notes in between.
    dialog->Show();
    dialog->Raise();
    // Focus cannot be relied on until the window is really on the screen, which the X server may
    // delay; the wait gives up after 50 rounds.
    for (int i = 0; i < 50 && !dialog->IsShownOnScreen(); ++i)
        Settle();

    bottom->SetFocus();
    Settle();
    // The focused field decides where a note goes, so the checks below mean nothing unless the
    // focus has arrived.
    ASSERT_EQ(wxWindow::FindFocus(), bottom);
    // The low half of the status byte is the channel counted from zero. The zone itself is on
    // channel 10, so learning does not depend on the zone's channel.
    Play(0x91, 48, 100); // Note On, channel 2
    EXPECT_EQ(bottom->GetValue(), 48);
    EXPECT_EQ(Find<wxStaticText>(*dialog, "Bottom_Note_Name")->GetLabel(), GetNoteName(48));
    EXPECT_EQ(top->GetMin(), 48);
    // MIDI devices commonly send this form in place of a Note Off, yet the dialog takes its note
    // like any other Note On.
    Play(0x90, 50, 0); // velocity 0 counts too
    EXPECT_EQ(bottom->GetValue(), 50);
    // Notes 40 and 41 would both fit the bottom field's range, so it is the kind of message that
    // keeps them out.
    Play(0x80, 40, 64); // Note Off
    Play(0xB0, 41, 127); // controller
    EXPECT_EQ(bottom->GetValue(), 50);

    top->SetFocus();
    Settle();
    ASSERT_EQ(wxWindow::FindFocus(), top);
    Play(0x9F, 84, 90);
    EXPECT_EQ(top->GetValue(), 84);
    EXPECT_EQ(bottom->GetValue(), 50);
    EXPECT_EQ(bottom->GetMax(), 84);

    wxCheckBox* box = Find<wxCheckBox>(*dialog, "Pitch_Bend");
    box->SetFocus();
    Settle();
    ASSERT_EQ(wxWindow::FindFocus(), box);
    // Note 30 would be a valid bottom note, but with the focus on a check box it goes to neither
    // field.
    Play(0x90, 30, 100);
    EXPECT_EQ(top->GetValue(), 84);
    EXPECT_EQ(bottom->GetValue(), 50);
    dialog->Hide();
    EXPECT_EQ(m_template->GetHistorySize(), 0u); // learning only fills the fields
}

} // namespace

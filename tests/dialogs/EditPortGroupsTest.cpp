// The port-group dialog: the common and keyboard (program) groups shown and edited on a copy, one
// undoable command on OK, nothing on Cancel, the USB ports that exclude each other and the
// keyboard fields that follow the common group while they share it.
#include <wx/statbox.h>

#include "TemplateDialogTestSupport.h"
#include "support/EncodedTemplate.h"
#include "support/RealInput.h"
#include "dialogs/EditPortGroups.h"
#include "model/ControlTypes.h"
#include "support/WxStringPrinter.h"

namespace
{

// Flattens a group into its bytes so that a test can compare everything at once and catch a change
// in a setting it did not mean to touch. The tests use these positions: 0 keyboard channel, 2
// keyboard MIDI Port 2, 6 common channel, 7 common MIDI Port 1 and 13 ports shared.
std::vector<int> Bytes(const CTemplateGroupData& groups)
{
    std::vector<int> bytes;
    for (int i = 0; i < CTemplateGroupData::kSize; ++i)
        bytes.push_back(groups.GetByte(i));
    return bytes;
}

// Gives the two groups different channels and opposite settings for the first four ports, so that
// a field wired to the wrong group shows a wrong value.
class EditPortGroups : public TemplateDialogTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since Groups() reads through the template.
        TemplateDialogTest::SetUp();
        // Keyboard group: channel 3, MIDI Port 1 and USB Port 2; common: channel 7, MIDI Port 2
        // and USB Port; neither shared.
        CTemplateGroupData& groups = Groups();
        groups.SetKeyboardGroupChannel(3);
        groups.SetCommonChannel(7);
        // Indexed by port in the order MIDI 1, MIDI 2, USB 1, USB 2, USB 3. Each array has five
        // entries, so kNumMIDIPorts must not exceed five.
        const bool keyboardPorts[] = {true, false, false, true, false};
        const bool commonPorts[] = {false, true, true, false, false};
        for (int port = 0; port < kNumMIDIPorts; ++port)
        {
            groups.EnableKeyboardGroupPort(port, keyboardPorts[port]);
            groups.EnableCommonPort(port, commonPorts[port]);
        }
    }

    // The template's own groups, not the dialog's working copy: during a dialog they stay as they
    // were until OK.
    CTemplateGroupData& Groups() { return *m_template->GetGroupData(); }
    wxCheckBox* Box(wxWindow& dialog, const char* name) { return Find<wxCheckBox>(dialog, name); }
    wxSpinCtrl* Spin(wxWindow& dialog, const char* name) { return Find<wxSpinCtrl>(dialog, name); }
};

TEST_F(EditPortGroups, ShowsBothGroupsWithTheProfilesPortNames)
{
    CEditPortGroups dialog(m_frame, &Groups());
    // Checked before the fields are used, so that a layout that failed to load ends the test here
    // and not in a null pointer.
    ASSERT_NE(Spin(dialog, "Common_Channel"), nullptr);
    EXPECT_EQ(dialog.GetParent(), m_frame);
    EXPECT_EQ(Spin(dialog, "Common_Channel")->GetValue(), 7);
    EXPECT_EQ(Spin(dialog, "Midi_Channel")->GetValue(), 3);
    // The expected ticks are those made in SetUp. A null label means that the text of that box is
    // not compared.
    const struct
    {
        const char* name;
        bool on;
        const char* label;
    } boxes[] = {
        {"Common_Midi_Port_1", false, "MIDI Port 1"}, {"Common_Midi_Port_2", true, "MIDI Port 2"},
        {"Common_USB_Port", true, "USB Port 1"},      {"Common_USB_Port_B", false, "USB Port 2"},
        {"Common_USB_Port_C", false, "USB Port 3"},   {"Midi_Port_1", true, "MIDI Port 1"},
        {"Midi_Port_2", false, "MIDI Port 2"},        {"USB_Port", false, "USB Port 1"},
        {"USB_Port_2", true, "USB Port 2"},           {"As_Common_Channel", false, nullptr},
        {"As_Common_Ports", false, nullptr},
    };
    for (const auto& box : boxes)
    {
        ASSERT_NE(Box(dialog, box.name), nullptr) << box.name;
        EXPECT_EQ(Box(dialog, box.name)->GetValue(), box.on) << box.name;
        EXPECT_TRUE(IsInLayout(Box(dialog, box.name))) << box.name;
        EXPECT_TRUE(Box(dialog, box.name)->IsEnabled()) << box.name;
        if (box.label)
        {
            EXPECT_EQ(Box(dialog, box.name)->GetLabel(), box.label) << box.name;
        }
    }
    // A unit without keys calls the keyboard group the program group.
    ASSERT_NE(Find<wxStaticBox>(dialog, "KEYBOARD_GROUP"), nullptr);
    EXPECT_EQ(Find<wxStaticBox>(dialog, "KEYBOARD_GROUP")->GetLabel(), "Program");
}

TEST_F(EditPortGroups, AUnitWithKeysNamesTheKeyboardGroup)
{
    // The switch has to be set before the dialog is built, as the group's title is read from the
    // finished dialog with nothing reloaded.
    SetSwitch(Switch::Keyboard, true);
    CEditPortGroups dialog(m_frame, &Groups());
    ASSERT_NE(Find<wxStaticBox>(dialog, "KEYBOARD_GROUP"), nullptr);
    EXPECT_EQ(Find<wxStaticBox>(dialog, "KEYBOARD_GROUP")->GetLabel(), "Keyboard");
}

TEST_F(EditPortGroups, OKSubmitsOneCommandWithTheEditedGroupsAndUndoRestoresThem)
{
    const std::vector<int> before = Bytes(Groups());
    CEditPortGroups dialog(m_frame, &Groups());
    // The lambda plays the user while the dialog runs modally, and RunModal hands back the code
    // the dialog ended with: 0 for OK and -1 for Cancel in these tests.
    const int result = RunModal(dialog, [&] {
        TypeInto(Spin(dialog, "Common_Channel"), "12");
        SetTick(Box(dialog, "Common_Midi_Port_1"), true);
        SetTick(Box(dialog, "Midi_Port_2"), true);
        EXPECT_EQ(Bytes(Groups()), before); // only the command changes the template
        Click(dialog, wxID_OK);
    });
    EXPECT_EQ(result, 0);
    ASSERT_EQ(m_template->GetHistorySize(), 1u);
    EXPECT_EQ(m_template->GetUndoName(), "Edit Port Groups");
    // Starts from the old bytes and changes three, so the comparison also proves that nothing else
    // moved: byte 6 goes from 7 to 12, and bytes 7 and 2 from 0 to 1.
    std::vector<int> expected = before;
    expected[6] = 12; // common channel
    expected[7] = 1;  // common MIDI Port 1
    expected[2] = 1;  // keyboard MIDI Port 2
    EXPECT_EQ(Bytes(Groups()), expected);
    // One undo must restore all three edits, since they were submitted together.
    m_template->Undo();
    EXPECT_EQ(Bytes(Groups()), before);
}

TEST_F(EditPortGroups, OKWithoutChangesAndCancelRecordNothing)
{
    const std::vector<int> before = Bytes(Groups());
    {
        // The block ends this dialog's life before the next one is built on the same groups.
        CEditPortGroups dialog(m_frame, &Groups());
        EXPECT_EQ(RunModal(dialog, [&] { Click(dialog, wxID_OK); }), 0);
    }
    EXPECT_EQ(m_template->GetHistorySize(), 0u);
    EXPECT_TRUE(m_template->IsSaved());
    EXPECT_EQ(Bytes(Groups()), before);

    // An edit taken back before OK is no edit either.
    {
        CEditPortGroups dialog(m_frame, &Groups());
        EXPECT_EQ(RunModal(dialog, [&] {
                      // The working copy ends up equal to the groups it was copied from, so OK has
                      // to compare values and not merely note that something was touched.
                      SetTick(Box(dialog, "Common_Midi_Port_1"), true);
                      SetTick(Box(dialog, "Common_Midi_Port_1"), false);
                      Click(dialog, wxID_OK);
                  }),
                  0);
    }
    EXPECT_EQ(m_template->GetHistorySize(), 0u);

    CEditPortGroups dialog(m_frame, &Groups());
    const int result = RunModal(dialog, [&] {
        // Three kinds of edit are made before Cancel, a typed channel, a share box and the
        // defaults button, and none may reach the template.
        TypeInto(Spin(dialog, "Midi_Channel"), "9");
        SetTick(Box(dialog, "As_Common_Ports"), true);
        Click(dialog, XRCID("Restore_Defaults"));
        Click(dialog, wxID_CANCEL);
    });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(m_template->GetHistorySize(), 0u);
    EXPECT_EQ(Bytes(Groups()), before);
}

// Channels the unit stores but the fields cannot take from typing (the common channel is a whole
// data byte in the message). The user clicks into each field and tabs through the dialog, edits
// another setting and clicks OK with the real mouse: the channels come back exactly, and an edit
// of one field leaves the other as stored.
TEST_F(EditPortGroups, RealMouseChannelsTheFieldsCannotTakeComeBackThroughOK)
{
    const struct
    {
        int commonChannel;
        int keyboardChannel;
        const char* typedInto; // the field the user types a channel into, or none
    } cases[] = {
        {31, 3, nullptr},
        {0, 3, nullptr},
        {128, 20, nullptr},
        {31, 20, "Midi_Channel"},
        {31, 20, "Common_Channel"},
    };
    // The passes share one template, so each takes its own snapshot and history size after storing
    // its channels. Port clicks carry over too: common MIDI Port 1 goes from off to on in the
    // first pass, off in the second and on in the third.
    for (const auto& entry : cases)
    {
        // The field name is null in some cases and cannot be passed to %s as it is.
        SCOPED_TRACE(wxString::Format("common %d, keyboard %d, typed into %s", entry.commonChannel,
                                      entry.keyboardChannel, entry.typedInto ? entry.typedInto : "none"));
        Groups().SetCommonChannel(entry.commonChannel);
        Groups().SetKeyboardGroupChannel(entry.keyboardChannel);
        const std::vector<int> before = Bytes(Groups());
        const std::size_t history = m_template->GetHistorySize();
        CEditPortGroups dialog(m_frame, &Groups());
        const int result = RunModal(dialog, [&] {
            // An ASSERT inside the lambda returns from the lambda only, not from the test, so the
            // result and the history are asserted again after the dialog has closed.
            ASSERT_TRUE(WaitUntilOnScreen(&dialog));
            // Each field gains and loses the focus with nothing typed. A field that wrote back its
            // own value on losing the focus would replace the stored channel.
            for (const char* name : {"Common_Channel", "Midi_Channel"})
            {
                // Near the left edge and half-way down, so that the click lands in the text and
                // not on the spin buttons, which would step the value.
                ClickAt(Spin(dialog, name), wxPoint(8, Spin(dialog, name)->GetSize().y / 2));
                PressKey(WXK_TAB);
            }
            if (entry.typedInto)
            {
                ASSERT_TRUE(GiveKeyboardTo(&dialog, Spin(dialog, entry.typedInto)));
                TypeOver("5");
            }
            else
                ClickOn(Box(dialog, "Common_Midi_Port_1")); // an edit elsewhere
            ClickOn(dialog.FindWindow(wxID_OK));
        });
        ASSERT_EQ(result, 0);
        ASSERT_EQ(m_template->GetHistorySize(), history + 1);
        // Just one byte may differ. With 31 and 20 stored and 5 typed into Midi_Channel, byte 0
        // goes from 20 to 5 while byte 6 keeps its 31.
        std::vector<int> expected = before;
        if (entry.typedInto == nullptr)
            expected[7] = before[7] ? 0 : 1; // common MIDI Port 1 clicked
        else if (std::string(entry.typedInto) == "Midi_Channel")
            expected[0] = 5;
        else
            expected[6] = 5;
        EXPECT_EQ(Bytes(Groups()), expected);
    }
}

TEST_F(EditPortGroups, RestoreDefaultsThenOKStoresTheGroupDefaults)
{
    CEditPortGroups dialog(m_frame, &Groups());
    const int result = RunModal(dialog, [&] {
        Click(dialog, XRCID("Restore_Defaults"));
        // SetUp stored the opposite of each value checked here (channel 7, common MIDI Port 1 off,
        // keyboard USB Port 2 on), so a button that did nothing would fail. The fields must show
        // the defaults at once, before OK.
        EXPECT_EQ(Spin(dialog, "Common_Channel")->GetValue(), 1);
        EXPECT_TRUE(Box(dialog, "Common_Midi_Port_1")->GetValue());
        EXPECT_FALSE(Box(dialog, "USB_Port_2")->GetValue());
        Click(dialog, wxID_OK);
    });
    EXPECT_EQ(result, 0);
    // A newly constructed group is the measure of the defaults, so the test needs no list of them.
    EXPECT_EQ(Bytes(Groups()), Bytes(CTemplateGroupData()));
}

TEST_F(EditPortGroups, AtMostOneUSBPortOfEachGroupIsOn)
{
    CEditPortGroups dialog(m_frame, &Groups());
    const int result = RunModal(dialog, [&] {
        // Common USB Port 1 is on at the start. Ticking port 2 clears it, and ticking port 3 then
        // clears port 2.
        SetTick(Box(dialog, "Common_USB_Port_B"), true);
        EXPECT_FALSE(Box(dialog, "Common_USB_Port")->GetValue());
        SetTick(Box(dialog, "Common_USB_Port_C"), true);
        EXPECT_FALSE(Box(dialog, "Common_USB_Port")->GetValue());
        EXPECT_FALSE(Box(dialog, "Common_USB_Port_B")->GetValue());
        // The keyboard group starts with USB Port 2 on and is switched there and back, which shows
        // that the exclusion works in both directions.
        SetTick(Box(dialog, "USB_Port"), true);
        EXPECT_FALSE(Box(dialog, "USB_Port_2")->GetValue());
        SetTick(Box(dialog, "USB_Port_2"), true);
        EXPECT_FALSE(Box(dialog, "USB_Port")->GetValue());
        Click(dialog, wxID_OK);
    });
    EXPECT_EQ(result, 0);
    // The boxes cleared by the dialog itself must be cleared in the stored groups as well, not
    // only on the screen.
    EXPECT_FALSE(Groups().IsCommonPortEnabled(ePortUSB));
    EXPECT_FALSE(Groups().IsCommonPortEnabled(ePortUSB2));
    EXPECT_TRUE(Groups().IsCommonPortEnabled(ePortUSB3));
    EXPECT_FALSE(Groups().IsKeyboardGroupPortEnabled(ePortUSB));
    EXPECT_TRUE(Groups().IsKeyboardGroupPortEnabled(ePortUSB2));
}

TEST_F(EditPortGroups, ASharedChannelFollowsTheCommonOneAndKeepsTheKeyboardsOwn)
{
    CEditPortGroups dialog(m_frame, &Groups());
    const int result = RunModal(dialog, [&] {
        wxSpinCtrl* keyboard = Spin(dialog, "Midi_Channel");
        SetTick(Box(dialog, "As_Common_Channel"), true);
        EXPECT_FALSE(keyboard->IsEnabled());
        EXPECT_FALSE(dialog.FindWindow(XRCID("ID_KBDCHANTEXT"))->IsEnabled());
        // The field now shows the common channel 7, while the keyboard's own 3 stays stored behind
        // it.
        EXPECT_EQ(keyboard->GetValue(), 7);
        // The disabled field has to follow each later change of the common channel, not just copy
        // it when the box is ticked.
        TypeInto(Spin(dialog, "Common_Channel"), "11");
        EXPECT_EQ(keyboard->GetValue(), 11);
        Click(dialog, wxID_OK);
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Groups().KeyboardUsesCommonChannel());
    EXPECT_EQ(Groups().GetCommonChannel(), 11);
    // The group channel is the keyboard's own, kept at 3 for when sharing ends; the keyboard
    // channel is the one in effect, here the common 11.
    EXPECT_EQ(Groups().GetKeyboardGroupChannel(), 3);
    EXPECT_EQ(Groups().GetKeyboardChannel(), 11);
}

TEST_F(EditPortGroups, SharedPortsShowTheCommonOnesAndKeepTheKeyboardsOwn)
{
    const std::vector<int> before = Bytes(Groups());
    CEditPortGroups dialog(m_frame, &Groups());
    const int result = RunModal(dialog, [&] {
        SetTick(Box(dialog, "As_Common_Ports"), true);
        for (const char* name : {"Midi_Port_1", "Midi_Port_2", "USB_Port", "USB_Port_2"})
            EXPECT_FALSE(Box(dialog, name)->IsEnabled()) << name;
        // The two groups differ in each of these four ports, so every box has to change its tick
        // to show the common setting.
        EXPECT_FALSE(Box(dialog, "Midi_Port_1")->GetValue());
        EXPECT_TRUE(Box(dialog, "Midi_Port_2")->GetValue());
        EXPECT_TRUE(Box(dialog, "USB_Port")->GetValue());
        EXPECT_FALSE(Box(dialog, "USB_Port_2")->GetValue());
        Click(dialog, wxID_OK);
    });
    EXPECT_EQ(result, 0);
    std::vector<int> expected = before;
    // Only the share flag is stored. The keyboard's own port bytes must not be overwritten by the
    // ticks shown while sharing.
    expected[13] = 1;
    EXPECT_EQ(Bytes(Groups()), expected);
}

// Typed on the X server's keyboard: it runs alone.
TEST_F(EditPortGroups, RealKeyboardTheKeyboardChannelFieldChangesOnlyTheKeyboardChannel)
{
    CEditPortGroups dialog(m_frame, &Groups());
    const int result = RunModal(dialog, [&] {
        ASSERT_TRUE(GiveKeyboardTo(&dialog, Spin(dialog, "Midi_Channel")));
        TypeOver("14");
        EXPECT_EQ(Spin(dialog, "Midi_Channel")->GetTextValue(), "14");
        EXPECT_EQ(Spin(dialog, "Common_Channel")->GetValue(), 7);
        // The working copy takes the channel as it is typed, before OK and without the field
        // losing the focus.
        EXPECT_EQ(dialog.GetWorkingCopy().GetKeyboardGroupChannel(), 14);
        EXPECT_EQ(dialog.GetWorkingCopy().GetCommonChannel(), 7);
        // Out of range, or not a number: the field shows the channel again.
        PressKey(WXK_END);
        // The 7 lands behind the 14 and would make 147, which is out of range; the x typed below
        // would likewise make "7x".
        TypeText("7");
        EXPECT_EQ(Spin(dialog, "Midi_Channel")->GetTextValue(), "14");
        ASSERT_TRUE(GiveKeyboardTo(&dialog, Spin(dialog, "Common_Channel")));
        PressKey(WXK_END);
        TypeText("x");
        EXPECT_EQ(Spin(dialog, "Common_Channel")->GetTextValue(), "7");
        // Typed over its selected text, the common channel takes the digit exactly.
        TypeOver("3");
        EXPECT_EQ(Spin(dialog, "Common_Channel")->GetTextValue(), "3");
        EXPECT_EQ(Spin(dialog, "Midi_Channel")->GetTextValue(), "14");
        Click(dialog, wxID_OK);
    });
    EXPECT_EQ(result, 0);
    // Reads the channels back from the encoded template, so the edit must survive encoding and not
    // just sit in memory.
    const auto saved = DecodeEncoded(*m_template);
    ASSERT_NE(saved, nullptr);
    ASSERT_NE(saved->GetGroupData(), nullptr);
    EXPECT_EQ(saved->GetGroupData()->GetKeyboardGroupChannel(), 14);
    EXPECT_EQ(saved->GetGroupData()->GetCommonChannel(), 3);
}

TEST_F(EditPortGroups, PortsTheUnitLacksAreNotShownAndComeBackUnchanged)
{
    SetSwitch(Switch::MIDIPort2, false);
    SetSwitch(Switch::USBPort2, false);
    SetSwitch(Switch::USBPort3, false);
    // This port is on although the unit lacks it, and together with common USB Port 1, a pair that
    // ticking the boxes would not allow. OK must leave even that as it is.
    Groups().EnableCommonPort(ePortUSB3, true);
    const std::vector<int> before = Bytes(Groups());
    CEditPortGroups dialog(m_frame, &Groups());
    // SetUp turned on some of the ports hidden here, such as common MIDI Port 2 and keyboard USB
    // Port 2, so a dialog that stored hidden boxes as off would change the bytes.
    for (const char* name : {"Common_Midi_Port_2", "Midi_Port_2", "Common_USB_Port_B", "USB_Port_2", "Common_USB_Port_C"})
        EXPECT_TRUE(IsOutOfLayout(Box(dialog, name))) << name;
    for (const char* name : {"Common_Midi_Port_1", "Midi_Port_1", "Common_USB_Port", "USB_Port"})
        EXPECT_TRUE(IsInLayout(Box(dialog, name))) << name;
    EXPECT_EQ(RunModal(dialog, [&] { Click(dialog, wxID_OK); }), 0);
    EXPECT_EQ(Bytes(Groups()), before);
}

TEST_F(EditPortGroups, TheTemplateMenusRunOpensItOverTheFrameAndCancelKeepsTheGroups)
{
    const std::vector<int> before = Bytes(Groups());
    // ShowEditPortGroups builds its dialog itself, so the test has no variable for it and works on
    // the one handed to the second lambda while it is open.
    const bool shown = RunShownModal([&] { ShowEditPortGroups(m_frame, *m_template); },
                                     [&](wxDialog& dialog) {
                                         EXPECT_EQ(dialog.GetId(), 10083);
                                         EXPECT_EQ(dialog.GetParent(), m_frame);
                                         EXPECT_EQ(Spin(dialog, "Common_Channel")->GetValue(), 7);
                                         // An edit is made first, or unchanged groups after Cancel
                                         // would prove nothing.
                                         SetTick(Box(dialog, "As_Common_Ports"), true);
                                         Click(dialog, wxID_CANCEL);
                                     });
    // Without this check the test would pass with no dialog at all, because the expectations above
    // would never run.
    EXPECT_TRUE(shown);
    EXPECT_EQ(m_template->GetHistorySize(), 0u);
    EXPECT_EQ(Bytes(Groups()), before);
}

} // namespace

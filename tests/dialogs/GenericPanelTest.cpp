// The generic panel (name, message type, port group, port enables) and the name panel: every
// change is one command of the template's history, a type change rebuilds the window at the next
// idle pass, and undo through the history shows in the panels at their next paint.
#include "SettingsWindowFixture.h"

#include <wx/statline.h>

#include "dialogs/PanelBuilders.h"
#include "model/TemplateGroupData.h"
#include "support/WxStringPrinter.h"

namespace
{
const int kPot = 0;
const int kButton = 24;

class GenericPanelTest : public SettingsWindowTest
{
protected:
    wxTextCtrl* Name() { return Field<wxTextCtrl>("Name"); }
    wxChoice* Type() { return Field<wxChoice>("Type"); }
    wxChoice* PortGroup() { return Field<wxChoice>("Midi_Port_Group"); }
    wxCheckBox* Box(const char* name) { return Field<wxCheckBox>(name); }

    // The item of the type choice that stands for the type; -1 when it is not listed.
    int TypeItem(int type)
    {
        for (unsigned int item = 0; item < Type()->GetCount(); ++item)
            if (reinterpret_cast<wxIntPtr>(Type()->GetClientData(item)) == type)
                return static_cast<int>(item);
        return -1;
    }

    // Ports in the order MIDI Port 1, MIDI Port 2, USB Port, USB Port 2, USB Port 3.
    std::vector<bool> Boxes()
    {
        std::vector<bool> values;
        for (const char* name : kBoxNames)
            values.push_back(Box(name)->GetValue());
        return values;
    }
    std::vector<bool> BoxesEnabled()
    {
        std::vector<bool> values;
        for (const char* name : kBoxNames)
            values.push_back(Box(name)->IsEnabled());
        return values;
    }
    std::vector<bool> OwnPorts(int index)
    {
        const CBaseControlState* state = State(index);
        return {state->IsMIDIPort1Enabled(), state->IsMIDIPort2Enabled(), state->IsMIDIPortUSBEnabled(),
                state->IsMIDIPortUSB2Enabled(), state->IsMIDIPortUSB3Enabled()};
    }

    static constexpr const char* kBoxNames[] = {"Enable_Midi_Port_1", "Enable_Midi_Port_2", "Enable_USB_Port",
                                                "Enable_USB_Port_B", "Enable_USB_Port_C"};
};
} // namespace

TEST_F(GenericPanelTest, TypingANameMakesOneCommandPerChangeAndUndoShowsTheOldName)
{
    State(kPot)->SetName("Old");
    Open(kPot, eMIDICC);
    ASSERT_NE(Name(), nullptr);
    EXPECT_EQ(Name()->GetValue(), "Old");
    for (const char* text : {"C", "Cu", "Cut", "Cuto", "Cutof"})
        Name()->SetValue(text); // as typing does: one change event per keystroke
    EXPECT_EQ(HistorySize(), 5);
    EXPECT_EQ(State(kPot)->GetName(), "Cutof");

    // Reloading the field from the state makes no command.
    Reload();
    EXPECT_EQ(HistorySize(), 5);

    for (int i = 0; i < 5; ++i)
        m_template->Undo();
    Reload();
    EXPECT_EQ(State(kPot)->GetName(), "Old");
    EXPECT_EQ(Name()->GetValue(), "Old");
    EXPECT_EQ(HistorySize(), 5);

    // Typing now drops the redo tail, so the command's refresh runs inside the field's handler:
    // the window is refreshed in place, never rebuilt under it.
    const std::vector<wxWindow*> panels = Panels();
    Name()->SetValue("New");
    EXPECT_EQ(HistorySize(), 1);
    EXPECT_EQ(Panels(), panels);
    EXPECT_TRUE(m_settings->IsShown());
    EXPECT_EQ(State(kPot)->GetName(), "New");
}

TEST_F(GenericPanelTest, TheNameKeepsToTheUnitsEightCharacters)
{
    Open(kPot, eMIDICC);
    Name()->SetValue("ABCDEFGH");
    Name()->SetInsertionPointEnd();
    EXPECT_FALSE(SendKey(Name(), 'X')); // refused at the maximum
    Name()->SetSelection(0, 1);
    EXPECT_TRUE(SendKey(Name(), 'X')); // replaces the selection
    EXPECT_FALSE(SendKey(Name(), '_'));

    // Pasted text is not filtered by the keys, but the field keeps to the length.
    Name()->SetValue("ABCDEFGHIJKL");
    EXPECT_LE(Name()->GetValue().length(), 8u);
    EXPECT_LE(State(kPot)->GetName().length(), 8u);
}

TEST_F(GenericPanelTest, ChoosingAnotherTypeRebuildsTheWindowAtTheNextIdlePass)
{
    Open(kPot, eMIDIDisabled);
    const std::vector<wxWindow*> panels = Panels();

    // The type already shown: nothing.
    Choose(Type(), TypeItem(eMIDIDisabled));
    EXPECT_EQ(HistorySize(), 0);

    Choose(Type(), TypeItem(eMIDICC));
    EXPECT_EQ(HistorySize(), 1);
    EXPECT_EQ(State(kPot)->GetType(), eMIDICC);
    // Emptied at once, but the panel whose handler ran is still there.
    EXPECT_EQ(m_settings->GetControl(), nullptr);
    EXPECT_EQ(Panels(), panels);
    EXPECT_EQ(m_frame->GetPendingEdit(), kPot);

    m_session.Idle();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"CGenericDialog", "CMIDIChannelDialog", "CCCDialog",
                                                 "CSnapValueDialog", "CPotDialog"}));
    EXPECT_TRUE(m_settings->IsShown());
    EXPECT_EQ(m_settings->GetControlIndex(), kPot);
    EXPECT_EQ(Type()->GetSelection(), TypeItem(eMIDICC));

    // Undoing the type goes the same way back.
    m_template->Undo();
    m_session.Idle();
    EXPECT_EQ(State(kPot)->GetType(), eMIDIDisabled);
    EXPECT_EQ(Stack(), std::vector<std::string>{"CGenericDialog"});
}

TEST_F(GenericPanelTest, ADisabledControlShowsItsNameAndTypeWithThePortsSwitchedOff)
{
    State(kPot)->SetName("Off");
    Open(kPot, eMIDIDisabled);
    EXPECT_EQ(Name()->GetValue(), "Off");
    EXPECT_TRUE(Name()->IsEnabled());
    EXPECT_EQ(Type()->GetSelection(), TypeItem(eMIDIDisabled));
    EXPECT_EQ(BoxesEnabled(), std::vector<bool>(5, false));
    EXPECT_FALSE(PortGroup()->IsEnabled());
    EXPECT_FALSE(Field<wxWindow>("ID_SEPARATOR")->IsShown());

    Open(kPot + 1, eMIDICC);
    EXPECT_EQ(BoxesEnabled(), std::vector<bool>(5, true));
    EXPECT_TRUE(PortGroup()->IsEnabled());
    EXPECT_TRUE(Field<wxWindow>("ID_SEPARATOR")->IsShown());
    // The labels come from the device profile; the parameter name is not shown in this edition.
    EXPECT_EQ(Box("Enable_USB_Port")->GetLabel(), "USB Port 1");
    EXPECT_EQ(PortGroup()->GetString(2), "Program ports");
    EXPECT_FALSE(Field<wxWindow>("Parameter_Name")->IsShown());
}

TEST_F(GenericPanelTest, AnMMCButtonCannotBeNamed)
{
    Open(kButton, eMIDIMMC);
    EXPECT_FALSE(Name()->IsEnabled());
    Open(kButton + 1, eMIDICC);
    EXPECT_TRUE(Name()->IsEnabled());
}

TEST_F(GenericPanelTest, CheckingASecondUSBPortSwitchesTheOthersOffInOneUndoStep)
{
    Open(kPot, eMIDICC);
    ASSERT_TRUE(State(kPot)->IsMIDIPortUSBEnabled());
    Click(Box("Enable_USB_Port_B"), true);
    EXPECT_EQ(HistorySize(), 1);
    EXPECT_EQ(m_template->GetUndoName(), "Enable Control USB Port 2");
    EXPECT_FALSE(State(kPot)->IsMIDIPortUSBEnabled());
    EXPECT_TRUE(State(kPot)->IsMIDIPortUSB2Enabled());
    EXPECT_FALSE(State(kPot)->IsMIDIPortUSB3Enabled());
    EXPECT_FALSE(Box("Enable_USB_Port")->GetValue()); // at once, without a repaint

    m_template->Undo();
    Reload();
    EXPECT_TRUE(State(kPot)->IsMIDIPortUSBEnabled());
    EXPECT_FALSE(State(kPot)->IsMIDIPortUSB2Enabled());
    EXPECT_EQ(Boxes(), OwnPorts(kPot));

    // Unchecking switches only that port off.
    m_template->Redo();
    Click(Box("Enable_USB_Port_B"), false);
    EXPECT_FALSE(State(kPot)->IsMIDIPortUSB2Enabled());
    EXPECT_FALSE(State(kPot)->IsMIDIPortUSBEnabled());
    EXPECT_TRUE(State(kPot)->IsMIDIPort1Enabled());
}

TEST_F(GenericPanelTest, EachClickOnAMIDIPortMakesOneCommandWithTheBoxsState)
{
    Open(kPot, eMIDICC);
    ASSERT_TRUE(State(kPot)->IsMIDIPort1Enabled());
    Click(Box("Enable_Midi_Port_1"), true); // not compared with the state
    EXPECT_EQ(HistorySize(), 1);
    Click(Box("Enable_Midi_Port_1"), false);
    Click(Box("Enable_Midi_Port_2"), true);
    EXPECT_EQ(HistorySize(), 3);
    EXPECT_FALSE(State(kPot)->IsMIDIPort1Enabled());
    EXPECT_TRUE(State(kPot)->IsMIDIPort2Enabled());
}

TEST_F(GenericPanelTest, APortGroupShowsTheTemplatesPortsOfThatGroup)
{
    CTemplateGroupData* groups = m_template->GetGroupData();
    ASSERT_NE(groups, nullptr);
    const std::vector<bool> common{false, true, false, false, true};
    for (int port = 0; port < 5; ++port)
        groups->SetByte(7 + port, common[static_cast<std::size_t>(port)] ? 1 : 0);
    const std::vector<bool> program{true, false, false, true, false};
    groups->SetKeyboardUsesCommonPorts(false);
    for (int port = 0; port < 5; ++port)
        groups->EnableKeyboardGroupPort(port, program[static_cast<std::size_t>(port)]);
    Open(kPot, eMIDICC);
    const std::vector<bool> own = OwnPorts(kPot);
    ASSERT_NE(own, common);

    Choose(PortGroup(), 1);
    EXPECT_EQ(State(kPot)->GetMIDIPortGroup(), eGroupCommon);
    EXPECT_EQ(Boxes(), common);
    EXPECT_EQ(BoxesEnabled(), std::vector<bool>(5, false));
    Choose(PortGroup(), 1); // already the group: no command
    EXPECT_EQ(HistorySize(), 1);

    Choose(PortGroup(), 2);
    EXPECT_EQ(Boxes(), program);
    Choose(PortGroup(), 0);
    EXPECT_EQ(Boxes(), own);
    EXPECT_EQ(BoxesEnabled(), std::vector<bool>(5, true));
    EXPECT_EQ(HistorySize(), 3);

    // Undo shows the group's ports again.
    m_template->Undo();
    Reload();
    EXPECT_EQ(PortGroup()->GetSelection(), 2);
    EXPECT_EQ(Boxes(), program);
}

TEST_F(GenericPanelTest, TheNamePanelNamesTheControlUnlessItIsImportedOrMMC)
{
    State(kPot)->SetControlType(eMIDICC, true);
    m_control = CPlacedControl(kPot, State(kPot));
    m_settings->DestroyChildren();
    ASSERT_TRUE(AddNamePanel(m_settings, &m_control));
    auto* name = Field<wxTextCtrl>("Control_Name");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->IsEditable());
    name->SetValue("Lead");
    EXPECT_EQ(State(kPot)->GetName(), "Lead");
    EXPECT_EQ(HistorySize(), 1);
    name->SetValue("LeadSynthX");
    EXPECT_LE(State(kPot)->GetName().length(), 8u);

    // A control imported from another template keeps its name; an MMC control has none here.
    CPlacedControl imported(200, State(kPot));
    m_settings->DestroyChildren();
    AddNamePanel(m_settings, &imported);
    EXPECT_FALSE(Field<wxTextCtrl>("Control_Name")->IsEditable());
    State(kButton)->SetControlType(eMIDIMMC, true);
    CPlacedControl mmc(kButton, State(kButton));
    m_settings->DestroyChildren();
    AddNamePanel(m_settings, &mmc);
    EXPECT_FALSE(Field<wxTextCtrl>("Control_Name")->IsEnabled());
}

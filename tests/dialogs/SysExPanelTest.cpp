// The SysEx panel: its text is checked as it changes, committed only with Set, loaded from the
// state only when the panel is bound to a control.
#include "SettingsWindowFixture.h"

#include <string>

#include <wx/uiaction.h>

#include "model/SysExControlData.h"
#include "support/WxStringPrinter.h"

namespace
{
const int kPot = 0;

class SysExPanelTest : public SettingsWindowTest
{
protected:
    void SetUp() override
    {
        SettingsWindowTest::SetUp();
        Open(kPot, eMIDISysEx);
        ASSERT_NE(Message(), nullptr);
    }

    wxTextCtrl* Message() { return Field<wxTextCtrl>("Sys_Ex_Message"); }
    wxTextCtrl* Status() { return Field<wxTextCtrl>("Message_Status"); }
    wxButton* Set() { return Field<wxButton>("ID_SETBUTTON"); }
};

struct TextCase
{
    const char* text;
    bool valid;
    const char* status;
};

const TextCase kTexts[] = {
    {"01 02 DV 03 ", true, "Messsage OK!"},
    {"01 02 dv 7f", true, "Messsage OK!"},
    {"", false, "Message is too short"},
    {"01 2", false, "Message contains an incomplete byte (pad with zeros)"},
    {"01 GG ", false, "Message contains non-hex characters (use 0-9, A-F)"},
    {"0102 ", false, "Message is not properly space delimited"},
    {"01 DV DV ", false, "Message contains more than one data position (DV)"},
    {"F0 01 ", false, "Messsage contains a value greater than 127 (0x7F)"},
    {"00 01 02 03 04 05 06 07 08 09 0A 0B 0C ", false, "Message is too long"},
};
} // namespace

TEST_F(SysExPanelTest, TheTextIsCheckedAsItChanges)
{
    for (const TextCase& c : kTexts)
    {
        Message()->SetValue(c.text);
        EXPECT_EQ(Set()->IsEnabled(), c.valid) << c.text;
        EXPECT_EQ(Status()->GetValue(), c.status) << c.text;
    }
    EXPECT_FALSE(Status()->IsEnabled());
    EXPECT_EQ(HistorySize(), 0);
}

TEST_F(SysExPanelTest, BindingLoadsTheTextFormOfTheControlsMessage)
{
    CSysExControlData data;
    wxString status;
    ASSERT_TRUE(CSysExControlData::Parse("43 10 DV 05 ", data, status));
    State(kPot + 1)->SetSysExData(data);
    Open(kPot + 1, eMIDISysEx);
    EXPECT_EQ(Message()->GetValue(), "43 10 DV 05 ");
    EXPECT_TRUE(Set()->IsEnabled());
}

TEST_F(SysExPanelTest, SetCommitsAValidTextEveryTimeItIsPressed)
{
    Message()->SetValue("01 02 DV 03 ");
    Press(Set());
    Press(Set());
    EXPECT_EQ(HistorySize(), 2);
    CSysExControlData expected;
    wxString status;
    ASSERT_TRUE(CSysExControlData::Parse("01 02 DV 03 ", expected, status));
    EXPECT_TRUE(State(kPot)->GetSysExData() == expected);

    // An invalid text commits nothing, even if the press reaches the panel.
    Message()->SetValue("01 GG ");
    Press(Set());
    EXPECT_EQ(HistorySize(), 2);
}

TEST_F(SysExPanelTest, TheTextIsAnEditingBufferThatUndoDoesNotReload)
{
    Message()->SetValue("01 02 DV 03 ");
    Press(Set());
    m_template->Undo();
    Reload();
    EXPECT_EQ(CSysExControlData::Format(State(kPot)->GetSysExData()), CSysExControlData::Format(CSysExControlData()));
    EXPECT_EQ(Message()->GetValue(), "01 02 DV 03 ");
    // Bound again (a rebuild), the panel shows the state's message.
    Open(kPot + 1, eMIDISysEx);
    OpenAsIs(kPot);
    EXPECT_EQ(Message()->GetValue(), CSysExControlData::Format(State(kPot)->GetSysExData()));
}

// Typed as a user types it: a token with a V that is not the value byte is refused as it appears,
// and Set cannot send the byte it would have been read as.
TEST_F(SysExPanelTest, RealKeyboardATokenThatIsNoByteIsRefusedAsItIsTyped)
{
    Message()->ChangeValue("");
    wxUIActionSimulator keyboard;
    if (!FocusForTyping(m_settings, Message()))
        GTEST_SKIP() << "the X server did not give this window the keyboard";
    for (const char key : std::string("00 AV 10"))
    {
        keyboard.Char(key == ' ' ? static_cast<int>(WXK_SPACE) : key, (key >= 'A' && key <= 'Z') ? wxMOD_SHIFT : wxMOD_NONE);
        Settle();
    }
    EXPECT_EQ(Message()->GetValue(), "00 AV 10");
    EXPECT_EQ(Status()->GetValue(), "Message is not formatted correctly");
    EXPECT_FALSE(Set()->IsEnabled());

    // Mended to a byte, the text is accepted and Set sends exactly what was typed.
    for (const int key : {WXK_LEFT, WXK_LEFT, WXK_LEFT, WXK_BACK, WXK_BACK})
    {
        keyboard.Char(key);
        Settle();
    }
    keyboard.Char('0');
    keyboard.Char('A', wxMOD_SHIFT);
    Settle();
    EXPECT_EQ(Message()->GetValue(), "00 0A 10");
    EXPECT_EQ(Status()->GetValue(), "Messsage OK!");
    ASSERT_TRUE(Set()->IsEnabled());
    Press(Set());
    EXPECT_EQ(CSysExControlData::Format(State(kPot)->GetSysExData()), "00 0A 10 ");
}

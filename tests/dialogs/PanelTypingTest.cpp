// Typing into the property panels of the settings window on the X server's keyboard, at a
// person's pace: every keystroke repaints the field, and what is typed must survive until Tab or
// Return commits it into the template. And a shown panel over an idle main window does not
// repaint on its own.
#include <functional>
#include <map>
#include <memory>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/spinctrl.h>

#include "SettingsWindowFixture.h"
#include "model/TrivexQXTemplate.h"
#include "support/EncodedTemplate.h"
#include "support/RealInput.h"

namespace
{
const int kPot = 0;
const int kButton = 24;
const int kPad = 70;

struct TypingCase
{
    const char* panel;
    int index;
    eMIDIControlType type;
    const char* field;
    const char* typed;
    int commitKey; // Tab or Return
    std::function<int(const CBaseControlState&)> stored;
    int expected;
};

// Counts the paints of a window and of every window inside it. The handlers keep the count alive:
// they stay bound to windows that outlive the counter.
class PaintCounter
{
public:
    explicit PaintCounter(wxWindow* window) { Watch(window); }

    int Count() const { return *m_count; }

private:
    void Watch(wxWindow* window)
    {
        window->Bind(wxEVT_PAINT, [count = m_count](wxPaintEvent& event) {
            ++*count;
            event.Skip();
        });
        for (wxWindow* child : window->GetChildren())
            Watch(child);
    }

    std::shared_ptr<int> m_count = std::make_shared<int>(0);
};
} // namespace

// Typed on the X server's keyboard: it runs alone.
TEST_F(SettingsWindowTest, RealKeyboardANumberTypedIntoEachPanelKindIsCommittedByTabOrReturn)
{
    const TypingCase cases[] = {
        {"pot", kPot, eMIDICC, "High_Value", "100", WXK_TAB,
         [](const CBaseControlState& s) { return s.GetOnValue(); }, 100},
        {"NRPN", kPot, eMIDINRPN, "Most_Significant_Byte", "100", WXK_RETURN,
         [](const CBaseControlState& s) { return static_cast<int>(s.GetMIDIControlMSBNum()); }, 100},
        {"snapshot value", kPot, eMIDICC, "Snapshot_Value", "100", WXK_TAB,
         [](const CBaseControlState& s) { return s.GetSnapshotValue(); }, 100},
        {"MIDI channel", kPot, eMIDICC, "Midi_Channel", "12", WXK_RETURN,
         [](const CBaseControlState& s) { return s.GetMIDIChannelOrMMCDeviceNum(); }, 12},
        {"CC", kPot, eMIDICC, "CC_Number", "100", WXK_TAB,
         [](const CBaseControlState& s) { return static_cast<int>(s.GetMIDIControlLSBNum()); }, 100},
        {"button", kButton, eMIDICC, "Press_Stroke_Min_Value", "100", WXK_RETURN,
         [](const CBaseControlState& s) { return s.GetOffValue(); }, 100},
        {"MMC", kButton, eMIDIMMC, "MMC_Device_Number", "100", WXK_TAB,
         [](const CBaseControlState& s) { return s.GetMIDIChannelOrMMCDeviceNum(); }, 100},
        {"note on", kButton, eMIDINoteOn, "Note_Number", "100", WXK_RETURN,
         [](const CBaseControlState& s) { return static_cast<int>(s.GetMIDIControlLSBNum()); }, 100},
        {"drum note", kPad, eMIDIDrumNote, "Auto_Off", "100", WXK_TAB,
         [](const CBaseControlState& s) { return s.GetDrumAutoOffTime(); }, 100},
    };
    for (const TypingCase& c : cases)
    {
        SCOPED_TRACE(c.panel);
        m_settings->Show(false); // the next control gets a stack of its own
        Open(c.index, c.type);
        wxTextCtrl* field = Field<wxTextCtrl>(c.field);
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(GiveKeyboardTo(m_settings, field));
        TypeOver(c.typed);
        EXPECT_EQ(field->GetValue(), c.typed) << "the typed digits stay in the field";
        PressKey(c.commitKey);
        const auto saved = DecodeEncoded(*m_template);
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(c.stored(*saved->GetControlState(c.index)), c.expected);
        EXPECT_EQ(field->GetValue(), c.typed);
    }
}

// Counted on the X server's screen: it runs alone.
TEST_F(SettingsWindowTest, RealScreenAShownPanelAndAnIdleMainWindowDoNotRepaintOnTheirOwn)
{
    // A step button's panel (its step size field is enabled) and a pot's.
    const struct
    {
        const char* what;
        int index;
        eMIDIControlType type;
    } stacks[] = {{"step button", kButton, eMIDICC}, {"pot", kPot, eMIDICC}};
    State(kButton)->SetAction(eActionStep);
    m_frame->Show();
    for (const auto& stack : stacks)
    {
        SCOPED_TRACE(stack.what);
        m_settings->Show(false);
        Open(stack.index, stack.type);
        SettleInput(1000); // the first paints of the window just shown
        const PaintCounter settings(m_settings);
        const PaintCounter main(m_frame->GetPanelWindow());
        const wxStopWatch second;
        while (second.Time() < 1000)
        {
            m_session.Idle();
            SettleInput(20);
        }
        // A text cursor blinking in a focused field repaints it twice a second or so.
        EXPECT_LE(settings.Count(), 8) << "paints of the settings window in a second with nothing happening";
        EXPECT_LE(main.Count(), 2) << "paints of the main window in that second";
    }
}

// Pasted on the X server's keyboard (Ctrl+V): it runs alone. The name fields take the characters
// that typing could give and no more than the unit's eight.
TEST_F(SettingsWindowTest, RealKeyboardAPastedControlNameLosesTheRefusedCharacters)
{
    const struct
    {
        const char* pasted;
        const char* kept;
    } pastes[] = {{"Ab_[c]~|", "Abc"}, {"Oscillator 2", "Oscillat"}, {"{Res}^", "Res"}};
    for (const auto& paste : pastes)
    {
        SCOPED_TRACE(paste.pasted);
        m_settings->Show(false);
        Open(kPot, eMIDICC);
        wxTextCtrl* name = Field<wxTextCtrl>("Name");
        ASSERT_NE(name, nullptr);
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(paste.pasted));
        wxTheClipboard->Close();
        ASSERT_TRUE(GiveKeyboardTo(m_settings, name));
        PressKey('a', wxMOD_CONTROL);
        PressKey('v', wxMOD_CONTROL);
        EXPECT_EQ(name->GetValue(), paste.kept);
        const auto saved = DecodeEncoded(*m_template);
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->GetControlState(kPot)->GetName(), paste.kept);
    }
}

// The control settings window: the stack of panels each kind and type gets, the type lists of
// the generic panel, refreshing in place, and the rules of hiding, closing and emptying.
#include "SettingsWindowFixture.h"

#include <wx/menu.h>
#include <wx/sizer.h>

#include "app/MenuIds.h"
#include "model/SettingNames.h"
#include "support/WxStringPrinter.h"

namespace
{
struct StackCase
{
    const char* name;
    int index;
    eMIDIControlType type;
    std::vector<std::string> panels;
};

// Indexes of this edition: 0 a pot, 8 an encoder, 64 the pitch wheel, 24 a button, 70 a drum pad,
// 63 a continuous control without pitch bend.
const StackCase kStacks[] = {
    {"PotDisabled", 0, eMIDIDisabled, {"CGenericDialog"}},
    {"PotCC", 0, eMIDICC, {"CGenericDialog", "CMIDIChannelDialog", "CCCDialog", "CSnapValueDialog", "CPotDialog"}},
    {"PotNRPN", 0, eMIDINRPN, {"CGenericDialog", "CMIDIChannelDialog", "CNRPNDialog", "CSnapValueDialog", "CPotDialog"}},
    {"EncoderRPN", 8, eMIDIRPN, {"CGenericDialog", "CMIDIChannelDialog", "CNRPNDialog", "CSnapValueDialog", "CPotDialog"}},
    {"PotSysEx", 0, eMIDISysEx, {"CGenericDialog", "CSysExDialog", "CSnapValueDialog", "CPotDialog"}},
    {"WheelPitchBend", 64, eMIDIPitchBend, {"CGenericDialog", "CMIDIChannelDialog", "CPotDialog"}},
    {"PotAftertouch", 0, eMIDIAftertouch, {"CGenericDialog", "CMIDIChannelDialog", "wxPanel"}},
    {"ButtonDisabled", 24, eMIDIDisabled, {"CGenericDialog"}},
    {"ButtonCC", 24, eMIDICC, {"CGenericDialog", "CMIDIChannelDialog", "CCCDialog", "CSnapValueDialog", "CButtonDialog"}},
    {"ButtonNRPN", 24, eMIDINRPN, {"CGenericDialog", "CMIDIChannelDialog", "CNRPNDialog", "CSnapValueDialog", "CButtonDialog"}},
    {"ButtonRPN", 24, eMIDIRPN, {"CGenericDialog", "CMIDIChannelDialog", "CNRPNDialog", "CSnapValueDialog", "CButtonDialog"}},
    {"ButtonSysEx", 24, eMIDISysEx, {"CGenericDialog", "CSysExDialog", "CSnapValueDialog", "CButtonDialog"}},
    {"ButtonMMC", 24, eMIDIMMC, {"CGenericDialog", "CMMCDialog"}},
    {"ButtonNoteOn", 24, eMIDINoteOn, {"CGenericDialog", "CMIDIChannelDialog", "CNoteOnDialog"}},
    {"ButtonNoteOff", 24, eMIDINoteOff, {"CGenericDialog", "CMIDIChannelDialog", "CNoteOnDialog"}},
    {"ButtonProgramChange", 24, eMIDIProgramChange,
     {"CGenericDialog", "CMIDIChannelDialog", "wxStaticLine", "CSnapValueDialog", "CButtonDialog"}},
    {"DrumPadDrumNote", 70, eMIDIDrumNote, {"CGenericDialog", "CMIDIChannelDialog", "CDrumnoteDialog"}},
    // Types without a stack for the kind leave the window shown and empty.
    {"PotBankSelect", 0, eMIDIBankSelect, {}},
    {"ButtonBankSelect", 24, eMIDIBankSelect, {}},
    {"PotMMC", 0, eMIDIMMC, {}},
    {"PotNoteOn", 0, eMIDINoteOn, {}},
    {"PotProgramChange", 0, eMIDIProgramChange, {}},
    {"PotDrumNote", 0, eMIDIDrumNote, {}},
    {"ButtonPitchBend", 24, eMIDIPitchBend, {}},
    {"ButtonAftertouch", 24, eMIDIAftertouch, {}},
};

class SettingsWindowStacks : public SettingsWindowTest, public ::testing::WithParamInterface<StackCase>
{
};
} // namespace

TEST_P(SettingsWindowStacks, EachKindAndTypeGetsItsStack)
{
    const StackCase& c = GetParam();
    Open(c.index, c.type);
    EXPECT_EQ(Stack(), c.panels);
    EXPECT_TRUE(m_settings->IsShown());
    EXPECT_EQ(m_settings->GetControl(), &m_control);
    EXPECT_EQ(m_settings->GetControlIndex(), c.index);
}

INSTANTIATE_TEST_SUITE_P(Builders, SettingsWindowStacks, ::testing::ValuesIn(kStacks),
                         [](const ::testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsWindowTest, TheAftertouchSpacerAndTheProgramChangeLineHaveTheirSizes)
{
    Open(0, eMIDIAftertouch);
    ASSERT_EQ(Panels().size(), 3u);
    EXPECT_EQ(Panels()[2]->GetSize().GetHeight(), 15);
    Open(24, eMIDIProgramChange);
    ASSERT_EQ(Panels().size(), 5u);
    wxSizerItem* line = m_settings->GetSizer()->GetItem(Panels()[2]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetBorder(), 10);
    EXPECT_EQ(m_settings->GetSizer()->GetItem(Panels()[0])->GetBorder(), 5);
}

namespace
{
struct TypeListCase
{
    const char* name;
    int index;
    std::vector<int> types;
};

const TypeListCase kTypeLists[] = {
    {"Pot", 0, {0, 1, 2, 3, 4}},
    {"PitchWheel", 64, {0, 1, 2, 3, 4, 10}},
    {"AuxController", 66, {0, 1, 2, 3, 4, 10}},
    {"Button", 24, {0, 1, 2, 3, 4, 9, 5, 6}},
    {"DrumPad", 70, {0, 1, 2, 3, 4, 9, 5, 11}},
};

class SettingsWindowTypeLists : public SettingsWindowTest, public ::testing::WithParamInterface<TypeListCase>
{
};
} // namespace

TEST_P(SettingsWindowTypeLists, TheTypeChoiceListsTheTypesOfTheControlsKind)
{
    const TypeListCase& c = GetParam();
    OpenAsIs(c.index);
    wxChoice* type = Field<wxChoice>("Type");
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->GetCount(), c.types.size());
    for (unsigned int item = 0; item < type->GetCount(); ++item)
    {
        EXPECT_EQ(reinterpret_cast<wxIntPtr>(type->GetClientData(item)), c.types[item]) << item;
        EXPECT_EQ(type->GetString(item), GetMIDIControlTypeName(c.types[item])) << item;
    }
    // The state's type is selected (a new template's pitch wheel sends Pitch Bend).
    const int selection = type->GetSelection();
    ASSERT_GE(selection, 0);
    EXPECT_EQ(reinterpret_cast<wxIntPtr>(type->GetClientData(static_cast<unsigned>(selection))), State(c.index)->GetType());
}

INSTANTIATE_TEST_SUITE_P(Builders, SettingsWindowTypeLists, ::testing::ValuesIn(kTypeLists),
                         [](const ::testing::TestParamInfo<TypeListCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsWindowTest, EditingTheShownControlRefreshesThePanelsInPlace)
{
    Open(0, eMIDISysEx);
    const std::vector<wxWindow*> panels = Panels();
    ASSERT_EQ(panels.size(), 4u);
    CPlacedControl again(0, State(0));
    again.Edit(false);
    EXPECT_EQ(Panels(), panels);
    EXPECT_EQ(m_settings->GetControl(), &again);
    EXPECT_EQ(GetTestApp().CountFrameCalls("RefreshControlSettings 0"), 1);

    // Another control rebuilds the stack: the old panels are gone (a new panel may well be
    // allocated where an old one stood, so the pointers themselves prove nothing).
    const wxWeakRef<wxWindow> oldFirstPanel(panels[0]);
    Open(1, eMIDISysEx);
    EXPECT_EQ(Stack().size(), 4u);
    EXPECT_EQ(oldFirstPanel.get(), nullptr);
    EXPECT_EQ(m_settings->GetControlIndex(), 1);
}

TEST_F(SettingsWindowTest, ClosingHidesAndEmptiesTheWindowAndUpdatesTheEditMenu)
{
    Open(0, eMIDIDisabled);
    CCountingObserver observer;
    m_frame->SetValueObserver(&observer);
    m_frame->AddActionObserver(&observer);
    GetTestApp().ClearFrameCalls();

    EXPECT_TRUE(m_settings->Close(false) || !m_settings->IsShown());
    EXPECT_FALSE(m_settings->IsShown());
    EXPECT_EQ(m_frame->GetSettingsWindow(), m_settings); // not destroyed
    EXPECT_EQ(m_settings->GetControl(), nullptr);
    EXPECT_EQ(m_settings->GetControlIndex(), -1);
    EXPECT_EQ(m_frame->GetValueObserver(), nullptr);
    m_frame->NotifyActionObservers();
    EXPECT_EQ(observer.count, 0);
    // The Edit menu's selection items come back once the window is hidden.
    EXPECT_TRUE(m_frame->GetMenuBar()->FindItem(kIdSelectAll)->IsEnabled());

    // The window is reused by the next edit.
    Open(24, eMIDIDisabled);
    EXPECT_TRUE(m_settings->IsShown());
    EXPECT_EQ(Stack(), std::vector<std::string>{"CGenericDialog"});
}

TEST_F(SettingsWindowTest, ARebuildEmptiesTheWindowBeforeItsPanelsGo)
{
    Open(0, eMIDIDisabled);
    CCountingObserver observer;
    m_frame->SetValueObserver(&observer);
    m_frame->AddActionObserver(&observer);
    Open(1, eMIDIDisabled);
    EXPECT_EQ(m_frame->GetValueObserver(), nullptr);
    m_frame->NotifyActionObservers();
    EXPECT_EQ(observer.count, 0);
}

TEST_F(SettingsWindowTest, HidingHandsTheNameOfTheFirstSelectedControlToAutoComplete)
{
    State(0)->SetName("Cutoff");
    State(1)->SetName("Reso");
    Open(0, eMIDICC);

    // Another control first in the selection: nothing.
    CPlacedControl other(1, State(1));
    GetTestApp().SetFirstSelectedControl(&other);
    m_settings->Show(false);
    EXPECT_EQ(GetTestApp().CountFrameCalls("AddAutoCompletePhrase Reso"), 0);
    EXPECT_EQ(GetTestApp().CountFrameCalls("AddAutoCompletePhrase Cutoff"), 0);

    // Nothing selected: nothing.
    OpenAsIs(0);
    GetTestApp().SetFirstSelectedControl(nullptr);
    m_settings->Show(false);
    EXPECT_EQ(GetTestApp().CountFrameCalls("AddAutoCompletePhrase Cutoff"), 0);

    // The very control the window shows.
    OpenAsIs(0);
    GetTestApp().SetFirstSelectedControl(&m_control);
    m_settings->Show(false);
    EXPECT_EQ(GetTestApp().CountFrameCalls("AddAutoCompletePhrase Cutoff"), 1);
    EXPECT_EQ(m_settings->GetControl(), nullptr);
}

TEST_F(SettingsWindowTest, AContextMenuClickOpensNoMenu)
{
    Open(0, eMIDISysEx);
    wxContextMenuEvent event(wxEVT_CONTEXT_MENU, Panels()[1]->GetId(), wxPoint(5, 5));
    event.SetEventObject(Panels()[1]);
    // Consumed by the window: it does not travel on to the main frame.
    EXPECT_TRUE(Panels()[1]->GetEventHandler()->ProcessEvent(event));
}

// Focus moves between windows of the X server: it runs alone, as the typing tests do.
TEST_F(SettingsWindowTest, RealKeyboardTabMovesFromOnePanelToTheNextAndWrapsAround)
{
    Open(0, eMIDISysEx);
    const std::vector<wxWindow*> panels = Panels();
    ASSERT_EQ(panels.size(), 4u);
    // A panel hands the navigation on to the window when it leaves its last (first) field.
    const auto leave = [&](std::size_t from, bool forward) {
        wxNavigationKeyEvent event;
        event.SetDirection(forward);
        event.SetEventObject(panels[from]);
        m_settings->GetEventHandler()->ProcessEvent(event);
        Settle();
        wxWindow* focus = wxWindow::FindFocus();
        for (std::size_t i = 0; i < panels.size(); ++i)
            if (focus != nullptr && (focus == panels[i] || panels[i]->IsDescendant(focus)))
                return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(leave(0, true), 1);
    EXPECT_EQ(leave(1, false), 0);
    EXPECT_EQ(leave(0, false), 3);
    EXPECT_EQ(leave(3, true), 0);
}

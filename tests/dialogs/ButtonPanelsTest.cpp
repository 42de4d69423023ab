// The button panels (button, MMC, note on, drum note): built from the bundle's layouts for a
// placed control of a Trivex QX template, showing its state, turning edits into commands of the
// template's history and following button actions through the frame's action observers.
#include <gtest/gtest.h>

#include <memory>

#include <wx/tooltip.h>

#include "dialogs/ButtonDialog.h"
#include "dialogs/DrumnoteDialog.h"
#include "dialogs/MMCDialog.h"
#include "dialogs/NoteOnDialog.h"
#include "model/ControlSettingCommands.h"
#include "PanelTestSupport.h"
#include "support/RealInput.h"

namespace
{
// The tests need kPad to be a pad of the template and kButton not to be one, since the panel words
// its momentary action differently for the two.
const int kButton = 30;
const int kTransportButton = 58;
const int kPad = 72;

// The radios of the four actions, looped over where a test expects all of them offered or none of
// them on.
const char* const kActionRadios[] = {"Normal_Button", "Momentary_Button", "Toggle_Button", "Step_Button"};

class ButtonPanelTest : public PanelTest
{
protected:
    // Type and action are written straight into the state before the panel is built. The panel is
    // therefore laid out for them, and the edit count still stands at 0 when the test starts.
    CButtonDialog* OpenButton(int index, eMIDIControlType type, eButtonAction action)
    {
        State(index).SetControlType(type, false);
        State(index).SetAction(action);
        return Open<CButtonDialog>(index);
    }
    // Submits the change to the template without touching the panel's radios, as another part of
    // the program would. The panel can then only show it if it is told.
    void SetActionFromOutside(int index, eButtonAction action)
    {
        CPlacedControl control(index, &State(index));
        m_template->SubmitCommand(std::make_unique<CSetActionCommand>(&control, action));
    }
};

TEST_F(ButtonPanelTest, ShowsTheValuesFormatAndAction)
{
    // The names cross over here: the on value appears in the release (max) field and the off value
    // in the press (min) field, so 120 and 3 are chosen to show a swap.
    State(kButton).SetOnValue(120, false);
    State(kButton).SetOffValue(3, false);
    State(kButton).SetDisplayFormat(eDisplayOnStrokeOff);
    CButtonDialog* panel = OpenButton(kButton, eMIDICC, eActionToggle);

    EXPECT_EQ(Text(panel, "Release_Stroke_Max_Value"), "120");
    EXPECT_EQ(Text(panel, "Press_Stroke_Min_Value"), "3");
    EXPECT_TRUE(IsOffered(panel, "Display_On_Stroke_Off")) << "this unit has the on-stroke/off display";
    EXPECT_TRUE(IsOn(panel, "Display_On_Stroke_Off"));
    EXPECT_TRUE(IsOn(panel, "Toggle_Button"));
    EXPECT_EQ(Get<wxRadioButton>(panel, "Momentary_Button")->GetLabel(), "Momentary");
    // The step size belongs to the step action alone, and this button toggles.
    EXPECT_FALSE(Get<wxSpinCtrl>(panel, "Button_Step_Size")->IsEnabled());

    // Formats other than -64 to 63 and on stroke / off show as 0 to 127.
    State(kButton).SetDisplayFormat(eDisplayRelative1);
    // A direct write to the state makes no command, so the panel is asked to read the state again
    // before the radio is checked.
    Reload();
    EXPECT_TRUE(IsOn(panel, "Display_0_To_127"));
}

TEST_F(ButtonPanelTest, ValueFieldsAndFormatRadiosMakeTheirCommands)
{
    // The starting format is fixed so that the first radio clicked below is the one already on.
    State(kButton).SetDisplayFormat(eDisplay0To127);
    CButtonDialog* panel = OpenButton(kButton, eMIDICC, eActionMomentary);

    Enter(Get<NumberTextCtrl>(panel, "Release_Stroke_Max_Value"), "100");
    Enter(Get<NumberTextCtrl>(panel, "Press_Stroke_Min_Value"), "10");
    EXPECT_EQ(State(kButton).GetOnValue(), 100);
    EXPECT_EQ(State(kButton).GetOffValue(), 10);
    // The two fields have made two commands by now. Clicking the current format must leave the
    // count at 2, and the two real changes after it bring it to 4.
    Click(Get<wxRadioButton>(panel, "Display_0_To_127"));
    EXPECT_EQ(Edits(), 2u) << "the format already set";
    Click(Get<wxRadioButton>(panel, "Display_Minus_64_To_63"));
    EXPECT_EQ(State(kButton).GetDisplayFormat(), eDisplayMinus64To63);
    Click(Get<wxRadioButton>(panel, "Display_On_Stroke_Off"));
    EXPECT_EQ(State(kButton).GetDisplayFormat(), eDisplayOnStrokeOff);
    EXPECT_EQ(Edits(), 4u);

    // Takes back only the last command, on stroke / off, so the format set just before it is
    // current again.
    m_template->Undo();
    Reload();
    EXPECT_TRUE(IsOn(panel, "Display_Minus_64_To_63"));
}

TEST_F(ButtonPanelTest, TheActionEnablesTheReleaseValueThroughTheActionObservers)
{
    // This test never calls Reload. Each change has to travel from the command through the frame's
    // action observers to the radios and the release field, and a Reload would hide a break in
    // that path.
    CButtonDialog* panel = OpenButton(kButton, eMIDICC, eActionNormal);
    NumberTextCtrl* release = Get<NumberTextCtrl>(panel, "Release_Stroke_Max_Value");
    EXPECT_TRUE(IsOn(panel, "Normal_Button"));
    EXPECT_FALSE(release->IsEnabled()) << "a normal button sends only its press value";

    // Clicking the radio that is already on must not add an undo step that changes nothing.
    Click(Get<wxRadioButton>(panel, "Normal_Button"));
    EXPECT_EQ(Edits(), 0u);
    Click(Get<wxRadioButton>(panel, "Toggle_Button"));
    EXPECT_EQ(Edits(), 1u);
    EXPECT_EQ(State(kButton).GetAction(), eActionToggle);
    EXPECT_TRUE(release->IsEnabled()) << "no paint and no new panel needed";

    // Undo has to tell the observers just as the click did: the radio returns to normal and the
    // release field is disabled again.
    m_template->Undo();
    EXPECT_TRUE(IsOn(panel, "Normal_Button"));
    EXPECT_FALSE(release->IsEnabled());

    // An action set by anyone else reaches the panel too.
    SetActionFromOutside(kButton, eActionMomentary);
    EXPECT_TRUE(IsOn(panel, "Momentary_Button"));
    EXPECT_TRUE(release->IsEnabled());
}

// Typed on the X server's keyboard: it runs alone.
TEST_F(ButtonPanelTest, RealKeyboardTheStepActionEnablesTheStepSizeWhichCommitsAsTyped)
{
    // Stored before the panel opens, so that the field has a known value to show once the step
    // action enables it.
    State(kButton).SetMultiStep(4);
    CButtonDialog* panel = OpenButton(kButton, eMIDICC, eActionMomentary);
    wxSpinCtrl* step = Get<wxSpinCtrl>(panel, "Button_Step_Size");

    Click(Get<wxRadioButton>(panel, "Step_Button"));
    EXPECT_EQ(Edits(), 1u);
    EXPECT_EQ(State(kButton).GetAction(), eActionStep);
    EXPECT_TRUE(step->IsEnabled());
    EXPECT_EQ(step->GetValue(), 4);

    // Tab from the step radio puts the keyboard into the field, whose text then takes each
    // typed digit.
    ASSERT_TRUE(GiveKeyboardTo(m_window, Get<wxWindow>(panel, "Step_Button")));
    PressKey(WXK_TAB);
    ASSERT_EQ(wxWindow::FindFocus(), step) << "the step size takes the focus by Tab";
    // Typing 4 over 4 gives the value already stored, so the count stays at the one command made
    // by the radio.
    TypeOver("4");
    EXPECT_EQ(Edits(), 1u) << "the step size already set";
    // The field commits on every keystroke: the first digit stores 1 and the second stores 12,
    // which takes the count from 1 to 3.
    TypeOver("12");
    EXPECT_EQ(step->GetTextValue(), "12");
    EXPECT_EQ(State(kButton).GetMultiStep(), 12);
    EXPECT_EQ(Edits(), 3u) << "one command for each value the text held: 1, then 12";
    // End puts the caret behind the 12 without selecting it, so the 9 would make 129. The field
    // refuses that, shows 12 again and makes no command.
    PressKey(WXK_END);
    TypeText("9");
    EXPECT_EQ(step->GetTextValue(), "12") << "129 is beyond the range: the state's step size again";
    EXPECT_EQ(Edits(), 3u);
    // A cleared field commits nothing, least of all the 0 of its empty text.
    PressKey('a', wxMOD_CONTROL);
    PressKey(WXK_BACK);
    EXPECT_EQ(Edits(), 3u);
    EXPECT_EQ(State(kButton).GetMultiStep(), 12);
    // The state still holds 12 after the field was cleared, so 5 is a real change and makes the
    // fourth command.
    TypeText("5");
    EXPECT_EQ(State(kButton).GetMultiStep(), 5);
    EXPECT_EQ(Edits(), 4u);

    Click(Get<wxRadioButton>(panel, "Toggle_Button"));
    EXPECT_FALSE(step->IsEnabled());
    EXPECT_EQ(Edits(), 5u);

    // Four of the five commands are undone: toggle back to step, then the step size from 5 to 12,
    // 12 to 1 and 1 to 4. The command that chose the step action remains, so the field is enabled
    // and shows 4.
    for (int i = 0; i < 4; ++i)
        m_template->Undo();
    EXPECT_TRUE(step->IsEnabled());
    EXPECT_EQ(step->GetValue(), 4);
}

TEST_F(ButtonPanelTest, AProgramChangeButtonHasNoDisplayFormat)
{
    CButtonDialog* panel = OpenButton(kButton, eMIDIProgramChange, eActionNormal);
    // The caption of the format radios has to go with them, or it would stand over an empty space.
    for (const char* name : {"Display_0_To_127", "Display_Minus_64_To_63", "Display_On_Stroke_Off", "ID_DISPFMTTEXT"})
        EXPECT_TRUE(IsRemoved(panel, name)) << name;
    // Only the format part is taken out; the actions still apply to a program change button.
    for (const char* name : kActionRadios)
        EXPECT_TRUE(IsOffered(panel, name)) << name;
    Reload(); // a reload keeps them out
    EXPECT_TRUE(IsRemoved(panel, "ID_DISPFMTTEXT"));
}

TEST_F(ButtonPanelTest, APadsMomentaryActionSendsTheHitVelocity)
{
    // The button is opened with the normal action, so the wording must come from the control being
    // a pad and not from the action it has.
    CButtonDialog* panel = OpenButton(kPad, eMIDICC, eActionNormal);
    wxRadioButton* momentary = Get<wxRadioButton>(panel, "Momentary_Button");
    EXPECT_EQ(momentary->GetLabel(), "Velocity");
    // Asserted first, because the next line reads the tip through this pointer.
    ASSERT_NE(momentary->GetToolTip(), nullptr);
    EXPECT_EQ(momentary->GetToolTip()->GetTip(), "Send a value in proportion to hit velocity");
}

TEST_F(ButtonPanelTest, AnActionTheUnitDoesNotKnowShowsNoRadio)
{
    // 7 is none of the actions that have a radio. Opening the panel must neither fall back to one
    // of them nor make a command to repair the state.
    CButtonDialog* panel = OpenButton(kButton, eMIDICC, static_cast<eButtonAction>(7));
    for (const char* name : kActionRadios)
        EXPECT_FALSE(IsOn(panel, name)) << name;
    EXPECT_EQ(Edits(), 0u);
}

using MMCPanelTest = PanelTest;

TEST_F(MMCPanelTest, EachOtherCommandRadioMakesExactlyOneCommand)
{
    State(kTransportButton).SetControlType(eMIDIMMC, false);
    State(kTransportButton).SetMMCControlType(eMMCPlay);
    CMMCDialog* panel = Open<CMMCDialog>(kTransportButton);
    EXPECT_TRUE(IsOn(panel, "ID_PLAY"));

    // Play is already the control's command, so this click makes none and the count below can
    // start from 0.
    Click(Get<wxRadioButton>(panel, "ID_PLAY"));
    EXPECT_EQ(Edits(), 0u);

    struct Case
    {
        const char* radio;
        eMMCControl command;
    };
    // The order matters. Each row must differ from the command before it, or its click would make
    // no edit; Play therefore comes last, since the panel opens on it. The row before it,
    // ID_MMCRESET, is what the undo after the loop returns to.
    const Case cases[] = {
        {"ID_STOP", eMMCStop},           {"ID_DEFPLAY", eMMCDefPlay},      {"ID_FORWARD", eMMCForward},
        {"ID_REWIND", eMMCRewind},       {"ID_RECORD", eMMCRecord},        {"ID_RECEXIT", eMMCRecordExit},
        {"ID_RECPAUSE", eMMCRecordPause}, {"ID_PAUSE", eMMCPause},          {"ID_EJECT", eMMCEject},
        {"ID_CHASE", eMMCChase},         {"ID_ERRRESET", eMMCErrReset},    {"ID_MMCRESET", eMMCReset},
        {"ID_PLAY", eMMCPlay},
    };
    std::size_t edits = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.radio);
        Click(Get<wxRadioButton>(panel, c.radio));
        // The expected count rises by one with each row, from 1 to 13, so a click that made two
        // commands or none fails at its own row.
        EXPECT_EQ(Edits(), ++edits);
        EXPECT_EQ(State(kTransportButton).GetMMCControlType(), c.command);
    }

    // Undoes the last row, Play, which brings back the reset command of the row before.
    m_template->Undo();
    Reload();
    EXPECT_TRUE(IsOn(panel, "ID_MMCRESET"));

    // A command outside the thirteen shows no radio.
    State(kTransportButton).SetMMCControlType(static_cast<eMMCControl>(0));
    Reload();
    for (const Case& c : cases)
        EXPECT_FALSE(IsOn(panel, c.radio)) << c.radio;
}

TEST_F(MMCPanelTest, TheDeviceNumberRangesOverTheWholeMMCDeviceRange)
{
    State(kTransportButton).SetControlType(eMIDIMMC, false);
    // 200 is above the highest number the field takes from typing, yet the panel has to show it
    // and leave it alone until the user edits it.
    State(kTransportButton).SetMIDIChannelOrMMCDeviceNum(200);
    CMMCDialog* panel = Open<CMMCDialog>(kTransportButton);
    NumberTextCtrl* device = Get<NumberTextCtrl>(panel, "MMC_Device_Number");
    EXPECT_EQ(device->GetValue(), "200") << "shown as stored, not clamped";

    // 128 is one past the top of the range and is refused without a command; 127 and 0 are the two
    // ends and are both taken.
    Enter(device, "128");
    EXPECT_EQ(Edits(), 0u);
    Enter(device, "127");
    EXPECT_EQ(State(kTransportButton).GetMIDIChannelOrMMCDeviceNum(), 127);
    Enter(device, "0");
    EXPECT_EQ(State(kTransportButton).GetMIDIChannelOrMMCDeviceNum(), 0);
    EXPECT_EQ(Edits(), 2u);
    // Takes back the 0 and leaves the 127 entered before it.
    m_template->Undo();
    Reload();
    EXPECT_EQ(device->GetValue(), "127");
}

using NotePanelTest = PanelTest;

TEST_F(NotePanelTest, NoteOnShowsTheNoteByNameAndSetsNoteVelocityAndAction)
{
    // The reference is read again after each edit and undo below, so commands must change this
    // state in place.
    CBaseControlState& state = State(kButton);
    state.SetControlType(eMIDINoteOn, false);
    // A note button keeps its note number in the control LSB and its velocity in the off value.
    state.SetMIDIControlLSBNum(60);
    state.SetOffValue(90, false);
    state.SetAction(eActionMomentary);
    CNoteOnDialog* panel = Open<CNoteOnDialog>(kButton);
    EXPECT_EQ(Text(panel, "Note_Number"), "60");
    EXPECT_EQ(Get<wxStaticText>(panel, "ID_NOTENAME")->GetLabel(), "C3");
    EXPECT_EQ(Text(panel, "Note_Velocity"), "90");
    EXPECT_TRUE(IsOn(panel, "Momentary_Button"));

    Enter(Get<NumberTextCtrl>(panel, "Note_Number"), "61");
    Enter(Get<NumberTextCtrl>(panel, "Note_Velocity"), "127");
    EXPECT_EQ(state.GetMIDIControlLSBNum(), 61);
    EXPECT_EQ(state.GetOffValue(), 127);
    // The name label is checked after a reload, by which time it must have moved with the note
    // number, from C3 for 60 to C#3 for 61.
    Reload();
    EXPECT_EQ(Get<wxStaticText>(panel, "ID_NOTENAME")->GetLabel(), "C#3");

    // The momentary action is already set, so the count stays at the two commands of the fields.
    Click(Get<wxRadioButton>(panel, "Momentary_Button"));
    EXPECT_EQ(Edits(), 2u);
    Click(Get<wxRadioButton>(panel, "Toggle_Button"));
    EXPECT_EQ(state.GetAction(), eActionToggle);
    Click(Get<wxRadioButton>(panel, "Normal_Button"));
    EXPECT_EQ(state.GetAction(), eActionNormal);
    EXPECT_EQ(Edits(), 4u);

    // Three of the four commands go: normal back to toggle, toggle back to momentary, and the
    // velocity from 127 to 90. The note number stays at 61.
    m_template->Undo();
    m_template->Undo();
    m_template->Undo();
    Reload();
    EXPECT_EQ(Text(panel, "Note_Velocity"), "90");
    EXPECT_TRUE(IsOn(panel, "Momentary_Button"));
}

// The repair is made once, when the panel is built for the control; the template no longer matches
// its file, so it is marked modified. Painting the panel never changes the template.
TEST_F(NotePanelTest, ANoteButtonWithTheStepActionIsMadeNormalOnceWithoutAnUndoStep)
{
    CBaseControlState& state = State(kButton);
    state.SetControlType(eMIDINoteOn, false);
    state.SetAction(eActionStep);
    // A precondition: the template must start out saved, or the modified mark expected below would
    // prove nothing.
    ASSERT_TRUE(m_template->IsSaved());
    CNoteOnDialog* panel = Open<CNoteOnDialog>(kButton);
    EXPECT_TRUE(IsOn(panel, "Normal_Button"));
    EXPECT_EQ(state.GetAction(), eActionNormal);
    // The repair must not go through the history, or the user's first undo would bring back an
    // action this panel does not offer.
    EXPECT_EQ(Edits(), 0u);
    EXPECT_FALSE(m_template->CanUndo());
    EXPECT_FALSE(m_template->IsSaved()) << "the template differs from what was loaded";
    EXPECT_GE(GetTestApp().CountFrameCalls("NotifyActionObservers"), 1) << "setting an action tells the observers";

    // The mark is cleared and the step action written back directly, so that a repair made by the
    // reload would show both in the action and in the mark.
    m_template->MarkSaved(true);
    state.SetAction(eActionStep);
    Reload();
    EXPECT_EQ(state.GetAction(), eActionStep) << "a reload only shows the state";
    EXPECT_TRUE(IsOn(panel, "Normal_Button"));
    EXPECT_TRUE(m_template->IsSaved());
}

TEST_F(NotePanelTest, DrumNoteShowsAndSetsNoteCurveAutoOffAndOffSync)
{
    CBaseControlState& state = State(kPad);
    state.SetControlType(eMIDIDrumNote, false);
    // A drum note uses the same values differently from a note button: the off value is the note
    // and the on value is the velocity curve.
    state.SetOffValue(36, false);
    state.SetOnValue(2, false);
    state.SetDrumAutoOffTime(40);
    state.SetDrumOffSync(1);
    CDrumnoteDialog* panel = Open<CDrumnoteDialog>(kPad);
    wxChoice* offSync = Get<wxChoice>(panel, "Off_Sync");
    EXPECT_EQ(Text(panel, "Note_Number"), "36");
    EXPECT_EQ(Get<wxStaticText>(panel, "ID_NOTENAME")->GetLabel(), "C1");
    EXPECT_EQ(Text(panel, "Velocity_Curve"), "2");
    EXPECT_EQ(Text(panel, "Auto_Off"), "40");
    EXPECT_EQ(offSync->GetSelection(), 1);

    Enter(Get<NumberTextCtrl>(panel, "Note_Number"), "38");
    Enter(Get<NumberTextCtrl>(panel, "Velocity_Curve"), "5");
    Enter(Get<NumberTextCtrl>(panel, "Auto_Off"), "127");
    // Three fields have made three commands. Choosing the entry already selected adds none;
    // choosing entry 0 makes the fourth.
    Choose(offSync, 1);
    EXPECT_EQ(Edits(), 3u) << "the off-sync already set";
    Choose(offSync, 0);
    EXPECT_EQ(Edits(), 4u);
    EXPECT_EQ(state.GetOffValue(), 38);
    EXPECT_EQ(state.GetOnValue(), 5);
    EXPECT_EQ(state.GetDrumAutoOffTime(), 127);
    EXPECT_EQ(state.GetDrumOffSync(), 0);
    // 36 showed as C1, so 38, two semitones higher, must show as D1.
    Reload();
    EXPECT_EQ(Get<wxStaticText>(panel, "ID_NOTENAME")->GetLabel(), "D1");

    // Takes back the off-sync (0 to 1) and the auto-off (127 to 40); the new note and curve stay.
    m_template->Undo();
    m_template->Undo();
    Reload();
    EXPECT_EQ(offSync->GetSelection(), 1);
    EXPECT_EQ(Text(panel, "Auto_Off"), "40");

    // An off-sync the choice does not list leaves it as it was.
    state.SetDrumOffSync(static_cast<int>(offSync->GetCount()));
    // Choice entries count from 0, so the number of entries is the first index with none behind
    // it. The selection must stay at the 1 shown before.
    Reload();
    EXPECT_EQ(offSync->GetSelection(), 1);
}
} // namespace

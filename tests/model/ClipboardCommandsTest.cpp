/*
 * Tests the commands that move whole control states about: copy, cut, paste, delete, swap, move
 * and the assignment of an imported control. Selections name controls of one template, a Create
 * function turns them into a command, and the template runs it and keeps it for Undo and Redo.
 * Sources and targets are paired by their position in the selections. A target takes over the
 * settings but keeps its own kind, continuous or not, and is then clamped accordingly. The
 * clipboard lives outside the template, so the fixture empties it before and after each test.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/ClearCommand.h"
#include "model/Clipboard.h"
#include "model/ControlValueCommands.h"
#include "model/PasteCommand.h"
#include "model/PlacedControl.h"
#include "model/Selection.h"
#include "model/TrivexQXTemplate.h"
#include "support/FakeModelHost.h"
#include "support/WxStringPrinter.h"
#include "TemplateSnapshot.h"

namespace
{
// Indexes of this edition: 0-2 pots, 8 an encoder, 24-26 buttons, 86 an imported state.
const int kPot = 0;
const int kEncoder = 8;
const int kButton = 24;
const int kImported = 86;

// The snapshots passed in lie within 10..120, so a pot keeps its value when clamped and a changed
// snapshot points to a change of kind.
void MakeCC(CBaseControlState& state, const wxString& name, int number, int snapshot)
{
    state.SetName(name);
    state.SetControlType(eMIDICC, false);
    state.SetMIDIControlLSBNum(static_cast<unsigned char>(number));
    state.SetOffValue(10, false);
    state.SetOnValue(120, false);
    state.SetSnapshotValue(snapshot);
    // The remainder plus one keeps the channel within 1..16 and differs between the controls: 74 %
    // 16 + 1 is 11, and 71 % 16 + 1 is 8.
    state.SetMIDIChannelOrMMCDeviceNum(number % 16 + 1);
}
} // namespace

class ClipboardCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearClipboard();
        GetFakeHost().ClearFrameCalls();
        // Pots 0-2 and button 24 hold settings; button 25 and pot 3 are free.
        MakeCC(State(0), "Cutoff", 74, 64);
        MakeCC(State(1), "Reso", 71, 100);
        MakeCC(State(2), "Attack", 73, 30);
        MakeCC(State(kButton), "Hold", 64, 10);
        State(kButton).SetAction(eActionToggle);
        templ.ValidateControls();
        // Drops the messages recorded while the template was being set up.
        GetFakeHost().ClearMessages();
    }
    void TearDown() override { ClearClipboard(); }

    CBaseControlState& State(int index) { return *templ.GetControlState(index); }
    // The template's controls, in this order.
    CSelection Controls(std::initializer_list<int> indexes)
    {
        CSelection selection;
        for (int index : indexes)
        {
            // The order of the indexes is kept, and it matters: the first source goes to the first
            // target, the second to the second.
            CPlacedControl control(index);
            control.SetState(templ.GetControlState(index));
            selection.Add(&control);
        }
        return selection;
    }
    bool Called(const std::string& call) const { return GetFakeHost().CountFrameCalls(call) > 0; }

    // Submits the command and checks that Undo and Redo bring back the template as it was before and
    // after it, field by field and in the encoded message.
    void SubmitAndCheckUndoRedo(std::unique_ptr<ICommand> command)
    {
        // Ends with the command redone, so callers can check its result straight away, and a
        // further Undo in the test takes back this same command.
        const TemplateSnapshot before = TakeSnapshot(templ);
        templ.SubmitCommand(std::move(command));
        const TemplateSnapshot after = TakeSnapshot(templ);
        templ.Undo();
        EXPECT_TRUE(SameTemplate(before, TakeSnapshot(templ)));
        templ.Redo();
        EXPECT_TRUE(SameTemplate(after, TakeSnapshot(templ)));
    }

    CTrivexQXTemplate templ;
};

TEST_F(ClipboardCommands, NamesAsTheUndoMenuShowsThem)
{
    // Paste commands take their sources from the clipboard, so it must be filled before the table
    // is built. Two copied controls let one target give the singular name and two targets the
    // plural.
    CopyToClipboard(Controls({0, 1}));
    const CBaseControlState imported;
    CPlacedControl pot(kPot, &State(kPot));
    struct Case
    {
        std::unique_ptr<ICommand> command;
        const char* name;
    };
    Case cases[] = {
        {CreateDeleteCommand(Controls({0})), "Delete Control"},
        {CreateDeleteCommand(Controls({0, 1})), "Delete Controls"},
        {CreateCutCommand(Controls({2})), "Cut Control"},
        {CreateCutCommand(Controls({1, 2})), "Cut Controls"},
        {CreatePasteCommand(Controls({3})), "Paste Control"},
        {CreatePasteCommand(Controls({3, 4})), "Paste Controls"},
        {CreateSwapCommand(Controls({0, 1}), Controls({2, 3})), "Swap controls"},
        {CreateMoveCommand(Controls({0}), Controls({3})), "Move control"},
        {CreateAssignImportedControlCommand(&pot, imported), "Assign Imported Control"},
        {std::make_unique<CPasteCommand>(&pot, imported), "Paste Control"},
        {std::make_unique<CClearCommand>(&pot), "Delete Control"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.command->GetName(), c.name);
}

TEST_F(ClipboardCommands, PasteGivesTheCopiedStateAndIsUndone)
{
    CopyToClipboard(Controls({0}));
    // Renaming the source after the copy shows that the clipboard holds a state of its own: the
    // paste still brings "Cutoff".
    State(0).SetName("Changed later");

    SubmitAndCheckUndoRedo(CreatePasteCommand(Controls({3})));
    EXPECT_EQ(State(3).GetName(), "Cutoff");
    EXPECT_EQ(State(3).GetMIDIControlLSBNum(), 74);
    EXPECT_EQ(State(3).GetSnapshotValue(), 64);

    // After an Undo the target is deselected, after a Redo selected; the window is hidden each time.
    GetFakeHost().ClearFrameCalls();
    templ.Undo();
    // The recorded call holds the control index followed by 1 for selected or 0 for deselected.
    EXPECT_TRUE(Called("SelectControl 3 0"));
    EXPECT_TRUE(Called("HideControlSettings"));
    GetFakeHost().ClearFrameCalls();
    templ.Redo();
    EXPECT_TRUE(Called("SelectControl 3 1"));
    EXPECT_TRUE(Called("HideControlSettings"));
}

TEST_F(ClipboardCommands, PastedStateTakesTheTargetsKind)
{
    CopyToClipboard(Controls({1})); // a pot: snapshot 100 in 10..120
    SubmitAndCheckUndoRedo(CreatePasteCommand(Controls({25})));
    EXPECT_FALSE(State(25).IsContinuous());
    // The pot's 100 would fit into 10..120, but button 25 stays non-continuous, and a normal
    // button is clamped to its off value, here 10.
    EXPECT_EQ(State(25).GetSnapshotValue(), 10); // a normal button sends its off value

    CopyToClipboard(Controls({kButton}));
    SubmitAndCheckUndoRedo(CreatePasteCommand(Controls({3})));
    EXPECT_TRUE(State(3).IsContinuous());
    EXPECT_EQ(State(3).GetName(), "Hold");
}

TEST_F(ClipboardCommands, PasteStopsWhereTheShorterListEnds)
{
    CopyToClipboard(Controls({0, 1}));
    std::unique_ptr<CMetaCommand> paste = CreatePasteCommand(Controls({3}));
    // The name is read now because the command is moved away on the next line. It is singular,
    // since one target leaves one pair although two controls were copied.
    EXPECT_EQ(paste->GetName(), "Paste Control");
    SubmitAndCheckUndoRedo(std::move(paste));
    EXPECT_EQ(State(3).GetName(), "Cutoff");
    EXPECT_EQ(State(4).GetType(), eMIDIDisabled);

    // Here the targets outnumber the sources: 5 and 6 receive the two copied states, and 7 stays
    // untouched.
    SubmitAndCheckUndoRedo(CreatePasteCommandFrom(Controls({5, 6, 7}), GetClipboardControls()));
    EXPECT_EQ(State(6).GetName(), "Reso");
    EXPECT_EQ(State(7).GetType(), eMIDIDisabled);
}

TEST_F(ClipboardCommands, DeleteBlanksTheControlsAndKeepsTheirKind)
{
    SubmitAndCheckUndoRedo(CreateDeleteCommand(Controls({0, kButton})));
    EXPECT_EQ(State(0).GetType(), eMIDIDisabled);
    EXPECT_EQ(State(0).GetName(), "");
    EXPECT_EQ(State(kButton).GetType(), eMIDIDisabled);

    // The deleted pot still clamps like a pot.
    EXPECT_TRUE(State(0).IsContinuous());
    CPlacedControl pot(kPot, &State(kPot));
    templ.SubmitCommand(std::make_unique<CSetSnapshotValueCommand>(&pot, 64));
    templ.SubmitCommand(std::make_unique<CSetOnValueCommand>(&pot, 100));
    EXPECT_EQ(State(kPot).GetSnapshotValue(), 64);

    // The cleared controls are deselected after a Do, selected again after an Undo.
    templ.Undo();
    templ.Undo();
    GetFakeHost().ClearFrameCalls();
    // The two Undos before this one took back the value commands; this third one reaches the
    // delete.
    templ.Undo();
    EXPECT_TRUE(Called("SelectControl 0 1"));
    EXPECT_TRUE(Called("SelectControl 24 1"));
    EXPECT_TRUE(Called("HideControlSettings"));
    GetFakeHost().ClearFrameCalls();
    templ.Redo();
    EXPECT_TRUE(Called("SelectControl 0 0"));
}

TEST_F(ClipboardCommands, CutCopiesAndUndoKeepsTheClipboard)
{
    SubmitAndCheckUndoRedo(CreateCutCommand(Controls({0, 1})));
    EXPECT_EQ(State(0).GetType(), eMIDIDisabled);
    EXPECT_TRUE(State(0).IsContinuous());
    templ.Undo();
    EXPECT_EQ(State(0).GetName(), "Cutoff");

    // The Undo restored the template but left the clipboard filled, so the cut controls can still
    // be pasted. The size is asserted first because the next lines index into the list.
    ASSERT_EQ(GetClipboardControls().size(), 2u);
    EXPECT_EQ(GetClipboardControls()[0]->GetIndex(), 0);
    EXPECT_EQ(GetClipboardControls()[1]->GetState()->GetName(), "Reso");
    SubmitAndCheckUndoRedo(CreatePasteCommand(Controls({3, 4})));
    EXPECT_EQ(State(3).GetName(), "Cutoff");
    EXPECT_EQ(State(4).GetName(), "Reso");
}

TEST_F(ClipboardCommands, SwapBetweenAPotAndAButton)
{
    // Both descriptions are taken before the swap, which overwrites the two states.
    const std::string potBefore = DescribeState(State(1));
    const std::string buttonBefore = DescribeState(State(kButton));
    SubmitAndCheckUndoRedo(CreateSwapCommand(Controls({1}), Controls({kButton})));
    EXPECT_EQ(State(1).GetName(), "Hold");
    EXPECT_TRUE(State(1).IsContinuous());
    // The action travels with the settings, while the continuous flag stays with the control.
    EXPECT_EQ(State(1).GetAction(), eActionToggle);
    EXPECT_EQ(State(kButton).GetName(), "Reso");
    EXPECT_FALSE(State(kButton).IsContinuous());
    EXPECT_EQ(State(kButton).GetSnapshotValue(), 10); // clamped as a normal button

    // Undo has to bring back saved states and cannot just swap again: the clamp turned the pot's
    // 100 into 10 on the button, and a second swap would return that 10.
    templ.Undo();
    EXPECT_EQ(DescribeState(State(1)), potBefore);
    EXPECT_EQ(DescribeState(State(kButton)), buttonBefore);
}

TEST_F(ClipboardCommands, MoveOntoAFreeControlOfAnotherKind)
{
    SubmitAndCheckUndoRedo(CreateMoveCommand(Controls({0}), Controls({25})));
    EXPECT_EQ(State(25).GetName(), "Cutoff");
    EXPECT_FALSE(State(25).IsContinuous());
    EXPECT_EQ(State(0).GetType(), eMIDIDisabled);
    EXPECT_TRUE(State(0).IsContinuous());
}

// Control 1 is both a target and a source. Written one after the other, "Cutoff" would replace
// "Reso" before it reached control 2, and blanking the sources last would wipe the new control 1.
TEST_F(ClipboardCommands, MoveOntoItselfInPartLosesNothing)
{
    SubmitAndCheckUndoRedo(CreateMoveCommand(Controls({0, 1}), Controls({1, 2})));
    EXPECT_EQ(State(0).GetType(), eMIDIDisabled);
    EXPECT_EQ(State(1).GetName(), "Cutoff");
    EXPECT_EQ(State(2).GetName(), "Reso");
}

TEST_F(ClipboardCommands, AssignImportedControl)
{
    CBaseControlState imported;
    MakeCC(imported, "Imported", 20, 50);
    CPlacedControl target(3, &State(3));
    SubmitAndCheckUndoRedo(CreateAssignImportedControlCommand(&target, imported));
    EXPECT_EQ(State(3).GetName(), "Imported");
    EXPECT_EQ(templ.GetUndoName(), "Assign Imported Control");
}

TEST_F(ClipboardCommands, CanPasteClipboardOnto)
{
    CBaseControlState importedState;
    CPlacedControl imported(kImported, &importedState);
    // Holds two controls, as many as the clipboard below, so the refusal comes from the imported
    // control and not from the count.
    CSelection withImported = Controls({3});
    withImported.Add(&imported);

    // The check is stricter than the paste command: it wants equal counts, whereas the command
    // itself stops at the end of the shorter list.
    CopyToClipboard(Controls({0, 1}));
    EXPECT_FALSE(CanPasteClipboardOnto(CSelection()));
    EXPECT_FALSE(CanPasteClipboardOnto(Controls({3})));
    EXPECT_FALSE(CanPasteClipboardOnto(Controls({3, 4, 5})));
    EXPECT_FALSE(CanPasteClipboardOnto(withImported));
    EXPECT_TRUE(CanPasteClipboardOnto(Controls({3, 4})));
    EXPECT_TRUE(CanPasteClipboardOnto(Controls({25, 26})));

    // A 14-bit state goes onto an encoder only.
    State(kEncoder).SetControlType(eMIDINRPN, false);
    State(kEncoder).SetDisplayFormat(eDisplay14Bit);
    CopyToClipboard(Controls({kEncoder}));
    EXPECT_TRUE(CanPasteClipboardOnto(Controls({9})));
    EXPECT_FALSE(CanPasteClipboardOnto(Controls({3})));

    ClearClipboard();
    EXPECT_TRUE(GetClipboardControls().empty());
    EXPECT_FALSE(CanPasteClipboardOnto(Controls({3})));
}

/*
 * Checks a template's undo history through commands that write into a list of slots and can log
 * each call made on them. The slots show which commands are in force, the log shows the order of
 * Do, Undo and Refresh, and a counter shows when commands are deleted. Frame calls recorded by the
 * fake host show what the user interface is told after each step. The later tests follow the saved
 * flag as the history moves away from the saved position, returns to it or loses it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/MetaCommand.h"
#include "support/FakeModelHost.h"
#include "support/WxStringPrinter.h"
#include "support/TestTemplate.h"

namespace
{
// Sets one slot of a value list and logs what the history asks of it.
class SlotCommand : public ICommand
{
public:
    // Log and destroyed may be null, which turns off logging and counting. The command keeps
    // references and pointers to the test's objects, not copies.
    SlotCommand(std::vector<int>& slots, std::size_t slot, int value, std::vector<std::string>* log = nullptr,
                bool refreshAnswer = true, int* destroyed = nullptr)
        : m_slots(slots), m_slot(slot), m_value(value), m_log(log), m_refreshAnswer(refreshAnswer),
          m_destroyed(destroyed)
    {
    }
    ~SlotCommand() override
    {
        if (m_destroyed)
            ++*m_destroyed;
    }
    void Do() override
    {
        // Taken on each Do and not in the constructor, because earlier commands may change the
        // slot first. After values 1 and 2 are submitted, the second command holds 1 and its Undo
        // brings 1 back.
        m_previous = m_slots[m_slot];
        m_slots[m_slot] = m_value;
        Log("do");
    }
    void Undo() override
    {
        m_slots[m_slot] = m_previous;
        Log("undo");
    }
    bool Refresh(bool undone) override
    {
        // The logged word tells whether the history asked after an undo or after a command was
        // done.
        Log(undone ? "refreshUndone" : "refreshDone");
        return m_refreshAnswer;
    }
    wxString GetName() const override { return wxString::Format("Set %d", m_value); }

private:
    void Log(const std::string& what)
    {
        if (m_log)
            m_log->push_back(what + std::to_string(m_value));
    }

    std::vector<int>& m_slots;
    std::size_t m_slot;
    int m_value;
    int m_previous = 0;
    std::vector<std::string>* m_log;
    bool m_refreshAnswer;
    int* m_destroyed;
};

class EditorTemplateHistory : public ::testing::Test
{
protected:
    void SetUp() override { GetFakeHost().ClearFrameCalls(); }

    // Every command writes slot 0, so slots[0] tells which one is in force.
    void Submit(int value, bool refreshAnswer = true)
    {
        templ.SubmitCommand(std::make_unique<SlotCommand>(slots, 0, value, &log, refreshAnswer, &destroyed));
    }

    CTestTemplate templ;
    std::vector<int> slots = std::vector<int>(3, 0);
    std::vector<std::string> log;
    int destroyed = 0;
};

// Calls are compared in order. to_string turns the flags into 1 or 0, so true and false give
// "UpdateEditMenu 1 0".
const std::vector<std::string> kFrameRefresh(bool canUndo, bool canRedo)
{
    return {"UpdateEditMenu " + std::to_string(canUndo) + " " + std::to_string(canRedo), "UpdateTitle",
            "UpdateTemplateMenu", "InvalidateFrame"};
}
} // namespace

TEST_F(EditorTemplateHistory, UndoesAndRedoesACompoundCommandWithItsName)
{
    // The compound command is one history entry: a single Undo takes back both slots and a single
    // Redo sets both again.
    auto both = std::make_unique<CMetaCommand>("Set Both");
    both->Add(std::make_unique<SlotCommand>(slots, 0, 5));
    both->Add(std::make_unique<SlotCommand>(slots, 1, 6));
    EXPECT_EQ(templ.GetUndoName(), "No command");
    EXPECT_EQ(templ.GetRedoName(), "No command");

    templ.SubmitCommand(std::move(both));
    EXPECT_EQ(slots, (std::vector<int>{5, 6, 0}));
    EXPECT_EQ(templ.GetUndoName(), "Set Both");
    EXPECT_EQ(templ.GetRedoName(), "No command");

    templ.Undo();
    EXPECT_EQ(slots, (std::vector<int>{0, 0, 0}));
    // An index of -1 means that no command is applied, though the undone one remains in the
    // history for Redo.
    EXPECT_EQ(templ.GetHistoryIndex(), -1);
    EXPECT_FALSE(templ.CanUndo());
    EXPECT_TRUE(templ.CanRedo());
    EXPECT_EQ(templ.GetUndoName(), "No command");
    EXPECT_EQ(templ.GetRedoName(), "Set Both");

    templ.Redo();
    EXPECT_EQ(slots, (std::vector<int>{5, 6, 0}));
    EXPECT_EQ(templ.GetUndoName(), "Set Both");
    EXPECT_FALSE(templ.CanRedo());
}

TEST_F(EditorTemplateHistory, NamesTheCommandsAroundTheCurrentOne)
{
    Submit(1);
    Submit(2);
    Submit(3);
    // The undo name is that of the command at the current position, the redo name that of the one
    // after it.
    templ.Undo();
    EXPECT_EQ(templ.GetUndoName(), "Set 2");
    EXPECT_EQ(templ.GetRedoName(), "Set 3");
    templ.Undo();
    EXPECT_EQ(templ.GetUndoName(), "Set 1");
    EXPECT_EQ(templ.GetRedoName(), "Set 2");
}

TEST_F(EditorTemplateHistory, ANewCommandDropsTheRedoTailAndIsAskedToRefresh)
{
    Submit(1);
    Submit(2);
    EXPECT_EQ(log, (std::vector<std::string>{"do1", "do2"})) << "no tail dropped: Refresh is not asked";

    templ.Undo();
    log.clear();
    // After the undo, command 1 is current and 2 is the redo tail. Submitting 3 deletes 2 and
    // takes its place, so the size stays 2 and the index returns to 1.
    Submit(3);
    EXPECT_EQ(destroyed, 1) << "the dropped command is deleted";
    EXPECT_EQ(templ.GetHistorySize(), 2u);
    EXPECT_EQ(templ.GetHistoryIndex(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"do3", "refreshDone3"}));
    EXPECT_EQ(slots[0], 3);
    // Command 3 recorded 1 as the previous value, because the undo of 2 had already restored it.
    templ.Undo();
    EXPECT_EQ(slots[0], 1);
    EXPECT_EQ(templ.GetUndoName(), "Set 1");
}

TEST_F(EditorTemplateHistory, HidesTheSettingsWindowOnlyWhenARefreshAsksForIt)
{
    Submit(1, false);
    Submit(2, false);
    EXPECT_EQ(GetFakeHost().CountFrameCalls("HideControlSettings"), 0) << "Refresh is not asked without a tail";

    templ.Undo();
    EXPECT_EQ(GetFakeHost().CountFrameCalls("HideControlSettings"), 1);
    templ.Redo();
    EXPECT_EQ(GetFakeHost().CountFrameCalls("HideControlSettings"), 2);
    templ.Undo();
    Submit(3, false);
    // The count adds up over the whole test: one each for the first undo, the redo, the second
    // undo and the submit that drops a tail.
    EXPECT_EQ(GetFakeHost().CountFrameCalls("HideControlSettings"), 4);

}

TEST_F(EditorTemplateHistory, RefreshesThatAnswerTrueKeepTheSettingsWindow)
{
    Submit(1);
    Submit(2);
    templ.Undo();
    templ.Redo();
    templ.Undo();
    Submit(3);
    // Refresh comes after the Do or Undo it belongs to, so a command is asked once its change is
    // in place. The first two submits drop no tail and log no refresh.
    EXPECT_EQ(log, (std::vector<std::string>{"do1", "do2", "undo2", "refreshUndone2", "do2", "refreshDone2",
                                             "undo2", "refreshUndone2", "do3", "refreshDone3"}));
    EXPECT_EQ(GetFakeHost().CountFrameCalls("HideControlSettings"), 0);
}

TEST_F(EditorTemplateHistory, RefreshesTheFrameAfterEveryChangeAndFocusesItAfterUndoAndRedo)
{
    Submit(1);
    // Submitting refreshes the frame but does not move the focus to it, unlike undo and redo
    // below.
    EXPECT_EQ(GetFakeHost().GetFrameCalls(), kFrameRefresh(true, false));

    GetFakeHost().ClearFrameCalls();
    templ.Undo();
    std::vector<std::string> expected = kFrameRefresh(false, true);
    expected.push_back("FocusMainFrame");
    EXPECT_EQ(GetFakeHost().GetFrameCalls(), expected);

    GetFakeHost().ClearFrameCalls();
    templ.Redo();
    expected = kFrameRefresh(true, false);
    expected.push_back("FocusMainFrame");
    EXPECT_EQ(GetFakeHost().GetFrameCalls(), expected);

    GetFakeHost().ClearFrameCalls();
    // This Redo finds nothing to redo, the first Undo works and the second finds nothing, so only
    // one of the three calls focuses the frame.
    templ.Redo();
    templ.Undo();
    templ.Undo();
    EXPECT_EQ(GetFakeHost().CountFrameCalls("FocusMainFrame"), 1) << "nothing to redo, nothing more to undo";
    EXPECT_EQ(slots[0], 0);
}

TEST_F(EditorTemplateHistory, SavedAcrossSaveUndoAndRedo)
{
    EXPECT_TRUE(templ.IsSaved()) << "a new template starts saved";
    templ.MarkSaved(true);
    Submit(1);
    EXPECT_FALSE(templ.IsSaved());
    templ.Undo();
    EXPECT_TRUE(templ.IsSaved());
    templ.Redo();
    EXPECT_FALSE(templ.IsSaved());
    templ.MarkSaved(true);
    EXPECT_TRUE(templ.IsSaved());

    // Marking unsaved forgets the saved position altogether, so neither undo nor redo can reach a
    // state that counts as saved.
    templ.MarkSaved(false);
    templ.Undo();
    EXPECT_FALSE(templ.IsSaved());
    templ.Redo();
    EXPECT_FALSE(templ.IsSaved());
}

TEST_F(EditorTemplateHistory, UnsavedWhenTheDroppedTailHeldTheSavedState)
{
    Submit(1);
    Submit(2);
    templ.MarkSaved(true); // the file holds 1 + 2
    templ.Undo();
    // The saved position was 1, and command 3 now sits at 1 as well. Comparing positions alone
    // would wrongly report saved, so dropping the tail must also discard the saved position.
    Submit(3); // memory holds 1 + 3 at the position where the file's state was
    EXPECT_FALSE(templ.IsSaved());
    templ.Undo();
    EXPECT_FALSE(templ.IsSaved());
    templ.Redo();
    EXPECT_FALSE(templ.IsSaved());
    templ.MarkSaved(true);
    EXPECT_TRUE(templ.IsSaved());
}

TEST_F(EditorTemplateHistory, ATailAfterTheSavedStateLeavesTheWayBackToIt)
{
    Submit(1);
    templ.MarkSaved(true); // the file holds 1
    Submit(2);
    templ.Undo();
    // The saved position is 0 and only the command at 1 is dropped, so undoing 3 leads back to
    // what the file holds.
    Submit(3);
    EXPECT_FALSE(templ.IsSaved());
    templ.Undo();
    EXPECT_TRUE(templ.IsSaved()) << "back at the saved state";
}

TEST_F(EditorTemplateHistory, ClearingDeletesTheCommandsAndEmptiesTheHistory)
{
    Submit(1);
    Submit(2);
    templ.MarkSaved(true);
    templ.ClearHistory();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(templ.GetHistorySize(), 0u);
    EXPECT_FALSE(templ.CanUndo());
    EXPECT_FALSE(templ.CanRedo());
    // The saved position stays at 1 while the emptied history stands at -1, so the two no longer
    // match.
    EXPECT_FALSE(templ.IsSaved()) << "the saved position is kept and no longer reached";

    {
        // The inner scope ends the template's life before the check, and its destructor deletes
        // the one command still in its history: 2 + 1 = 3.
        CTestTemplate closed;
        closed.SubmitCommand(std::make_unique<SlotCommand>(slots, 1, 9, nullptr, true, &destroyed));
    }
    EXPECT_EQ(destroyed, 3) << "a template deletes its history with itself";
}

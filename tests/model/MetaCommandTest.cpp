/*
 * Runs composite commands against small recording commands and checks the order in which children
 * are done, undone and refreshed. One helper writes each call into a log, so order can be compared
 * as a list; the other changes a slot in a vector, so a wrong undo order shows in the data.
 * Ownership is checked by counting destructor calls. The last part checks that a command creator
 * builds a separate command from a control and a value on each call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/CommandCreator.h"
#include "model/MetaCommand.h"
#include "support/WxStringPrinter.h"

namespace
{
// Writes what it is asked to do into a shared log, as "<operation><id>".
class LoggingCommand : public ICommand
{
public:
    // The log is held by reference and the counter by pointer, so both must outlive the command.
    // Tests therefore declare them before the commands. A null counter means destruction is not
    // counted.
    LoggingCommand(std::vector<std::string>& log, int id, bool refreshAnswer = true,
                   int* destroyed = nullptr)
        : m_log(log), m_id(std::to_string(id)), m_refreshAnswer(refreshAnswer),
          m_destroyed(destroyed)
    {
    }
    ~LoggingCommand() override
    {
        if (m_destroyed)
            ++*m_destroyed;
    }
    void Do() override { m_log.push_back("do" + m_id); }
    void Undo() override { m_log.push_back("undo" + m_id); }
    bool Refresh(bool undone) override
    {
        // The direction goes into the log, while the answer is the same fixed one either way.
        m_log.push_back((undone ? "refreshUndone" : "refreshDone") + m_id);
        return m_refreshAnswer;
    }
    wxString GetName() const override { return "Log " + m_id; }

private:
    std::vector<std::string>& m_log;
    std::string m_id;
    bool m_refreshAnswer;
    int* m_destroyed;
};

// Sets one slot of a value list, remembering the value it replaced.
class SetSlotCommand : public ICommand
{
public:
    SetSlotCommand(std::vector<int>& slots, size_t slot, int value)
        : m_slots(slots), m_slot(slot), m_value(value)
    {
    }
    void Do() override
    {
        // The old value is taken on each Do, not in the constructor, because an earlier child may
        // have changed the same slot by then. Undo is meaningful only after a Do; before it,
        // m_previous is just 0.
        m_previous = m_slots[m_slot];
        m_slots[m_slot] = m_value;
    }
    void Undo() override { m_slots[m_slot] = m_previous; }
    bool Refresh(bool) override { return true; }
    wxString GetName() const override { return "Set Slot"; }

private:
    std::vector<int>& m_slots;
    size_t m_slot;
    int m_value;
    int m_previous = 0;
};

using Log = std::vector<std::string>;
} // namespace

TEST(MetaCommand, EmptyDoesNothingAndNeedsNoRefresh)
{
    CMetaCommand command("Paste");
    command.Do();
    command.Undo();
    EXPECT_TRUE(command.Refresh(true));
    EXPECT_TRUE(command.Refresh(false));
    EXPECT_EQ(command.GetName(), "Paste");
}

TEST(MetaCommand, ChildrenRunForwardAndUndoBackward)
{
    Log log;
    CMetaCommand command("Three");
    for (int id = 1; id <= 3; ++id)
        command.Add(std::make_unique<LoggingCommand>(log, id));

    command.Do();
    EXPECT_EQ(log, (Log{"do1", "do2", "do3"}));
    log.clear();
    command.Undo();
    EXPECT_EQ(log, (Log{"undo3", "undo2", "undo1"}));
    log.clear();

    // The child that ran last is asked first.
    EXPECT_TRUE(command.Refresh(true));
    // After an undo the children ran 3, 2, 1, so child 1 ran last and is asked first. After a do,
    // child 3 ran last and the order turns round.
    EXPECT_EQ(log, (Log{"refreshUndone1", "refreshUndone2", "refreshUndone3"}));
    log.clear();
    EXPECT_TRUE(command.Refresh(false));
    EXPECT_EQ(log, (Log{"refreshDone3", "refreshDone2", "refreshDone1"}));
}

TEST(MetaCommand, RefreshIsFalseWhenAnyChildSaysSoAndAsksEveryChild)
{
    for (int refusing = 1; refusing <= 3; ++refusing)
    {
        Log log;
        CMetaCommand command("Three");
        for (int id = 1; id <= 3; ++id)
            command.Add(std::make_unique<LoggingCommand>(log, id, id != refusing));
        EXPECT_FALSE(command.Refresh(true)) << refusing;
        EXPECT_FALSE(command.Refresh(false)) << refusing;
        // Two refreshes of three children make six entries. Stopping at the first refusal would
        // give fewer: with child 1 refusing, Refresh(true) would log one entry instead of three.
        EXPECT_EQ(log.size(), 6u) << refusing;
    }
}

TEST(MetaCommand, UndoAndRedoRestoreEveryStep)
{
    std::vector<int> slots = {10, 20, 30};
    CMetaCommand command("Set Slots");
    command.Add(std::make_unique<SetSlotCommand>(slots, 0, 1));
    command.Add(std::make_unique<SetSlotCommand>(slots, 2, 3));
    command.Add(std::make_unique<SetSlotCommand>(slots, 0, 7)); // the same slot again

    command.Do();
    // The third child stored 1 as its previous value and the first stored 10. Undoing forward
    // would put back 10 and then 1, leaving slot 0 wrong; backward gives 1 and then 10.
    EXPECT_EQ(slots, (std::vector<int>{7, 20, 3}));
    command.Undo(); // in reverse, so slot 0 goes back past the value 1 to 10
    EXPECT_EQ(slots, (std::vector<int>{10, 20, 30}));
    command.Do(); // redo
    EXPECT_EQ(slots, (std::vector<int>{7, 20, 3}));
    command.Undo();
    EXPECT_EQ(slots, (std::vector<int>{10, 20, 30}));
}

TEST(MetaCommand, OwnsItsChildrenAndNestsInAnother)
{
    Log log;
    int destroyed = 0;
    {
        // The inner scope ends the life of the outer command before the final count. The inner
        // command is moved into it, so destroying the outer one must destroy child 1 directly and
        // children 2 and 3 through the nested command.
        auto inner = std::make_unique<CMetaCommand>("Inner");
        inner->Add(std::make_unique<LoggingCommand>(log, 2, true, &destroyed));
        inner->Add(std::make_unique<LoggingCommand>(log, 3, true, &destroyed));
        CMetaCommand outer("Outer");
        outer.Add(std::make_unique<LoggingCommand>(log, 1, true, &destroyed));
        outer.Add(std::move(inner));
        // A null child must not disturb the run: Do and Undo below still log just the three real
        // children, in order.
        outer.Add(nullptr); // nothing to own
        outer.Do();
        outer.Undo();
        EXPECT_EQ(log, (Log{"do1", "do2", "do3", "undo3", "undo2", "undo1"}));
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 3);
}

namespace
{
// Stands for a control-edit command: built from a control and a value.
class ValueCommand : public ICommand
{
public:
    ValueCommand(CPlacedControl* control, int value) : m_control(control), m_value(value) {}
    void Do() override {}
    void Undo() override {}
    bool Refresh(bool) override { return true; }
    // The name carries the value, so a test can read it back through the ICommand interface.
    wxString GetName() const override { return wxString::Format("Value %d", m_value); }
    CPlacedControl* GetControl() const { return m_control; }

private:
    CPlacedControl* m_control;
    int m_value;
};

CommandCreator<ValueCommand> s_valueCreator; // creators are static, as in the property panels
} // namespace

TEST(CommandCreator, MakesANewCommandFromControlAndValue)
{
    ICommandCreator& creator = s_valueCreator;
    std::unique_ptr<ICommand> first = creator.Create(nullptr, 42);
    std::unique_ptr<ICommand> second = creator.Create(nullptr, -1);
    // This must hold before the static_cast at the end, which does no check of its own. The null
    // control is only stored and handed back, never dereferenced.
    ASSERT_NE(dynamic_cast<ValueCommand*>(first.get()), nullptr);
    EXPECT_EQ(first->GetName(), "Value 42");
    EXPECT_EQ(second->GetName(), "Value -1");
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(static_cast<ValueCommand*>(first.get())->GetControl(), nullptr);
}

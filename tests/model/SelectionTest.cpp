// Selections of placed controls.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/BaseControlState.h"
#include "model/PlacedControl.h"
#include "model/Selection.h"
#include "model/TrivexQXTemplate.h"
#include "support/FakeModelHost.h"

namespace
{
// A placed control that counts its living copies.
class CCountedControl : public CPlacedControl
{
public:
    // Goes up in the constructor and down in the destructor, so it also counts the clones a
    // selection holds. It is static and outlives a test, so a test that reads it sets it to 0
    // first.
    static int s_alive;
    CCountedControl(int index, CBaseControlState* state) : CPlacedControl(index, state) { ++s_alive; }
    ~CCountedControl() override { --s_alive; }
    // Without this override a selection would hold clones of the base type, which the counter does
    // not see. The clone gets the same state pointer, not a copy of the state.
    CPlacedControl* Clone() const override { return new CCountedControl(GetIndex(), const_cast<CCountedControl*>(this)->GetState()); }
};
int CCountedControl::s_alive = 0;

std::vector<int> Indexes(const CSelection& selection)
{
    std::vector<int> indexes;
    for (const CPlacedControl* control : selection)
        indexes.push_back(control->GetIndex());
    return indexes;
}

// Each control lives for one pass of the loop. That is enough because Add stores a clone, but the
// state is shared and must outlive the selection.
CSelection Of(std::initializer_list<int> indexes, CBaseControlState* state = nullptr)
{
    CSelection selection;
    for (int index : indexes)
    {
        const CPlacedControl control(index, state);
        selection.Add(&control);
    }
    return selection;
}
} // namespace

TEST(Selection, AddKeepsOneControlPerIndexInOrder)
{
    CBaseControlState a;
    CBaseControlState b;
    CSelection selection;
    const CPlacedControl first(5, &a);
    const CPlacedControl sameIndex(5, &b);
    const CPlacedControl other(2, &a);
    selection.Add(&first);
    // Index 5 is already taken, so this add changes nothing, although the state differs: the first
    // control keeps its place and its state.
    selection.Add(&sameIndex);
    selection.Add(&other);
    EXPECT_EQ(Indexes(selection), (std::vector<int>{5, 2}));
    EXPECT_NE(selection[0], &first); // a clone
    EXPECT_EQ(selection[0]->GetState(), &a);
    EXPECT_TRUE(selection.Contains(&first));
    // Contains compares the index and the state, so it is stricter than Add, which goes by the
    // index alone.
    EXPECT_FALSE(selection.Contains(&sameIndex));

    selection.Remove(&sameIndex); // same index, another state: not the same control
    EXPECT_EQ(selection.size(), 2u);
    selection.Remove(&first);
    EXPECT_EQ(Indexes(selection), (std::vector<int>{2}));
}

TEST(Selection, OwnsItsClones)
{
    CCountedControl::s_alive = 0;
    {
        const CCountedControl control(1, nullptr);
        CSelection selection;
        selection.Add(&control);
        {
            CSelection copy(selection);
            CSelection assigned;
            assigned = selection;
            CSelection& same = assigned; // assigned to itself, through a second name
            assigned = same;
            // The four are the local control and one clone each in selection, copy and assigned. A
            // shared clone would give fewer, a clone leaked by an assignment more.
            EXPECT_EQ(CCountedControl::s_alive, 4);
            EXPECT_NE(copy[0], selection[0]);
            EXPECT_NE(assigned[0], selection[0]);
        }
        // The inner scope has destroyed copy and assigned with their clones, which leaves the
        // control and the clone in selection.
        EXPECT_EQ(CCountedControl::s_alive, 2);
        selection.Clear();
        EXPECT_EQ(CCountedControl::s_alive, 1);
        // Added again so that the destructor of the selection, not Clear, has a clone to free at
        // the end of the scope.
        selection.Add(&control);
    }
    EXPECT_EQ(CCountedControl::s_alive, 0);
}

TEST(Selection, SameIndexesAndAssign)
{
    const CSelection abc = Of({1, 2, 3});
    CSelection cba = Of({3, 2, 1});
    EXPECT_TRUE(abc.HasSameIndexes(cba));
    EXPECT_FALSE(abc.DiffersFrom(cba));
    // A subset is tried from both sides, so a comparison that looks for the indexes in one
    // direction alone would fail here or on the next line.
    EXPECT_FALSE(Of({1, 2}).HasSameIndexes(abc));
    EXPECT_FALSE(abc.HasSameIndexes(Of({1, 2})));
    EXPECT_TRUE(abc.DiffersFrom(Of({1, 2, 4})));

    cba.Assign(abc); // same indexes: the order stays
    EXPECT_EQ(Indexes(cba), (std::vector<int>{3, 2, 1}));
    cba.Assign(Of({7, 8}));
    EXPECT_EQ(Indexes(cba), (std::vector<int>{7, 8}));
    // The result is 3 although 8 is already there and just 9 and 10 are added, so it must not be
    // read as the number of new controls.
    EXPECT_EQ(cba.AddAll(Of({8, 9, 10})), 3);
    EXPECT_EQ(Indexes(cba), (std::vector<int>{7, 8, 9, 10}));
}

TEST(Selection, OpenEditorOpensOnlyASingleControl)
{
    CBaseControlState state;
    CFakeModelHost& host = GetFakeHost();
    // The fake host is shared between tests, so calls recorded earlier have to go before any are
    // counted.
    host.ClearFrameCalls();
    EXPECT_EQ(CSelection().OpenEditor(), 0);
    CSelection three = Of({1, 2, 3}, &state);
    // An empty selection and an opened control both give 0, while several controls give 2. The
    // recorded frame calls tell whether something was opened.
    EXPECT_EQ(three.OpenEditor(), 2);
    EXPECT_TRUE(host.GetFrameCalls().empty());

    CSelection one = Of({4}, &state);
    EXPECT_EQ(one.OpenEditor(), 0);
    EXPECT_EQ(host.CountFrameCalls("SelectControl 4 1"), 1);
    EXPECT_EQ(host.GetFrameCalls().size(), 2u); // rebuilt for control 4, then selected
}

TEST(Selection, CanPasteOnto)
{
    CBaseControlState cc;
    cc.SetControlType(eMIDICC, false);
    CBaseControlState drum;
    drum.SetControlType(eMIDIDrumNote, false);
    CBaseControlState target;

    const CSelection copied = Of({0, 1}, &cc);
    // Two controls were copied, so targets of none and of one are refused before a target of two
    // is accepted.
    EXPECT_FALSE(copied.CanPasteOnto(CSelection()));
    EXPECT_FALSE(copied.CanPasteOnto(Of({2}, &target)));
    EXPECT_FALSE(copied.CanPasteOnto(Of({2, 86}, &target))); // an imported control
    EXPECT_TRUE(copied.CanPasteOnto(Of({2, 3}, &target)));

    const CSelection drums = Of({70}, &drum);
    EXPECT_TRUE(drums.CanPasteOnto(Of({71}, &target)));
    EXPECT_FALSE(drums.CanPasteOnto(Of({2}, &target))); // a pot cannot send a drum note
    EXPECT_FALSE(Of({0}, &cc).ContainsImportedControl());
    EXPECT_TRUE(Of({0, 90}, &cc).ContainsImportedControl());
}

TEST(Selection, BindToTemplate)
{
    CTrivexQXTemplate qx;
    CBaseControlState loose;
    const CSelection selection = Of({65, 3}, &loose);
    // The caller owns the new selection. It keeps the indexes and their order, 65 then 3, but each
    // control now points to the state the template holds for that index instead of the loose one.
    const std::unique_ptr<CSelection> bound(selection.BindToTemplate(&qx));
    EXPECT_EQ(Indexes(*bound), (std::vector<int>{65, 3}));
    EXPECT_EQ((*bound)[0]->GetState(), qx.GetControlState(65));
    EXPECT_EQ((*bound)[1]->GetState(), qx.GetControlState(3));
    EXPECT_TRUE((*bound)[0]->GetState()->IsContinuous());
}

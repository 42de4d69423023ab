#include <gtest/gtest.h>

#include "PanelSession.h"
#include "app/MainFrame.h"
#include "model/BaseControlState.h"
#include "model/Clipboard.h"
#include "model/EditorTemplate.h"
#include "model/PlacedControl.h"
#include "view/DevicePanel.h"

namespace
{
using Indexes = std::vector<int>;
} // namespace

TEST(PanelDrag, OntoADisabledControlMovesOntoATypedOneSwaps)
{
    PanelSession session;
    session.Assign(0, eMIDICC, "Cutoff", 74);
    session.Drag(session.CentreOf(0), session.CentreOf(1));
    EXPECT_EQ(session.Template().GetUndoName(), "Move control");
    EXPECT_EQ(session.State(1).GetName(), "Cutoff");
    EXPECT_EQ(session.State(0).GetType(), eMIDIDisabled);
    EXPECT_EQ(session.Selected(), Indexes{1});
    EXPECT_FALSE(session.Panel().IsDragging());

    session.Assign(2, eMIDICC, "Reso", 71);
    session.Drag(session.CentreOf(1), session.CentreOf(2));
    EXPECT_EQ(session.Template().GetUndoName(), "Swap controls");
    EXPECT_EQ(session.State(1).GetName(), "Reso");
    EXPECT_EQ(session.State(2).GetName(), "Cutoff");
    EXPECT_EQ(session.Selected(), Indexes{2});
}

TEST(PanelDrag, CommandAtTheReleaseCopiesThroughTheClipboard)
{
    PanelSession session;
    session.Assign(0, eMIDICC, "Cutoff", 74);
    session.Assign(3, eMIDICC, "Volume", 7);
    session.Drag(session.CentreOf(0), session.CentreOf(3), true);
    EXPECT_EQ(session.Template().GetUndoName(), "Paste Control");
    EXPECT_EQ(session.State(3).GetName(), "Cutoff");
    EXPECT_EQ(session.State(0).GetName(), "Cutoff") << "a copy leaves the source";
    ASSERT_EQ(GetClipboardControls().size(), 1u);
    EXPECT_EQ(GetClipboardControls()[0]->GetIndex(), 0);
}

TEST(PanelDrag, ADropOnItselfSubmitsNothing)
{
    PanelSession session;
    session.Assign(0, eMIDICC);
    session.Drag(session.CentreOf(0), session.CentreOf(0) + wxPoint(3, 3));
    EXPECT_FALSE(session.Template().CanUndo());
    EXPECT_EQ(session.Selected(), Indexes{0});
}

TEST(PanelDrag, ARefusedDropShowsNoTargetAndChangesNothing)
{
    PanelSession session;
    session.Assign(24, eMIDINoteOn, "Note", 60);
    session.Assign(0, eMIDICC, "Cutoff", 74);
    session.Press(session.CentreOf(24));
    session.Move(session.CentreOf(0));
    session.Move(session.CentreOf(0) + wxPoint(1, 0));
    EXPECT_TRUE(session.Panel().HasDragLeftSource());
    EXPECT_TRUE(session.Panel().GetPointerTarget().empty()) << "a note cannot go onto a pot";
    session.Release(session.CentreOf(0));
    EXPECT_FALSE(session.Template().CanUndo());
    EXPECT_EQ(session.State(0).GetName(), "Cutoff");
    EXPECT_FALSE(session.Panel().IsDragging());
}

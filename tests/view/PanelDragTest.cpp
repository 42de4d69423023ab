/*
 * Plays mouse gestures on a device panel through a new PanelSession for each scenario, then checks
 * the undo name, the control states, the selection and the panel's drag flags. Controls get a type
 * through Assign before the gesture, and what the drop target holds decides which command results.
 * Drag plays a whole gesture at once; Press, Move and Release are called separately where the
 * state in mid-gesture matters. A false CanUndo means that no command was submitted, which works
 * because Assign itself leaves nothing to undo.
 */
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

    // Builds on the first drag: Cutoff now sits on control 1, so this drag starts there. Control 2
    // has a type before the drop, so the two states change places and the selection follows Cutoff
    // to 2.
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
    // The last argument holds Command at the release. Control 3 already has a type, yet Volume is
    // overwritten, not swapped back to control 0.
    session.Drag(session.CentreOf(0), session.CentreOf(3), true);
    EXPECT_EQ(session.Template().GetUndoName(), "Paste Control");
    EXPECT_EQ(session.State(3).GetName(), "Cutoff");
    EXPECT_EQ(session.State(0).GetName(), "Cutoff") << "a copy leaves the source";
    ASSERT_EQ(GetClipboardControls().size(), 1u);
    // The clipboard entry keeps the index of the source, 0, not that of the target, 3.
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
    // Shows that the drag is really under way, so the empty target below means a refusal and not a
    // drag that never began.
    EXPECT_TRUE(session.Panel().HasDragLeftSource());
    EXPECT_TRUE(session.Panel().GetPointerTarget().empty()) << "a note cannot go onto a pot";
    session.Release(session.CentreOf(0));
    EXPECT_FALSE(session.Template().CanUndo());
    EXPECT_EQ(session.State(0).GetName(), "Cutoff");
    EXPECT_FALSE(session.Panel().IsDragging());
}

// Another template becoming current, or the current one closing, ends whatever the mouse was
// doing: the next release finds nothing under way, and nothing names a control that went.
TEST(PanelDrag, ATemplateChangeEndsEveryGesture)
{
    struct Case
    {
        const char* what;
        bool band;
        bool close;
    };
    const Case cases[] = {
        {"a drag, another template opens", false, false},
        {"a band, another template opens", true, false},
        {"a drag, the template closes", false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        PanelSession session;
        session.Assign(0, eMIDICC, "Cutoff", 74);
        const wxPoint start = c.band ? PanelSession::Background() : session.CentreOf(0);
        session.Move(start);
        session.Press(start);
        session.Move(session.CentreOf(1));
        // Without a live gesture and a hovered control here, the checks after the template change
        // would pass with nothing to clear.
        ASSERT_TRUE(c.band ? session.Panel().IsBandActive() : session.Panel().HasDragLeftSource());
        ASSERT_NE(session.Panel().GetHoveredIndex(), -1);
        session.Frame()->SetPanelToolTip("Pot 2");

        if (c.close)
        {
            session.Template().MarkSaved(true);
            session.Frame()->CloseCurrentTemplate();
            ASSERT_EQ(session.Frame()->GetCurrentTemplate(), nullptr);
        }
        else
            session.NewTemplate();
        // Checked before any release, so the template change alone must have ended the gesture.
        EXPECT_FALSE(session.Panel().IsDragging());
        EXPECT_FALSE(session.Panel().IsBandActive());
        EXPECT_TRUE(session.Panel().GetPointerTarget().empty());
        EXPECT_EQ(session.Panel().GetHoveredIndex(), -1);
        EXPECT_TRUE(session.Selected().empty());
        EXPECT_EQ(session.Frame()->GetStatusBar()->GetStatusText(0), "");
        EXPECT_EQ(session.Frame()->GetPanelWindow()->GetToolTipText(), "");
        if (c.close)
            continue;
        // The button is still down from the old template. A drag surviving from control 0 would
        // land on control 2 at this release and leave an undo entry.
        session.Assign(2, eMIDICC, "Reso", 71);
        session.Move(session.CentreOf(2));
        session.Release(session.CentreOf(2));
        EXPECT_FALSE(session.Template().CanUndo()) << "the release lands nothing in the new template";
        EXPECT_EQ(session.State(2).GetName(), "Reso");
    }
}

/*
 * Feeds mouse positions and button changes to the panel through PanelSession and checks selection,
 * dragging, the selection band and hover. A press decides what follows: on a control it arms a
 * drag, on the background it starts a band, and with the right button it does neither. Moves then
 * update the band or the hover, and the release ends the gesture. The move results tell whether
 * the panel needs painting again.
 */
#include <gtest/gtest.h>

#include "PanelSession.h"
#include <wx/statusbr.h>

#include "app/MainFrame.h"
#include "dialogs/EditControlDialog.h"
#include "model/BaseControlState.h"
#include "support/TestApp.h"
#include "view/DevicePanel.h"

namespace
{
using Indexes = std::vector<int>;
} // namespace

TEST(PanelMouse, APressSelectsTheControlAloneAndArmsADrag)
{
    PanelSession session;
    // Another control is selected first, so the press on 5 has something to replace.
    session.Click(session.CentreOf(3));
    session.Press(session.CentreOf(5));
    EXPECT_EQ(session.Selected(), Indexes{5});
    EXPECT_TRUE(session.Panel().IsDragging());
    EXPECT_FALSE(session.Panel().IsBandActive());
    session.Release(session.CentreOf(5));
    EXPECT_FALSE(session.Panel().IsDragging());
    EXPECT_EQ(session.Selected(), Indexes{5});
}

TEST(PanelMouse, APressOnTheBackgroundClearsAndTheBandSelectsWhatItTouches)
{
    PanelSession session;
    session.Click(session.CentreOf(3));
    // Shown beforehand so that the check below proves the background press hides it.
    session.Frame()->GetSettingsWindow()->Show(true);
    session.Press(wxPoint(10, 200));
    EXPECT_TRUE(session.Selected().empty());
    EXPECT_FALSE(session.Frame()->GetSettingsWindow()->IsShown());
    ASSERT_TRUE(session.Panel().IsBandActive());

    // From the left edge across Pot 1 and Pot 2 (x 18-57 and 72-111), not reaching Pot 3.
    EXPECT_TRUE(session.Move(wxPoint(80, 230)));
    EXPECT_EQ(session.Selected(), (Indexes{0, 1}));
    // The band runs from the press at (10, 200) to the pointer at (80, 230), which makes it 70
    // wide and 30 high.
    EXPECT_EQ(session.Panel().GetBandRect(), wxRect(10, 200, 70, 30));
    // Shrinking the band drops what it no longer touches.
    session.Move(wxPoint(40, 230));
    // The band now ends at x 40, short of Pot 2, which begins at x 72.
    EXPECT_EQ(session.Selected(), Indexes{0});
    session.Release(wxPoint(40, 230));
    EXPECT_FALSE(session.Panel().IsBandActive());
    EXPECT_EQ(session.Selected(), Indexes{0});
}

TEST(PanelMouse, CommandTogglesControlsButKeepsTheOnlySelectedOne)
{
    PanelSession session;
    session.Click(session.CentreOf(0));
    session.Click(session.CentreOf(1), true);
    session.Click(session.CentreOf(2), true);
    EXPECT_EQ(session.Selected(), (Indexes{0, 1, 2}));
    session.Click(session.CentreOf(1), true);
    EXPECT_EQ(session.Selected(), (Indexes{0, 2}));

    session.Click(session.CentreOf(2), true);
    ASSERT_EQ(session.Selected(), Indexes{0});
    // Control 0 is the only one left, so toggling it would empty the selection; it stays selected
    // and can still be dragged.
    session.Press(session.CentreOf(0), true);
    EXPECT_EQ(session.Selected(), Indexes{0});
    EXPECT_TRUE(session.Panel().IsDragging());
    session.Release(session.CentreOf(0), true);

    // A Command band toggles against the selection it started from.
    session.Press(wxPoint(10, 200), true);
    session.Move(wxPoint(80, 230));
    // The band began with {0} selected and touches 0 and 1: 0 is toggled off and 1 on. Move passes
    // no Command flag, so the one given at the press still counts.
    EXPECT_EQ(session.Selected(), Indexes{1});
    session.Release(wxPoint(80, 230), true);
}

TEST(PanelMouse, ARightPressSelectsTheControlUnderThePointerAndStartsNoBand)
{
    PanelSession session;
    session.Click(session.CentreOf(0));
    session.RightPress(session.CentreOf(4));
    EXPECT_EQ(session.Selected(), Indexes{4});
    EXPECT_FALSE(session.Panel().IsDragging());
    // On the background a right press clears the selection like a left one, but no band follows.
    session.RightPress(PanelSession::Background());
    EXPECT_TRUE(session.Selected().empty());
    EXPECT_FALSE(session.Panel().IsBandActive());
}

TEST(PanelMouse, ADoubleClickOpensTheControlsSettings)
{
    PanelSession session;
    session.Assign(6, eMIDICC);
    // Drops the calls recorded while the session was set up, so the count below covers the single
    // click alone.
    GetTestApp().ClearFrameCalls();
    session.Click(session.CentreOf(6));
    EXPECT_EQ(GetTestApp().CountFrameCalls("RebuildControlSettings 6 2"), 0) << "a click does not open it";
    session.DoubleClick(session.CentreOf(6));
    EXPECT_EQ(session.Frame()->GetSettingsWindow()->GetControlIndex(), 6);
    EXPECT_EQ(session.Selected(), Indexes{6});
}

TEST(PanelMouse, HoverRepaintsOnlyWhenAnotherControlComesUnderThePointer)
{
    PanelSession session;
    session.Assign(0, eMIDICC, "Cutoff");
    EXPECT_TRUE(session.Move(session.CentreOf(0)));
    EXPECT_EQ(session.Panel().GetHoveredIndex(), 0);
    EXPECT_EQ(session.Frame()->GetStatusBar()->GetStatusText(0), session.State(0).GetDisplayName());
    EXPECT_EQ(session.Frame()->GetPanelWindow()->GetToolTipText(), session.State(0).GetDescription().GetToolTipText());
    // One pixel further is still the same control, so nothing has to be painted.
    EXPECT_FALSE(session.Move(session.CentreOf(0) + wxPoint(1, 1)));
    EXPECT_TRUE(session.Move(session.CentreOf(1)));
    // Leaving a control for the background is a change as well, because the old hover frame must
    // go.
    EXPECT_TRUE(session.Move(PanelSession::Background()));
    EXPECT_EQ(session.Panel().GetHoveredIndex(), -1);
    EXPECT_FALSE(session.Move(PanelSession::Background() + wxPoint(1, 0)));
    EXPECT_TRUE(session.Panel().GetPointerTarget().empty());
}

TEST(PanelMouse, AnIncomingMIDIMessageNeverChangesThePanel)
{
    PanelSession session;
    // 0x90 and 0x80 are note on and note off on the first MIDI channel; false means that no
    // repaint is asked for.
    EXPECT_FALSE(session.Panel().OnMidiMessage(0x90, 60, 100));
    EXPECT_FALSE(session.Panel().OnMidiMessage(0x80, 60, 0));
    EXPECT_FALSE(session.Panel().OnMouseWheel(1.0f));
    EXPECT_FALSE(session.Panel().IsKeyboardShown());
}

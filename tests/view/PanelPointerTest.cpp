// The real pointer of the X server over the main window: what the frame's ticks do once it has
// left the window. Run alone (the pointer is the X server's one).
#include <gtest/gtest.h>

#include <wx/uiaction.h>
#include <wx/utils.h>

#include "PanelSession.h"
#include "app/MainFrame.h"
#include "model/BaseControlState.h"
#include "support/TestApp.h"
#include "view/DevicePanel.h"

namespace
{
// Lets the X server deliver the pointer's events, and the ticks run, for about a tenth of a
// second (a person's pointer takes longer than that between two places).
void Pause()
{
    GetTestApp().RunEventLoopFor(100);
}

// Shows the frame on the screen, in front.
bool ShowOnScreen(CMainFrame* frame)
{
    frame->Show();
    frame->Raise();
    for (int i = 0; i < 50 && !frame->IsShownOnScreen(); ++i)
        Pause();
    return frame->IsShownOnScreen();
}

// A screen point left of the window, level with its middle.
wxPoint LeftOf(const wxRect& window)
{
    return wxPoint(window.GetLeft() / 2, window.GetTop() + window.GetHeight() / 2);
}
} // namespace

TEST(PanelPointer, RealMouseLeavingTheWindowEndsTheHoverAndADragReleasedOutsideEndsThere)
{
    PanelSession session;
    session.Assign(0, eMIDICC, "Cutoff");
    CMainFrame* frame = session.Frame();
    ASSERT_TRUE(ShowOnScreen(frame));
    const wxRect window = frame->GetScreenRect();
    ASSERT_GT(window.GetLeft(), 10) << "no room left of the window";
    wxUIActionSimulator mouse;

    // Over the control its hover frame shows; once the pointer has left the window (no motion
    // event tells the frame so) the next ticks take it away again.
    mouse.MouseMove(frame->GetPanelWindow()->ClientToScreen(session.CentreOf(0)));
    Pause();
    ASSERT_EQ(session.Panel().GetHoveredIndex(), 0);
    mouse.MouseMove(LeftOf(window));
    Pause();
    EXPECT_EQ(session.Panel().GetHoveredIndex(), -1);
    EXPECT_TRUE(session.Panel().GetPointerTarget().empty());
    EXPECT_FALSE(frame->NeedsRefresh()) << "repainted without the hover frame";

    // A control dragged out of the window and released there is dropped nowhere: the drag ends,
    // and the control stays where it was, selected.
    mouse.MouseMove(frame->GetPanelWindow()->ClientToScreen(session.CentreOf(0)));
    Pause();
    mouse.MouseDown();
    Pause();
    ASSERT_TRUE(session.Panel().IsDragging());
    mouse.MouseMove(LeftOf(window));
    Pause();
    mouse.MouseUp();
    Pause();
    EXPECT_FALSE(session.Panel().IsDragging());
    EXPECT_EQ(session.Selected(), std::vector<int>{0});
    EXPECT_EQ(session.State(0).GetName(), "Cutoff");
    EXPECT_EQ(session.Panel().GetHoveredIndex(), -1);
}

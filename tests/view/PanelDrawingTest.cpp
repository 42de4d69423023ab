#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include "PanelSession.h"
#include "model/BaseControlState.h"
#include "view/AnimatedButton.h"
#include "view/ControlButton.h"
#include "view/DevicePanel.h"
#include "view/HighlightFrame.h"
#include "view/PixelFont.h"
#include "app/MainFrame.h"

namespace
{
const wxImage& BackgroundPicture()
{
    static const wxImage picture(wxString(TE_TEST_RESOURCE_DIR) + "/Background.png", wxBITMAP_TYPE_PNG);
    return picture;
}

// Pixels of the drawing that differ from the background picture inside a rectangle.
int CountChanged(const wxImage& drawn, const wxRect& area)
{
    int changed = 0;
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
        for (int x = area.x; x < area.GetRight() + 1; ++x)
            if (PixelAt(drawn, x, y) != PixelAt(BackgroundPicture(), x, y))
                ++changed;
    return changed;
}

bool IsFrameRing(const wxImage& drawn, const wxRect& r, const wxColour& colour)
{
    for (int y = r.y; y <= r.GetBottom(); ++y)
        for (int x = r.x; x <= r.GetRight(); ++x)
        {
            const bool ring = x < r.x + 2 || y < r.y + 2 || x > r.GetRight() - 2 || y > r.GetBottom() - 2;
            if (ring && PixelAt(drawn, x, y) != colour)
                return false;
        }
    return true;
}

// Where a label of the control can ink: three lines under its widget.
wxRect LabelArea(CDevicePanel& panel, int index)
{
    const wxRect& label = panel.FindButton(index)->GetLabel().GetRect();
    return wxRect(label.x - 12, label.y, 60, 3 * (GetGlyphCellSize().GetHeight() + 2));
}
} // namespace

TEST(PanelDrawing, NothingIsDrawnBeforeATemplateBuildsTheWidgets)
{
    PanelSession session{PanelSession::NoTemplate()};
    ASSERT_EQ(session.Frame()->GetTemplateCount(), 0);
    EXPECT_FALSE(session.Panel().IsBuilt());
    const wxColour untouched(12, 34, 56);
    const wxImage blank = session.Draw(untouched);
    int drawnOn = 0;
    for (int y = 0; y < blank.GetHeight(); ++y)
        for (int x = 0; x < blank.GetWidth(); ++x)
            drawnOn += PixelAt(blank, x, y) != untouched ? 1 : 0;
    EXPECT_EQ(drawnOn, 0) << "not even the picture";

    // A new template builds them: its controls are all disabled, so the picture alone.
    session.NewTemplate();
    EXPECT_TRUE(session.Panel().IsBuilt());
    ASSERT_TRUE(BackgroundPicture().IsOk());
    const wxImage drawn = session.Draw(untouched);
    EXPECT_EQ(CountChanged(drawn, wxRect(0, 0, drawn.GetWidth(), drawn.GetHeight())), 0);
}

TEST(PanelDrawing, LabelsShowNameTypeAndChannelInBlack)
{
    PanelSession session;
    session.Assign(0, eMIDICC, "Cutoff", 74, 3);
    const wxImage drawn = session.Draw();
    const wxRect area = LabelArea(session.Panel(), 0);
    EXPECT_GT(CountChanged(drawn, area), 40);
    for (int y = area.y; y <= area.GetBottom(); ++y)
        for (int x = area.x; x <= area.GetRight(); ++x)
        {
            if (PixelAt(drawn, x, y) != PixelAt(BackgroundPicture(), x, y))
            {
                ASSERT_EQ(PixelAt(drawn, x, y), *wxBLACK) << x << ", " << y;
            }
        }

    // The first line, "CUTOFF" (6 characters), starts half a pitch left of the label origin: the
    // C's top row has ink there.
    const CControlSpinner& label = session.Panel().FindButton(0)->GetLabel();
    const int start = label.GetRect().x + label.GetTextOffset("CUTOFF");
    int inkInFirstCell = 0;
    for (int x = start; x < start + GetGlyphCellSize().GetWidth(); ++x)
        for (int y = label.GetRect().y; y < label.GetRect().y + GetGlyphCellSize().GetHeight(); ++y)
            inkInFirstCell += PixelAt(drawn, x, y) == *wxBLACK;
    EXPECT_GT(inkInFirstCell, 0);
    EXPECT_EQ(CountChanged(drawn, LabelArea(session.Panel(), 1)), 0) << "Pot 2 is disabled: no label";
}

TEST(PanelDrawing, SelectionAndHoverFrames)
{
    PanelSession session;
    session.Click(session.CentreOf(0));
    session.Move(session.CentreOf(1));
    const wxImage drawn = session.Draw();
    const wxRect selected = session.Panel().FindButton(0)->GetRect();
    const wxRect hovered = session.Panel().FindButton(1)->GetRect();
    EXPECT_TRUE(IsFrameRing(drawn, selected, kSelectionColour));
    EXPECT_TRUE(IsFrameRing(drawn, hovered, kHoverColour));
    EXPECT_EQ(CountChanged(drawn, wxRect(selected).Deflate(2)), 0) << "frames leave the inside alone";

    // Under the pointer, a selected control shows its selection frame only.
    session.Move(session.CentreOf(0));
    EXPECT_TRUE(IsFrameRing(session.Draw(), selected, kSelectionColour));
}

TEST(PanelDrawing, TheBandIsADottedGreyRectangle)
{
    PanelSession session;
    session.Press(wxPoint(440, 20));
    session.Move(wxPoint(452, 60));
    const wxImage drawn = session.Draw();
    int grey = 0;
    for (int y = 20; y <= 60; ++y)
        grey += PixelAt(drawn, 440, y) == wxColour(68, 68, 68);
    EXPECT_GT(grey, 5);
    EXPECT_LT(grey, 41) << "dotted, not solid";
}

TEST(PanelDrawing, TheListenSwitchIsLitWhileListening)
{
    PanelSession session;
    const wxRect listen = session.Panel().GetListenSwitch().GetRect();
    EXPECT_EQ(CountChanged(session.Draw(), listen), 0);
    // The pulse runs whether or not the switch is lit, and the frame's idle passes step it by the
    // time that really passed while the session started: read the level rather than assume 0.
    session.Panel().SetListening();
    const int level = session.Panel().GetListenSwitch().GetLevel();
    EXPECT_TRUE(IsFrameRing(session.Draw(), listen, CAnimatedButton::GetLevelColour(level)));
    EXPECT_TRUE(session.Panel().Animate(101));
    // A step moves the level on (at either end it holds one step first).
    const int next = session.Panel().GetListenSwitch().GetLevel();
    EXPECT_TRUE(next != level || level == 0 || level == 4);
    EXPECT_TRUE(IsFrameRing(session.Draw(), listen, CAnimatedButton::GetLevelColour(next)));
    session.Panel().SetSending();
    EXPECT_FALSE(session.Panel().GetListenSwitch().IsOn());
    EXPECT_TRUE(session.Panel().GetSendSwitch().IsOn());
    session.Panel().ClearSending();
    EXPECT_FALSE(session.Panel().Animate(101)) << "nothing lit: nothing to repaint";
}

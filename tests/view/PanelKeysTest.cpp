/*
 * Drives the panel's keyboard actions by calling its methods directly, with no key events, and
 * compares the selected indexes, return values and text with expected ones. Each test opens its
 * own PanelSession, so a new template with nothing selected is the starting point. Inside a test
 * the steps build on each other: the selection one call leaves is where the next one starts.
 */
#include <gtest/gtest.h>

#include "PanelSession.h"
#include "view/DevicePanel.h"

namespace
{
using Indexes = std::vector<int>;

// Direction codes in the form MoveSelection takes them, as plain ints.
enum
{
    kUp = 0,
    kDown = 1,
    kLeft = 2,
    kRight = 3
};

// Selects one control alone, as a click does.
void SelectOnly(PanelSession& session, int index)
{
    // SelectControl adds to the selection, so without this the earlier controls would stay
    // selected.
    session.Panel().GetSelection().Clear();
    session.Panel().SelectControl(index, true);
}
} // namespace

TEST(PanelKeys, TabWalksTheIndexesThatHaveAWidget)
{
    PanelSession session;
    CDevicePanel& panel = session.Panel();
    EXPECT_TRUE(panel.SelectNextControl(true));
    EXPECT_EQ(session.Selected(), Indexes{0}) << "Pot 1 first";
    panel.SelectNextControl(true);
    EXPECT_EQ(session.Selected(), Indexes{1});

    SelectOnly(session, 63);
    panel.SelectNextControl(true);
    // Indexes 64 to 69 have no widget, so the step from 63 lands on 70.
    EXPECT_EQ(session.Selected(), Indexes{70}) << "the wheels and auxiliary controllers are skipped";
    SelectOnly(session, 77);
    panel.SelectNextControl(true);
    EXPECT_EQ(session.Selected(), Indexes{0}) << "after Drumpad 8 back to Pot 1";
    panel.SelectNextControl(false);
    EXPECT_EQ(session.Selected(), Indexes{77});

    panel.GetSelection().Clear();
    panel.SelectNextControl(false);
    EXPECT_EQ(session.Selected(), Indexes{77}) << "Shift+Tab with nothing selected: Drumpad 8";
}

TEST(PanelKeys, ArrowsMoveToTheNearestControlInTheirDirection)
{
    struct Case
    {
        const char* what;
        int from;
        int direction;
        int to;
    };
    const Case cases[] = {
        {"right from Pot 8: only Right Bottom Button 1 is more beside than above", 7, kRight, 48},
        {"up from Pot 1: the nearer of the controls straight above", 0, kUp, 32},
        {"left from Pot 1: nothing, it stays", 0, kLeft, 0},
        {"down from Pot 1", 0, kDown, 70},
        {"left from Pot 2", 1, kLeft, 0},
        {"down from Drumpad 2, loosely: Rewind lies more beside than below", 71, kDown, 56},
    };
    PanelSession session;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SelectOnly(session, c.from);
        // The result is true even where the selection stays put, as for left from Pot 1.
        EXPECT_TRUE(session.Panel().MoveSelection(c.direction));
        EXPECT_EQ(session.Selected(), Indexes{c.to});
    }
    session.Panel().GetSelection().Clear();
    EXPECT_TRUE(session.Panel().MoveSelection(kDown));
    EXPECT_EQ(session.Selected(), Indexes{0}) << "with nothing selected: Pot 1";
}

TEST(PanelKeys, TheArrowsStartFromTheMostRecentlyAddedControl)
{
    PanelSession session;
    session.Panel().SelectControl(0, true);
    session.Panel().SelectControl(2, true);
    // Moving right from 2 gives 3; starting from 0 would have given 1.
    session.Panel().MoveSelection(kRight);
    EXPECT_EQ(session.Selected(), Indexes{3});
}

TEST(PanelKeys, EnterOpensOnlyASingleSelectedControl)
{
    PanelSession session;
    EXPECT_EQ(session.Panel().EditSelection(), 0);
    for (int index : {0, 1, 2})
        session.Panel().SelectControl(index, true);
    // The 2 is a result code and no count: three controls are selected here.
    EXPECT_EQ(session.Panel().EditSelection(), 2);
}

TEST(PanelInfo, ListsTenControlsThenTheLastOne)
{
    PanelSession session;
    session.Panel().SelectControl(5, true);
    EXPECT_EQ(session.Panel().GetSelectionInfoText(), "Pot 6\n");

    session.Panel().GetSelection().Clear();
    for (int index = 0; index < 12; ++index)
        session.Panel().SelectControl(index, true);
    wxString expected = "12 controls selected:\n\n";
    for (int i = 1; i <= 8; ++i)
        expected += wxString::Format("Pot %d\n", i);
    // Indexes 0 to 9 are listed, the dots stand for index 10, Encoder 3, and index 11 closes the
    // text.
    expected += "Encoder 1\nEncoder 2\n\n .......\n\nEncoder 4\n";
    EXPECT_EQ(session.Panel().GetSelectionInfoText(), expected);
}

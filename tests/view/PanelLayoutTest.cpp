/*
 * Checks that the panel's widgets agree with the layout table and with the states of the current
 * template. The table gives the order, name, index and hit rectangle, and the template gives the
 * state that each button must point to. The last test repeats the state check after a second New,
 * when the widgets have to follow the new template.
 */
#include <gtest/gtest.h>

#include "PanelSession.h"
#include "app/MainFrame.h"
#include "edition/TrivexQXVentoLayout.h"
#include "model/EditorTemplate.h"
#include "model/PlacedControl.h"
#include "view/ControlButton.h"
#include "view/DevicePanel.h"

TEST(PanelLayout, ATemplateGetsOneWidgetPerDrawnControlBoundToItsStates)
{
    PanelSession session;
    const std::vector<CControlButton*>& buttons = session.Panel().GetButtons();
    const std::vector<CWidgetPlace> places = GetTrivexQXVentoWidgets();
    // 72 widgets are indexes 0 to 63 and 70 to 77. Both sizes are asserted, because the loop reads
    // the two lists with one counter.
    ASSERT_EQ(buttons.size(), 72u);
    ASSERT_EQ(places.size(), buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i)
    {
        SCOPED_TRACE(places[i].name);
        EXPECT_EQ(buttons[i]->GetIndex(), places[i].index);
        EXPECT_EQ(buttons[i]->GetName(), wxString(places[i].name));
        const CPanelRect& hit = places[i].hitRect;
        EXPECT_EQ(buttons[i]->GetRect(), wxRect(hit.x, hit.y, hit.width, hit.height));
        EXPECT_EQ(buttons[i]->GetState(), session.Template().GetControlState(places[i].index));
    }
    EXPECT_EQ(session.Panel().FindButton(0)->GetName(), "Pot 1");
    EXPECT_EQ(session.Panel().FindButton(77)->GetName(), "Drumpad 8");
    EXPECT_EQ(session.Panel().FindButton(31)->GetName(), "Left Top Button 8");
    // An index without a widget gives a null button, and its centre comes back as (0, 0).
    EXPECT_EQ(session.Panel().FindButton(64), nullptr);
    EXPECT_EQ(session.Panel().GetControlCentre(85), wxPoint(0, 0));
    EXPECT_EQ(session.Frame()->GetClientSize(),
              wxSize(session.Panel().GetBackgroundWidth(), session.Panel().GetBackgroundHeight()));
    EXPECT_EQ(session.Panel().GetListenSwitch().GetRect(), wxRect(493, 299, 38, 23));
    EXPECT_EQ(session.Panel().GetSendSwitch().GetRect(), wxRect(545, 299, 38, 23));
}

TEST(PanelLayout, TheInsetMarginIsNotPartOfAWidget)
{
    PanelSession session;
    // Pot 1's hit rectangle starts at (18, 206), so this is its first pixel, and (17, 205) lies
    // just outside the corner.
    session.Move(wxPoint(18, 206));
    EXPECT_EQ(session.Panel().GetHoveredIndex(), 0);
    session.Move(wxPoint(17, 205));
    EXPECT_EQ(session.Panel().GetHoveredIndex(), -1);
}

TEST(PanelLayout, AnotherTemplateRebuildsTheWidgetsAndEmptiesTheSelection)
{
    PanelSession session;
    session.Click(session.CentreOf(5));
    ASSERT_EQ(session.Selected(), std::vector<int>{5});
    wxCommandEvent none;
    session.Frame()->OnNew(none);
    EXPECT_TRUE(session.Selected().empty());
    ASSERT_EQ(session.Panel().GetButtons().size(), 72u);
    // Template() is asked again here, so the button is compared with the state of the template
    // that is current after New.
    EXPECT_EQ(session.Panel().FindButton(5)->GetState(), session.Template().GetControlState(5));
}

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "edition/TrivexQXVentoLayout.h"
#include "support/TestApp.h"

static std::ostream& operator<<(std::ostream& out, const CPanelRect& r)
{
    return out << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

namespace
{
const CWidgetPlace* FindWidget(const std::vector<CWidgetPlace>& widgets, int index)
{
    const auto it = std::find_if(widgets.begin(), widgets.end(), [index](const CWidgetPlace& w) { return w.index == index; });
    return it == widgets.end() ? nullptr : &*it;
}

// The unit's drawing as measured on the panel: the first and last widget of each row, and every
// single control, with the rectangle the pointer hits and where the label starts.
struct CPlaceCase
{
    int index;
    const char* name;
    CPanelRect hitRect;
    CPanelPoint labelOrigin;
};

const CPlaceCase kPlaces[] = {
    {24, "Left Top Button 1", {19, 12, 38, 23}, {24, 40}},
    {31, "Left Top Button 8", {19 + 7 * 54, 12, 38, 23}, {24 + 7 * 54, 40}},
    {8, "Encoder 1", {18, 67, 40, 40}, {24, 112}},
    {15, "Encoder 8", {18 + 7 * 54, 67, 40, 40}, {24 + 7 * 54, 112}},
    {32, "Left Middle Button 1", {19, 144, 38, 23}, {24, 172}},
    {0, "Pot 1", {18, 206, 40, 40}, {24, 251}},
    {7, "Pot 8", {18 + 7 * 54, 206, 40, 40}, {24 + 7 * 54, 251}},
    {70, "Drumpad 1", {18, 283, 40, 38}, {24, 331}},
    {77, "Drumpad 8", {18 + 7 * 54, 283, 40, 38}, {24 + 7 * 54, 331}},
    {16, "Slider 1", {461, 16, 41, 86}, {467, 110}},
    {23, "Slider 8", {461 + 7 * 54, 16, 41, 86}, {467 + 7 * 54, 110}},
    {40, "Right Top Button 1", {462, 144, 38, 23}, {467, 172}},
    {55, "Right Bottom Button 8", {462 + 7 * 54, 214, 38, 23}, {467 + 7 * 54, 242}},
    {57, "Forward", {235, 380, 38, 23}, {240, 407}},
    {56, "Rewind", {181, 380, 38, 23}, {186, 407}},
    {58, "Stop", {290, 380, 38, 23}, {295, 407}},
    {59, "Play", {343, 380, 38, 23}, {348, 407}},
    {61, "Loop", {397, 380, 38, 23}, {402, 407}},
    {60, "Record", {451, 380, 38, 23}, {456, 407}},
    {63, "Expression Pedal", {614, 376, 31, 30}, {615, 407}},
    {62, "Control Pedal", {560, 376, 31, 30}, {561, 407}},
};
} // namespace

TEST(TrivexQXVentoLayout, PlacesEachControlWhereTheUnitHasIt)
{
    const std::vector<CWidgetPlace> widgets = GetTrivexQXVentoWidgets();
    for (const CPlaceCase& expected : kPlaces)
    {
        SCOPED_TRACE(expected.name);
        const CWidgetPlace* widget = FindWidget(widgets, expected.index);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->name, expected.name);
        EXPECT_EQ(widget->hitRect, expected.hitRect);
        EXPECT_TRUE(widget->labelOrigin == expected.labelOrigin)
            << widget->labelOrigin.x << ", " << widget->labelOrigin.y;
    }
}

TEST(TrivexQXVentoLayout, OneWidgetPerDrawnControlInCreationOrder)
{
    const std::vector<CWidgetPlace> widgets = GetTrivexQXVentoWidgets();
    // Eight rows of eight, six transport buttons and two pedals; the wheels, the auxiliary
    // controllers (64-69) and indexes 78-85 are not drawn.
    ASSERT_EQ(widgets.size(), 72u);
    std::set<int> indexes;
    for (const CWidgetPlace& widget : widgets)
        indexes.insert(widget.index);
    EXPECT_EQ(indexes.size(), widgets.size());
    for (int index = 0; index <= 85; ++index)
        EXPECT_EQ(indexes.count(index), (index <= 63 || (index >= 70 && index <= 77)) ? 1u : 0u) << index;

    // Rows in table order, then the singles with Forward before Rewind and Loop before Record.
    const int firstOfEachRow[] = {24, 8, 32, 0, 70, 16, 40, 48};
    for (int row = 0; row < 8; ++row)
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(widgets[row * 8 + i].index, firstOfEachRow[row] + i);
    const int singles[] = {57, 56, 58, 59, 61, 60, 63, 62};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(widgets[64 + i].index, singles[i]);
}

TEST(TrivexQXVentoLayout, TheInsetMarginIsOutsideTheHitRectangle)
{
    const std::vector<CWidgetPlace> widgets = GetTrivexQXVentoWidgets();
    std::vector<std::string> hitAtCorner;
    std::vector<std::string> hitInMargin;
    for (const CWidgetPlace& widget : widgets)
    {
        if (widget.hitRect.Contains(CPanelPoint{18, 206}))
            hitAtCorner.push_back(widget.name);
        if (widget.hitRect.Contains(CPanelPoint{17, 205}))
            hitInMargin.push_back(widget.name);
    }
    EXPECT_EQ(hitAtCorner, std::vector<std::string>{"Pot 1"});
    EXPECT_TRUE(hitInMargin.empty());
}

TEST(TrivexQXVentoLayout, NothingOverlapsAndEverythingFitsTheBackground)
{
    const std::vector<CWidgetPlace> widgets = GetTrivexQXVentoWidgets();
    const CPanelRect background = {0, 0, kTrivexQXVentoBackgroundSize.width, kTrivexQXVentoBackgroundSize.height};
    const CPanelRect switches[] = {kTrivexQXVentoListenSwitchRect, kTrivexQXVentoSendSwitchRect};
    EXPECT_FALSE(switches[0].Intersects(switches[1]));
    for (const CPanelRect& switchRect : switches)
        EXPECT_TRUE(background.Contains(switchRect)) << switchRect;

    for (const CWidgetPlace& widget : widgets)
    {
        SCOPED_TRACE(widget.name);
        EXPECT_TRUE(background.Contains(widget.hitRect)) << widget.hitRect;
        EXPECT_TRUE(background.Contains(widget.labelArea)) << widget.labelArea;
        for (const CPanelRect& switchRect : switches)
        {
            EXPECT_FALSE(widget.hitRect.Intersects(switchRect)) << switchRect;
            EXPECT_FALSE(widget.labelArea.Intersects(switchRect)) << switchRect;
        }
        // A label never runs into a control, so that its text reads on plain panel.
        for (const CWidgetPlace& other : widgets)
        {
            EXPECT_FALSE(widget.labelArea.Intersects(other.hitRect)) << other.name;
            if (&other != &widget)
            {
                EXPECT_FALSE(widget.hitRect.Intersects(other.hitRect)) << other.name;
            }
        }
    }
}

TEST(TrivexQXVentoLayout, LabelAreaCoversThreeCentredLinesOfEightCharacters)
{
    // With the shipped 6-pixel cells: 8 characters start 10 pixels left of the label origin, an
    // 8-character line ending in "." ends 45 pixels right of it, and the third line's descenders
    // reach 21 pixels below.
    const CWidgetPlace pot1 = GetTrivexQXVentoWidgets()[24];
    ASSERT_EQ(pot1.name, "Pot 1");
    EXPECT_EQ(pot1.labelArea, (CPanelRect{24 - 10, 251, 56, 22}));
    EXPECT_EQ(kTrivexQXVentoLabelCharacters, wxGetApp().GetDisplayNameLength());
}

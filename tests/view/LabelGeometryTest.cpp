#include <gtest/gtest.h>

#include "view/ControlKind.h"
#include "view/LabelGeometry.h"

TEST(LabelGeometry, CentringMovesLongerLinesLeftByHalfAPitch)
{
    struct
    {
        int length;
        bool endsWithDot;
        int cellWidth;
        int offset;
    } const cases[] = {
        {5, false, 6, 0},
        {6, false, 6, -3},  // -3.5 truncated towards 0
        {8, false, 6, -10}, // -10.5
        {0, false, 6, 17},  // 2.5 pitches, truncated
        {0, true, 6, 17},   // an empty line has no dot
        {2, true, 6, 12},   // 1.5 pitches truncated, plus 2
        {1, false, 8, 18},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetCenteredTextOffset(c.length, c.endsWithDot, c.cellWidth), c.offset)
            << c.length << (c.endsWithDot ? " ending in ." : "") << ", cell " << c.cellWidth;
}

TEST(ControlKind, TextBoxAndUnknownKinds)
{
    const CPanelRect box = GetTextBoxRect({100, 50}, 4, 6);
    EXPECT_EQ(box.x, 97);
    EXPECT_EQ(box.y, 47);
    EXPECT_EQ(box.width, 4 * 7 + 5);
    EXPECT_EQ(box.height, 12);

    // A kind without a size is placed at (0, 0) with nothing to hit.
    const CPanelRect unknown = GetControlHitRect(11, {100, 50});
    EXPECT_TRUE(unknown.IsEmpty());
    EXPECT_FALSE(unknown.Contains(CPanelPoint{2, 2}));
    EXPECT_FALSE(unknown.Contains(CPanelPoint{100, 50}));
}

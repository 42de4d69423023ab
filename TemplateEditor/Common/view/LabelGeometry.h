#pragma once

#include "view/PanelRect.h"

// Where the text of a control label lands. A label writes up to three lines in the pixel font,
// each line centred on a five-character field.

// Vertical distance between two label lines: one cell and two pixels of leading.
constexpr int GetLabelLineStep(int cellHeight) { return cellHeight + 2; }

// Horizontal offset of a label line of `length` characters from the label's origin: 0 for five
// characters, half a character pitch (cell width + 1) to the left for each further one. The
// product is taken in single precision and truncated towards 0; a line ending in "." moves 2
// more pixels right.
constexpr int GetCenteredTextOffset(int length, bool endsWithDot, int cellWidth)
{
    int offset = static_cast<int>(static_cast<float>(cellWidth + 1) * ((1.0f - static_cast<float>(length)) * 0.5f + 2.0f));
    if (length > 0 && endsWithDot)
        offset += 2;
    return offset;
}

// The area that a centred label of `lines` lines of at most `maxChars` characters can ink, for a
// font whose glyphs leave the last column of their cell white. The panel picture keeps this area
// plain so that the black text reads.
constexpr CPanelRect GetLabelInkArea(CPanelPoint labelOrigin, int cellWidth, int maxChars, int lines)
{
    int left = 0;
    int right = 0;
    for (int length = 1; length <= maxChars; ++length)
    {
        for (bool endsWithDot : {false, true})
        {
            const int offset = GetCenteredTextOffset(length, endsWithDot, cellWidth);
            const int lastInk = offset + (length - 1) * (cellWidth + 1) + cellWidth - 2;
            if ((length == 1 && !endsWithDot) || offset < left)
                left = offset;
            if ((length == 1 && !endsWithDot) || lastInk > right)
                right = lastInk;
        }
    }
    const int bottom = (lines - 1) * GetLabelLineStep(cellWidth) + cellWidth - 1;
    return {labelOrigin.x + left, labelOrigin.y, right - left + 1, bottom + 1};
}

/*
 * Turns the glyph table into one square black-on-white sheet, where '#' gives ink and any other
 * character stays paper.
 */
#include "Pictures.h"

#include "view/PixelGlyphs.h"

CRaster DrawFontPicture()
{
    const int side = kGlyphSheetCells * kGlyphCellSize;
    CRaster sheet(side, side, {255, 255, 255});
    for (int cell = 0; cell < kGlyphSheetCells * kGlyphSheetCells; ++cell)
    {
        // Cells fill the sheet row by row: with 8 to a row, cell 10 lands in column 2, row 1.
        const int left = (cell % kGlyphSheetCells) * kGlyphCellSize;
        const int top = (cell / kGlyphSheetCells) * kGlyphCellSize;
        for (int y = 0; y < kGlyphCellSize; ++y)
            for (int x = 0; x < kGlyphCellSize; ++x)
                if (kGlyphDesigns[cell].rows[y][x] == '#')
                    sheet.SetPixel(left + x, top + y, {0, 0, 0});
    }
    return sheet;
}

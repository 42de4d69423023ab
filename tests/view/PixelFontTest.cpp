/*
 * Checks the pixel font in two halves: the glyph table is compared with the font picture pixel by
 * pixel, and drawn text is compared with the glyph table. Drawing tests go through DrawOnWhite,
 * which renders into a small bitmap, and ExpectText, which works out from the table what colour a
 * pixel must have. The loaded font is state shared by the whole process, so the fixture loads it
 * before a test and frees it afterwards. The loading test depends on that state too, since a
 * refused picture must leave the earlier font in use.
 */
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "view/PixelFont.h"
#include "view/PixelGlyphs.h"

namespace
{
const wxString kFontPath = wxString(TE_TEST_RESOURCE_DIR) + "/Font.png";

// Loading or saving a PNG through wxImage needs this handler. The lookup first keeps a second test
// from registering it again; wxImage owns the handler once added.
void EnsurePngHandler()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
}

// Even a slightly grey pixel is not white, so the sheet comparison counts it as ink.
bool IsWhite(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

// Draws `text` on a white picture and returns it.
wxImage DrawOnWhite(const wxString& text, const wxPoint& origin, int spacing, const wxColour& colour)
{
    wxBitmap bitmap(80, 16, 24);
    {
        // The inner block ends the DC's life before the conversion, because a bitmap should not be
        // read while it is still selected into a memory DC.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        DrawPixelText(dc, text, origin, spacing, colour);
    }
    return bitmap.ConvertToImage();
}

// Checks every pixel of a picture that DrawOnWhite made: the glyph table's ink in `colour` at each
// character's place, white everywhere else.
void ExpectText(const wxImage& image, const char* text, const wxPoint& origin, int spacing, const wxColour& colour)
{
    // With 6-pixel cells and spacing 1 the pitch is 7. For origin x = 2, pixel x = 10 gives place
    // 1 and cellX 1, while x = 15 gives place 1 and cellX 6, which is the gap after the glyph and
    // must stay white.
    const int pitch = kGlyphCellSize + spacing;
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            bool ink = false;
            const int place = (x - origin.x) / pitch;
            const int cellX = x - origin.x - place * pitch;
            const int cellY = y - origin.y;
            int column = 0;
            int row = 0;
            // Division truncates towards zero, so a pixel just left of the origin also gets place
            // 0; the first test keeps its negative cellX out of the table. The place is checked
            // against the length before text[place] is read.
            if (x >= origin.x && place < static_cast<int>(strlen(text)) && cellX < kGlyphCellSize && cellY >= 0 &&
                cellY < kGlyphCellSize && FindGlyphCell(text[place], column, row))
                ink = kGlyphDesigns[row * kGlyphSheetCells + column].rows[cellY][cellX] == '#';
            const wxColour expected = ink ? colour : *wxWHITE;
            const wxColour actual(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
            // A failed ASSERT leaves this function at the first wrong pixel, so one bad glyph does
            // not flood the log, but the calling test goes on.
            ASSERT_EQ(actual, expected) << "text " << text << " at (" << x << ", " << y << ")";
        }
    }
}

class PixelFontTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(LoadPixelFont(kFontPath)); }
    // One test frees the font itself, so this can be a second free in a row.
    void TearDown() override { FreePixelFont(); }
};
} // namespace

TEST(PixelFontPicture, MatchesTheGlyphTable)
{
    EnsurePngHandler();
    wxImage sheet;
    ASSERT_TRUE(sheet.LoadFile(kFontPath, wxBITMAP_TYPE_PNG));
    ASSERT_EQ(sheet.GetWidth(), kGlyphSheetCells * kGlyphCellSize);
    ASSERT_EQ(sheet.GetHeight(), kGlyphSheetCells * kGlyphCellSize);
    EXPECT_FALSE(sheet.HasAlpha());
    // Cells run row by row: cell 10 is column 2, row 1, so with 6-pixel cells its top left pixel
    // is (12, 6).
    for (int cell = 0; cell < kGlyphSheetCells * kGlyphSheetCells; ++cell)
    {
        const CGlyphDesign& design = kGlyphDesigns[cell];
        const bool mayDescend = design.character == ',' || design.character == ';';
        for (int y = 0; y < kGlyphCellSize; ++y)
        {
            for (int x = 0; x < kGlyphCellSize; ++x)
            {
                const bool ink = design.rows[y][x] == '#';
                const int px = (cell % kGlyphSheetCells) * kGlyphCellSize + x;
                const int py = (cell / kGlyphSheetCells) * kGlyphCellSize + y;
                EXPECT_EQ(!IsWhite(sheet, px, py), ink) << "cell " << cell << " '" << design.character << "' (" << x << ", " << y << ")";
                if (ink)
                {
                    // An empty last column keeps neighbouring glyphs apart even when text is drawn
                    // without extra spacing.
                    EXPECT_LT(x, kGlyphCellSize - 1) << "'" << design.character << "' inks the spacing column";
                    EXPECT_TRUE(y < kGlyphCellSize - 1 || mayDescend) << "'" << design.character << "' inks the descender row";
                }
            }
        }
    }
}

TEST(PixelFontGlyphs, CellsOfTheGlyphMap)
{
    // A character without a cell must give (-1, -1). Lower case is not folded to upper case: 'b'
    // has a cell of its own, while 'a' and 'c' have none.
    struct
    {
        wxUniChar character;
        int column;
        int row;
    } const cases[] = {
        {'A', 0, 0}, {'H', 7, 0}, {'Z', 1, 3}, {'0', 2, 3}, {'9', 3, 4}, {'b', 5, 4}, {'-', 6, 4},
        {':', 0, 5}, {'"', 6, 5}, {'\'', 7, 6}, {'@', 1, 7}, {',', 2, 7}, {' ', 7, 7},
        {'a', -1, -1}, {'c', -1, -1}, {'z', -1, -1}, {'\0', -1, -1}, {wxUniChar(0xE9), -1, -1}, {wxUniChar(0x2013), -1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetGlyphCell(c.character), wxPoint(c.column, c.row)) << static_cast<long>(c.character.GetValue());
}

TEST_F(PixelFontTest, DrawsTextGlyphByGlyph)
{
    EXPECT_EQ(ScaleByGlyphSize(wxPoint(1, 2)), wxPoint(6, 12));
    ExpectText(DrawOnWhite("Eb3", wxPoint(2, 3), 1, *wxBLACK), "Eb3", wxPoint(2, 3), 1, *wxBLACK);
    // Characters without a cell are skipped but keep their place: only the b, in the second place.
    ExpectText(DrawOnWhite("abc", wxPoint(0, 0), 1, *wxBLACK), "_b_", wxPoint(0, 0), 1, *wxBLACK);
    // Spacing 3 makes the pitch 9, so the sixth glyph covers x = 46 to 51 and still fits the
    // 80-pixel picture.
    ExpectText(DrawOnWhite("CH:10;", wxPoint(1, 5), 3, *wxBLACK), "CH:10;", wxPoint(1, 5), 3, *wxBLACK);
}

TEST_F(PixelFontTest, ColouredTextLeavesTheSheetBlack)
{
    const wxColour blue(10, 20, 230);
    // The order matters: coloured text comes first, so a colour left behind in the sheet would
    // show up in the black text drawn next.
    ExpectText(DrawOnWhite("PC005", wxPoint(0, 0), 1, blue), "PC005", wxPoint(0, 0), 1, blue);
    ExpectText(DrawOnWhite("A.TCH", wxPoint(0, 0), 1, *wxBLACK), "A.TCH", wxPoint(0, 0), 1, *wxBLACK);
}

TEST_F(PixelFontTest, NothingIsDrawnOnceTheFontIsFreed)
{
    FreePixelFont();
    wxBitmap bitmap(8, 8, 24);
    wxMemoryDC dc(bitmap);
    EXPECT_FALSE(DrawGlyph(dc, 'A', wxPoint(0, 0)));
    // Without a font DrawGlyph reports failure, yet DrawPixelText still returns true, and the
    // glyph size counts as zero.
    EXPECT_TRUE(DrawPixelText(dc, "A", wxPoint(0, 0), 1, *wxBLACK));
    EXPECT_EQ(ScaleByGlyphSize(wxPoint(1, 1)), wxPoint(0, 0));
}

// Only a square picture whose width is a multiple of 8 is a font; a refused picture leaves the
// font that was loaded before.
TEST_F(PixelFontTest, LoadsOnlySquareSheetsOfEightCells)
{
    EnsurePngHandler();
    // CreateTempFileName also creates the file, which has to go before a folder can take its name.
    const wxString folder = wxFileName::CreateTempFileName("pixelfont");
    wxRemoveFile(folder);
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    struct
    {
        const char* name;
        int width;
        int height;
        bool loads;
    } const cases[] = {
        {"64x64", 64, 64, true},
        {"60x60", 60, 60, false},
        {"64x56", 64, 56, false},
        {"56x64", 56, 64, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxString path = folder + "/" + c.name + ".png";
        wxImage picture(c.width, c.height);
        picture.SetRGB(wxRect(0, 0, c.width, c.height), 255, 255, 255);
        ASSERT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));
        // Reloading the normal font gives each case the same start. Otherwise the 8-pixel cells of
        // the 64x64 picture would still be in use when 60x60 is refused, and the size check would
        // expect 6.
        ASSERT_TRUE(LoadPixelFont(kFontPath));
        EXPECT_EQ(LoadPixelFont(path), c.loads);
        const int cell = c.loads ? c.width / 8 : kGlyphCellSize;
        EXPECT_EQ(ScaleByGlyphSize(wxPoint(1, 1)), wxPoint(cell, cell));
        wxRemoveFile(path);
    }

    const wxString notAPicture = folder + "/Font.png";
    // The temporary file object closes at the end of this statement, so the text is on disk before
    // the load.
    wxFFile(notAPicture, "w").Write("not a picture");
    EXPECT_FALSE(LoadPixelFont(notAPicture));
    EXPECT_FALSE(LoadPixelFont(folder + "/missing.png"));
    EXPECT_EQ(ScaleByGlyphSize(wxPoint(1, 1)), wxPoint(kGlyphCellSize, kGlyphCellSize));
    wxRemoveFile(notAPicture);
    // Rmdir removes only an empty folder, hence the removal of each file before it.
    wxFileName::Rmdir(folder);
}

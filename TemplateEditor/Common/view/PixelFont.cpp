#include "view/PixelFont.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/log.h>

#include "view/PixelGlyphs.h"

namespace
{
// The glyph sheet: after loading, every pixel is the resting colour black and only the mask
// keeps the glyph shapes, so that a clear of the font DC recolours every glyph at once.
wxBitmap* g_glyphSheet = nullptr;
wxMemoryDC* g_fontDC = nullptr;
int g_cellWidth = 0;
int g_cellHeight = 0;
const wxColour kRestingColour(0, 0, 0);

void PaintSheet(const wxColour& colour)
{
    g_fontDC->SetBackground(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    g_fontDC->Clear();
}
} // namespace

bool LoadPixelFont(const wxString& path)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);

    wxImage image;
    {
        wxLogNull quiet; // a missing or broken picture is reported by the caller
        if (!image.LoadFile(path, wxBITMAP_TYPE_ANY))
            return false;
    }
    const int width = image.GetWidth();
    if (width != image.GetHeight() || width <= 0 || width % kGlyphSheetCells != 0)
        return false;
    image.SetMaskColour(255, 255, 255);
    image.SetMask(true);

    FreePixelFont();
    g_cellWidth = g_cellHeight = width / kGlyphSheetCells;
    g_glyphSheet = new wxBitmap(image);
    g_fontDC = new wxMemoryDC(*g_glyphSheet);
    PaintSheet(kRestingColour);
    return true;
}

void FreePixelFont()
{
    // The sheet leaves the DC before either is deleted: a bitmap must not die while selected.
    if (g_fontDC)
        g_fontDC->SelectObject(wxNullBitmap);
    delete g_fontDC;
    g_fontDC = nullptr;
    delete g_glyphSheet;
    g_glyphSheet = nullptr;
    g_cellWidth = g_cellHeight = 0;
}

wxPoint GetGlyphCell(wxUniChar character)
{
    int column = -1;
    int row = -1;
    if (!character.IsAscii() || !FindGlyphCell(static_cast<char>(character.GetValue()), column, row))
        return wxPoint(-1, -1);
    return wxPoint(column, row);
}

bool DrawGlyph(wxDC& dc, wxUniChar character, const wxPoint& point)
{
    const wxPoint cell = GetGlyphCell(character);
    if (!g_fontDC || cell.x < 0 || cell.y < 0)
        return false;
    const wxPoint source(cell.x * g_cellWidth, cell.y * g_cellHeight);
    dc.Blit(point, wxSize(g_cellWidth, g_cellHeight), g_fontDC, source, wxCOPY, true, source);
    return true;
}

bool DrawPixelText(wxDC& dc, const wxString& text, const wxPoint& origin, int spacing, const wxColour& colour)
{
    if (!g_fontDC)
        return true;
    // An invalid colour cannot paint the sheet: such text is drawn in the resting black.
    const bool recolour = colour.IsOk() && colour != kRestingColour;
    if (recolour)
        PaintSheet(colour);
    int i = 0;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it, ++i)
        DrawGlyph(dc, *it, wxPoint(origin.x + i * (g_cellWidth + spacing), origin.y));
    if (recolour)
        PaintSheet(kRestingColour);
    return true;
}

wxSize GetGlyphCellSize()
{
    return wxSize(g_cellWidth, g_cellHeight);
}

wxPoint ScaleByGlyphSize(const wxPoint& point)
{
    return wxPoint(point.x * g_cellWidth, point.y * g_cellHeight);
}

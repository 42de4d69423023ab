#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;

// The pixel font: one picture of 8 x 8 glyph cells (black on white, see view/PixelGlyphs.h),
// loaded once at start-up and blitted glyph by glyph in any colour. Module state, GUI thread
// only; text drawing recolours the shared sheet, so calls must not be interleaved.

// Loads the font picture at `path`. False, keeping whatever font was loaded before, when the
// picture cannot be read or is not a square whose width is a multiple of 8. A successful load
// replaces the previous font.
bool LoadPixelFont(const wxString& path);

// Releases the font; drawing afterwards draws nothing until the next load.
void FreePixelFont();

// The (column, row) cell of a character, or (-1, -1) for one without a cell.
wxPoint GetGlyphCell(wxUniChar character);

// Blits one glyph, mask on, with its top left corner at `point`, in the sheet's current colour.
// False, drawing nothing, for a character without a cell or when no font is loaded.
bool DrawGlyph(wxDC& dc, wxUniChar character, const wxPoint& point);

// Draws `text` on one line from `origin`, one cell width plus `spacing` pixels per character, in
// `colour`. Characters without a cell are skipped but keep their place. Always true.
bool DrawPixelText(wxDC& dc, const wxString& text, const wxPoint& origin, int spacing, const wxColour& colour);

// The size of one glyph cell of the loaded font; 0 x 0 when no font is loaded.
wxSize GetGlyphCellSize();

// (x, y) in cells as pixels: (x * cell width, y * cell height); (0, 0) when no font is loaded.
wxPoint ScaleByGlyphSize(const wxPoint& point);

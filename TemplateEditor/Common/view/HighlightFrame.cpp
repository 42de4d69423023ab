/*
 * Draws one-pixel rectangle outlines without antialiasing.
 */
#include "view/HighlightFrame.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/pen.h>

void DrawPixelExact(wxDC& dc)
{
    if (wxGraphicsContext* context = dc.GetGraphicsContext())
        context->SetAntialiasMode(wxANTIALIAS_NONE);
}

void DrawHighlightFrame(wxDC& dc, const wxRect& rect, bool accent, const wxColour& colour, int width)
{
    const wxColour& ink = accent ? kSelectionColour : colour;
    DrawPixelExact(dc);
    // The transparent brush leaves the inside of the frame as it was.
    dc.SetBrush(wxBrush(ink, wxBRUSHSTYLE_TRANSPARENT));
    dc.SetPen(wxPen(ink, 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(rect);
    // A 20 by 10 frame gets an 18 by 8 second outline, one pixel in on every side.
    if (width > 1)
        dc.DrawRectangle(rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2);
}

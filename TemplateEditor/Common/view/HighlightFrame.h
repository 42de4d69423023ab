#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

class wxDC;

// The colours of the panel's frames: the selection's accent and the light grey of the hover
// frame, which a white switch also shows under the pointer.
const wxColour kSelectionColour(213, 23, 143);
const wxColour kHoverColour(238, 238, 238);

// Lines and rectangles cover whole pixels in their exact colour: a DC that draws through a
// graphics context (GTK's memory DC does) would otherwise blend their edges.
void DrawPixelExact(wxDC& dc);

// The one drawing primitive of the panel's widgets and switches: a rectangle outline, 1 pixel
// wide, and with `width` above 1 a second outline just inside it. `accent` draws in the
// selection colour whatever `colour` says.
void DrawHighlightFrame(wxDC& dc, const wxRect& rect, bool accent, const wxColour& colour, int width);

#pragma once

#include "Raster.h"

// The editor's pictures, each drawn from nothing but code and the tables it includes.

// "Font": the glyph sheet, 8 x 8 cells of the glyph table, black ink on white.
CRaster DrawFontPicture();

// "Background": the unit's panel, every control's well and art at its place in the layout.
CRaster DrawBackgroundPicture();

// "signatures": the abstract drawing of the About box.
CRaster DrawSignaturesPicture();

// "Keyboard": the keys of the whole note range, light on dark, for units with keyboard zones.
CRaster DrawKeyboardPicture();

// "zoneleft", "zoneleftgrey", "zoneright", "zonerightgrey": the end caps of a keyboard-zone bar,
// coloured for an active zone and grey for an inactive one.
CRaster DrawZoneLeftPicture();
CRaster DrawZoneLeftGreyPicture();
CRaster DrawZoneRightPicture();
CRaster DrawZoneRightGreyPicture();

#pragma once

#include <string>

#include "Raster.h"

// Writes the picture as an opaque 8-bit RGB PNG; false with a message on standard error.
bool WritePng(const CRaster& raster, const std::string& path);

// True when the PNG at `path` holds exactly the picture's size and pixels.
bool PngMatches(const CRaster& raster, const std::string& path);

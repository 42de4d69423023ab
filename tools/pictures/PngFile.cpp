/*
 * Saves a raster as a PNG and compares one with a PNG on disk, both through libpng's simplified
 * API. Row stride 0 means tightly packed rows, which is how CRaster stores its RGB bytes, so the
 * buffers pass and compare without conversion.
 */
#include "PngFile.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include <png.h>

bool WritePng(const CRaster& raster, const std::string& path)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(raster.GetWidth());
    image.height = static_cast<png_uint_32>(raster.GetHeight());
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, raster.GetPixels().data(), 0, nullptr))
    {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), image.message);
        return false;
    }
    return true;
}

bool PngMatches(const CRaster& raster, const std::string& path)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    // Read before the format is overwritten below: decoding to RGB drops an alpha channel, and the
    // pixels alone could then still match.
    const bool opaque = (image.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return false;
    return opaque && static_cast<int>(image.width) == raster.GetWidth() && static_cast<int>(image.height) == raster.GetHeight() &&
           pixels == raster.GetPixels();
}

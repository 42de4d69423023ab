#pragma once

#include <cstdint>
#include <vector>

#include "view/PanelRect.h"

struct CRgb
{
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;

    bool operator==(const CRgb& other) const { return r == other.r && g == other.g && b == other.b; }
};

// An opaque 8-bit RGB picture with the few shapes the generator draws. Shapes are filled by
// testing pixel centres, so the output depends only on the arguments. Pixels outside the picture
// are clipped.
class CRaster
{
public:
    CRaster(int width, int height, CRgb background);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    const std::vector<std::uint8_t>& GetPixels() const { return m_pixels; }
    CRgb GetPixel(int x, int y) const;

    void SetPixel(int x, int y, CRgb colour);
    void FillRect(const CPanelRect& rect, CRgb colour);
    void FillRoundedRect(const CPanelRect& rect, int radius, CRgb colour);
    // A disc of pixels whose centres lie within `radius` of (cx, cy), in pixel-edge coordinates.
    void FillCircle(double cx, double cy, double radius, CRgb colour);
    void FillRing(double cx, double cy, double outerRadius, double innerRadius, CRgb colour);
    void FillTriangle(double x0, double y0, double x1, double y1, double x2, double y2, CRgb colour);
    // A line with round ends, `width` pixels thick.
    void DrawLine(double x0, double y0, double x1, double y1, double width, CRgb colour);

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
};

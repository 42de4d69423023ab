/*
 * Stores a picture as packed RGB bytes, row by row from the top, and fills shapes in it. Every
 * shape ends in SetPixel, the one place that writes and clips, so callers may draw across the
 * edges. Discs, rings and triangles scan a bounding box and test each pixel at its centre, x + 0.5
 * and y + 0.5; a line is a chain of discs.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>

CRaster::CRaster(int width, int height, CRgb background)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height * 3)
{
    FillRect({0, 0, width, height}, background);
}

// Unlike SetPixel this does not check its arguments: x and y must lie inside the picture.
CRgb CRaster::GetPixel(int x, int y) const
{
    const std::size_t at = (static_cast<std::size_t>(y) * m_width + x) * 3;
    return {m_pixels[at], m_pixels[at + 1], m_pixels[at + 2]};
}

void CRaster::SetPixel(int x, int y, CRgb colour)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    const std::size_t at = (static_cast<std::size_t>(y) * m_width + x) * 3;
    m_pixels[at] = colour.r;
    m_pixels[at + 1] = colour.g;
    m_pixels[at + 2] = colour.b;
}

void CRaster::FillRect(const CPanelRect& rect, CRgb colour)
{
    for (int y = rect.y; y <= rect.GetBottom(); ++y)
        for (int x = rect.x; x <= rect.GetRight(); ++x)
            SetPixel(x, y, colour);
}

void CRaster::FillRoundedRect(const CPanelRect& rect, int radius, CRgb colour)
{
    const double left = rect.x + radius;
    const double right = rect.x + rect.width - radius;
    const double top = rect.y + radius;
    const double bottom = rect.y + rect.height - radius;
    for (int y = rect.y; y <= rect.GetBottom(); ++y)
    {
        for (int x = rect.x; x <= rect.GetRight(); ++x)
        {
            // Distance of the pixel centre from the inner rectangle whose corners are rounded.
            const double dx = std::max({left - (x + 0.5), (x + 0.5) - right, 0.0});
            // Zero between top and bottom, so only corners are cut. With radius 4 the corner pixel
            // is 3.5 away both ways, and 24.5 exceeds 16, so it is skipped; one pixel further in
            // diagonally gives 12.5 and is painted.
            const double dy = std::max({top - (y + 0.5), (y + 0.5) - bottom, 0.0});
            if (dx * dx + dy * dy <= static_cast<double>(radius) * radius)
                SetPixel(x, y, colour);
        }
    }
}

void CRaster::FillCircle(double cx, double cy, double radius, CRgb colour)
{
    // A negative inner radius switches the hole test off; 0 would leave out a pixel centred
    // exactly on (cx, cy).
    FillRing(cx, cy, radius, -1.0, colour);
}

void CRaster::FillRing(double cx, double cy, double outerRadius, double innerRadius, CRgb colour)
{
    const int x0 = static_cast<int>(std::floor(cx - outerRadius));
    const int y0 = static_cast<int>(std::floor(cy - outerRadius));
    const int x1 = static_cast<int>(std::ceil(cx + outerRadius));
    const int y1 = static_cast<int>(std::ceil(cy + outerRadius));
    for (int y = y0; y <= y1; ++y)
    {
        for (int x = x0; x <= x1; ++x)
        {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const double squared = dx * dx + dy * dy;
            if (squared <= outerRadius * outerRadius && (innerRadius < 0 || squared > innerRadius * innerRadius))
                SetPixel(x, y, colour);
        }
    }
}

void CRaster::FillTriangle(double x0, double y0, double x1, double y1, double x2, double y2, CRgb colour)
{
    // Cross product whose sign tells on which side of the edge from a to b the point p lies.
    const auto side = [](double ax, double ay, double bx, double by, double px, double py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    const int left = static_cast<int>(std::floor(std::min({x0, x1, x2})));
    const int right = static_cast<int>(std::ceil(std::max({x0, x1, x2})));
    const int top = static_cast<int>(std::floor(std::min({y0, y1, y2})));
    const int bottom = static_cast<int>(std::ceil(std::max({y0, y1, y2})));
    for (int y = top; y <= bottom; ++y)
    {
        for (int x = left; x <= right; ++x)
        {
            const double px = x + 0.5;
            const double py = y + 0.5;
            const double a = side(x0, y0, x1, y1, px, py);
            const double b = side(x1, y1, x2, y2, px, py);
            const double c = side(x2, y2, x0, y0, px, py);
            // Accepts either sign, so the corners may be given in either winding order; zero
            // counts as inside, so centres on an edge are painted.
            if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0))
                SetPixel(x, y, colour);
        }
    }
}

void CRaster::DrawLine(double x0, double y0, double x1, double y1, double width, CRgb colour)
{
    const double length = std::hypot(x1 - x0, y1 - y0);
    // Discs at most half a pixel apart leave no gaps: a length of 11 takes 22 steps. The minimum
    // of 1 keeps a zero-length line from dividing by zero and draws it as a dot.
    const int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
    for (int i = 0; i <= steps; ++i)
    {
        const double t = static_cast<double>(i) / steps;
        FillCircle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, colour);
    }
}

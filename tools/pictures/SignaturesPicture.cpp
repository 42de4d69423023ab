#include "Pictures.h"

#include <cmath>

// Three looping pen strokes on paper: curves of our own, no one's hand.
CRaster DrawSignaturesPicture()
{
    const int width = 160;
    const int height = 200;
    CRaster picture(width, height, {246, 244, 236});
    const CRgb ink = {34, 42, 92};
    const double pi = 3.14159265358979323846;

    struct Stroke
    {
        double centreY;
        double spanX;
        double spanY;
        double loopsX;
        double loopsY;
        double phase;
    };
    const Stroke strokes[] = {
        {42, 62, 16, 1.0, 3.0, 0.4},
        {100, 58, 20, 2.0, 5.0, 1.1},
        {158, 66, 14, 1.0, 4.0, 2.3},
    };
    for (const Stroke& stroke : strokes)
    {
        const int steps = 720;
        double lastX = 0;
        double lastY = 0;
        for (int i = 0; i <= steps; ++i)
        {
            const double t = 2 * pi * i / steps;
            // The pen sweeps left to right while it loops, and presses harder mid-stroke.
            const double x = width / 2.0 + stroke.spanX * std::sin(stroke.loopsX * t + stroke.phase) * (0.6 + 0.4 * std::cos(t));
            const double y = stroke.centreY + stroke.spanY * std::sin(stroke.loopsY * t);
            const double pen = 1.2 + 0.9 * std::sin(t / 2);
            if (i > 0)
                picture.DrawLine(lastX, lastY, x, y, pen, ink);
            lastX = x;
            lastY = y;
        }
        // An underline below each stroke.
        picture.DrawLine(width / 2.0 - stroke.spanX, stroke.centreY + stroke.spanY + 8,
                         width / 2.0 + stroke.spanX * 0.7, stroke.centreY + stroke.spanY + 5, 1.4, ink);
    }
    return picture;
}

#pragma once

// Plain pixel geometry of the panel drawing. No wxWidgets, so that the picture generator in
// tools/ and the headless tests share the layout with the panel itself.

struct CPanelPoint
{
    int x = 0;
    int y = 0;

    constexpr bool operator==(const CPanelPoint& other) const { return x == other.x && y == other.y; }
    constexpr bool operator!=(const CPanelPoint& other) const { return !(*this == other); }
};

struct CPanelSize
{
    int width = 0;
    int height = 0;
};

// A rectangle of pixels from (x, y) to (x + width - 1, y + height - 1); one with a width or
// height of 0 or less holds no pixel.
struct CPanelRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int GetRight() const { return x + width - 1; }
    constexpr int GetBottom() const { return y + height - 1; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    constexpr bool operator==(const CPanelRect& other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
    constexpr bool operator!=(const CPanelRect& other) const { return !(*this == other); }

    constexpr bool Contains(CPanelPoint point) const
    {
        return point.x >= x && point.y >= y && point.x <= GetRight() && point.y <= GetBottom();
    }

    constexpr bool Contains(const CPanelRect& other) const
    {
        return !other.IsEmpty() && Contains(CPanelPoint{other.x, other.y}) &&
               Contains(CPanelPoint{other.GetRight(), other.GetBottom()});
    }

    constexpr bool Intersects(const CPanelRect& other) const
    {
        return !IsEmpty() && !other.IsEmpty() && other.x <= GetRight() && x <= other.GetRight() &&
               other.y <= GetBottom() && y <= other.GetBottom();
    }
};

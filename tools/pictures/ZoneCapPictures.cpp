#include "Pictures.h"

// The end caps of a zone bar: 5 x 8 handles a little taller than the bar between them (the strip
// draws the bar one pixel in from the caps' top and bottom), with a rim and a light grip line.
namespace
{
constexpr int kWidth = 5;
constexpr int kHeight = 8;

struct CCapColours
{
    CRgb fill;
    CRgb rim;
    CRgb corner;
    CRgb grip;
};

// Active zones in the bar colour (213, 23, 143), inactive ones in its grey (153, 153, 153).
const CCapColours kActive = {{213, 23, 143}, {132, 12, 86}, {96, 8, 62}, {248, 176, 218}};
const CCapColours kInactive = {{153, 153, 153}, {96, 96, 96}, {72, 72, 72}, {214, 214, 214}};

// The rim runs round the outer end (column 0 of a left cap); the inner end meets the bar.
CRaster DrawCap(const CCapColours& colours, bool left)
{
    CRaster cap(kWidth, kHeight, colours.fill);
    const int outer = left ? 0 : kWidth - 1;
    cap.FillRect({0, 0, kWidth, 1}, colours.rim);
    cap.FillRect({0, kHeight - 1, kWidth, 1}, colours.rim);
    cap.FillRect({outer, 0, 1, kHeight}, colours.rim);
    cap.SetPixel(outer, 0, colours.corner);
    cap.SetPixel(outer, kHeight - 1, colours.corner);
    cap.FillRect({left ? 2 : kWidth - 3, 2, 1, kHeight - 4}, colours.grip);
    return cap;
}
} // namespace

CRaster DrawZoneLeftPicture() { return DrawCap(kActive, true); }
CRaster DrawZoneLeftGreyPicture() { return DrawCap(kInactive, true); }
CRaster DrawZoneRightPicture() { return DrawCap(kActive, false); }
CRaster DrawZoneRightGreyPicture() { return DrawCap(kInactive, false); }

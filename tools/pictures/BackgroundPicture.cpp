/*
 * Paints the whole control panel onto one CRaster: bevel, groove and display first, then a dark
 * well and its art for each entry of the widget table, and the two switches last. The helpers take
 * a control's rectangle and place art of fixed size around its centre. Nothing blends, so later
 * shapes cover earlier ones, and rims and highlights are what a smaller shape leaves showing of a
 * larger one below it. Reordering the calls changes the picture.
 */
#include "Pictures.h"

#include <cmath>
#include <string>

#include "edition/TrivexQXVentoLayout.h"

// The panel in greys, so that the hover frame (238, 238, 238), the selection frames (magenta,
// (213, 23, 143) to (253, 143, 183)) and the black label text all stand out against it.
namespace
{
const CRgb kPanel = {200, 200, 200};
const CRgb kPanelEdge = {150, 150, 150};
const CRgb kPanelLight = {226, 226, 226};
const CRgb kGrooveDark = {166, 166, 166};
const CRgb kWell = {70, 70, 70};
const CRgb kKnobRim = {160, 160, 160};
const CRgb kKnobBody = {122, 122, 122};
const CRgb kKnobCap = {104, 104, 104};
const CRgb kPointer = {232, 232, 232};
const CRgb kButtonFace = {150, 150, 150};
const CRgb kButtonLight = {184, 184, 184};
const CRgb kButtonShade = {118, 118, 118};
const CRgb kSymbol = {40, 40, 40};
const CRgb kRecordRed = {190, 36, 36};
const CRgb kSlot = {24, 24, 24};
const CRgb kTick = {120, 120, 120};
const CRgb kCap = {186, 186, 186};
const CRgb kCapLine = {60, 60, 60};
const CRgb kPad = {114, 118, 126};
const CRgb kPadLight = {140, 144, 152};
const CRgb kSocketMetal = {168, 168, 168};
const CRgb kSocketRing = {44, 44, 44};
const CRgb kSocketHole = {14, 14, 14};
const CRgb kDisplayFrame = {48, 54, 50};
const CRgb kDisplayGlass = {84, 100, 88};

// Centres are in pixel-edge coordinates, as the circle and triangle fills expect: x 10 with width
// 5 gives 12.5, the middle of pixel 12, while width 4 gives 12, the edge between pixels 11 and 12.
double CentreX(const CPanelRect& r) { return r.x + r.width / 2.0; }
double CentreY(const CPanelRect& r) { return r.y + r.height / 2.0; }

// A rectangle of the given size centred in another, rounded down to whole pixels.
CPanelRect Centred(const CPanelRect& outer, int width, int height)
{
    // An odd spare pixel goes to the right or below: 34 in a width of 41 starts 3 in and leaves 4.
    return {outer.x + (outer.width - width) / 2, outer.y + (outer.height - height) / 2, width, height};
}

void DrawKnob(CRaster& picture, const CPanelRect& well, bool encoder)
{
    const double cx = CentreX(well);
    const double cy = CentreY(well);
    // Largest disc first: the next ones leave a rim 1.5 wide and a body ring from radius 11 to
    // 15.5.
    picture.FillCircle(cx, cy, 17, kKnobRim);
    picture.FillCircle(cx, cy, 15.5, kKnobBody);
    picture.FillCircle(cx, cy, 11, kKnobCap);
    if (encoder)
    {
        // An endless encoder: notches all round and no end stop.
        const double pi = 3.14159265358979323846;
        for (int notch = 0; notch < 12; ++notch)
        {
            // Sine for x and minus cosine for y start at the top and go clockwise, 30 degrees a
            // step: notch 3 sits at (cx + 13.5, cy). With radius 1.1 a notch spans 12.4 to 14.6,
            // inside the body ring.
            const double angle = 2 * pi * notch / 12;
            picture.FillCircle(cx + 13.5 * std::sin(angle), cy - 13.5 * std::cos(angle), 1.1, kKnobRim);
        }
    }
    // Drawn last so that it covers the notch at the top.
    picture.DrawLine(cx, cy - 3, cx, cy - 14, 2, kPointer);
}

void DrawButton(CRaster& picture, const CPanelRect& well)
{
    const CPanelRect face = Centred(well, 34, 19);
    picture.FillRoundedRect(face, 4, kButtonShade);
    // One row shorter than the shade, which leaves row 18 dark. The face then covers rows 1 to 16,
    // so light shows in rows 0 and 17 and in the outer columns.
    picture.FillRoundedRect({face.x, face.y, face.width, face.height - 1}, 4, kButtonLight);
    picture.FillRoundedRect({face.x + 1, face.y + 1, face.width - 2, face.height - 3}, 3, kButtonFace);
}

// The transport symbols, by the control's name.
void DrawTransportSymbol(CRaster& picture, const CPanelRect& well, const std::string& name)
{
    // A name without a branch draws nothing and leaves the button blank.
    const double cx = CentreX(well);
    const double cy = CentreY(well);
    if (name == "Rewind")
    {
        picture.FillTriangle(cx - 8, cy, cx, cy - 5, cx, cy + 5, kSymbol);
        picture.FillTriangle(cx, cy, cx + 8, cy - 5, cx + 8, cy + 5, kSymbol);
    }
    else if (name == "Forward")
    {
        picture.FillTriangle(cx - 8, cy - 5, cx, cy, cx - 8, cy + 5, kSymbol);
        picture.FillTriangle(cx, cy - 5, cx + 8, cy, cx, cy + 5, kSymbol);
    }
    else if (name == "Stop")
        picture.FillRect({static_cast<int>(cx) - 5, static_cast<int>(cy) - 5, 10, 10}, kSymbol);
    else if (name == "Play")
        picture.FillTriangle(cx - 4, cy - 6, cx + 6, cy, cx - 4, cy + 6, kSymbol);
    else if (name == "Loop")
    {
        picture.FillRing(cx, cy, 6.5, 4.0, kSymbol);
        // Cuts a gap into the ring by painting the button's face colour over it, so it has to come
        // after the ring and before the arrow head.
        picture.FillRect({static_cast<int>(cx) + 1, static_cast<int>(cy) - 7, 6, 5}, kButtonFace);
        picture.FillTriangle(cx + 1, cy - 8.5, cx + 6, cy - 5, cx + 1, cy - 1.5, kSymbol);
    }
    else if (name == "Record")
        picture.FillCircle(cx, cy, 5.5, kRecordRed);
}

void DrawSlider(CRaster& picture, const CPanelRect& well)
{
    const CPanelRect slot = Centred(well, 6, 80);
    for (int tick = 0; tick <= 8; ++tick)
    {
        // Nine ticks, 9 rows apart, at rows 4 to 76 of the 80-row slot.
        const int y = slot.y + 4 + tick * 9;
        picture.FillRect({slot.x - 9, y, 5, 1}, kTick);
        picture.FillRect({slot.GetRight() + 5, y, 5, 1}, kTick);
    }
    picture.FillRect(slot, kSlot);
    // The cap sits at mid-travel, on rows 34 to 45 of the slot, and hides the fifth tick at row
    // 40.
    const CPanelRect cap = Centred(well, 30, 12);
    picture.FillRoundedRect(cap, 2, kCap);
    picture.FillRect({cap.x + 2, cap.y + 5, cap.width - 4, 2}, kCapLine);
}

void DrawDrumPad(CRaster& picture, const CPanelRect& well)
{
    const CPanelRect pad = Centred(well, 36, 34);
    picture.FillRoundedRect(pad, 5, kPadLight);
    picture.FillRoundedRect({pad.x + 1, pad.y + 2, pad.width - 2, pad.height - 3}, 4, kPad);
}

void DrawPedalSocket(CRaster& picture, const CPanelRect& well)
{
    const double cx = CentreX(well);
    const double cy = CentreY(well);
    picture.FillCircle(cx, cy, 13, kSocketMetal);
    picture.FillCircle(cx, cy, 8, kSocketRing);
    picture.FillCircle(cx, cy, 4.5, kSocketHole);
}

// The listen switch takes templates in (an arrow down), the send switch gives them out (up).
void DrawSwitch(CRaster& picture, const CPanelRect& rect, bool pointsDown)
{
    // The widget loop fills wells for its own entries; a switch is drawn outside it and fills its
    // own.
    picture.FillRect(rect, kWell);
    DrawButton(picture, rect);
    const double cx = CentreX(rect);
    const double cy = CentreY(rect);
    if (pointsDown)
        picture.FillTriangle(cx - 5, cy - 3, cx + 5, cy - 3, cx, cy + 4, kSymbol);
    else
        picture.FillTriangle(cx - 5, cy + 3, cx + 5, cy + 3, cx, cy - 4, kSymbol);
}
} // namespace

CRaster DrawBackgroundPicture()
{
    const CPanelSize size = kTrivexQXVentoBackgroundSize;
    CRaster picture(size.width, size.height, kPanel);

    // A bevelled edge round the panel.
    picture.FillRect({0, 0, size.width, 2}, kPanelLight);
    picture.FillRect({0, 0, 2, size.height}, kPanelLight);
    // These follow the light strips, so the top right and bottom left corners end up dark.
    picture.FillRect({0, size.height - 2, size.width, 2}, kPanelEdge);
    picture.FillRect({size.width - 2, 0, 2, size.height}, kPanelEdge);

    // A groove between the knob section and the slider section, in the gap between their labels.
    picture.FillRect({452, 12, 1, 260}, kGrooveDark);
    picture.FillRect({453, 12, 1, 260}, kPanelLight);

    // The unit's display, in the free corner right of the pedals.
    picture.FillRoundedRect({668, 296, 206, 64}, 4, kDisplayFrame);
    picture.FillRect({676, 304, 190, 48}, kDisplayGlass);

    for (const CWidgetPlace& widget : GetTrivexQXVentoWidgets())
    {
        // Fills the whole hit rectangle before the art; a kind without a case below keeps just
        // this dark well.
        picture.FillRect(widget.hitRect, kWell);
        switch (widget.kind)
        {
        case eKindKnob:
            // Start position 0 makes this a prefix test: "Encoder 1" gets notches, "My Encoder"
            // does not.
            DrawKnob(picture, widget.hitRect, widget.name.rfind("Encoder", 0) == 0);
            break;
        case eKindButton:
            DrawButton(picture, widget.hitRect);
            DrawTransportSymbol(picture, widget.hitRect, widget.name);
            break;
        case eKindSlider:
            DrawSlider(picture, widget.hitRect);
            break;
        case eKindDrumPad:
            DrawDrumPad(picture, widget.hitRect);
            break;
        case eKindPedal:
            DrawPedalSocket(picture, widget.hitRect);
            break;
        default:
            break;
        }
    }
    DrawSwitch(picture, kTrivexQXVentoListenSwitchRect, true);
    DrawSwitch(picture, kTrivexQXVentoSendSwitchRect, false);
    return picture;
}

#pragma once

#include "view/PanelRect.h"

// The shape classes of the panel's control widgets. A kind chooses the size of the widget's
// frame; the hit rectangle is that frame moved in at the left and top (see GetControlHitRect).
// Kinds 0 to 3 and 5 exist for other units and have no name here.
enum eControlKind
{
    eKindPedal = 4,
    eKindTextBox = 6, // sized by its character count, see GetTextBoxRect
    eKindButton = 7,
    eKindKnob = 8, // pots and encoders
    eKindSlider = 9,
    eKindDrumPad = 10
};

// Width and height of a kind's frame before the inset; 0 x 0 for the text box and unknown kinds.
constexpr CPanelSize GetControlKindSize(int kind)
{
    switch (kind)
    {
    case 0:
    case 1:
    case eKindPedal:
        return {34, 34};
    case 2:
        return {36, 90};
    case 3:
        return {36, 18};
    case 5:
        return {36, 34};
    case eKindButton:
        return {41, 27};
    case eKindKnob:
        return {43, 44};
    case eKindSlider:
        return {44, 90};
    case eKindDrumPad:
        return {43, 42};
    default:
        return {0, 0};
    }
}

// The frame of a widget placed at a position, before the inset. An unknown kind has an empty
// frame at (0, 0).
constexpr CPanelRect GetControlFrameRect(int kind, CPanelPoint position)
{
    const CPanelSize size = GetControlKindSize(kind);
    if (size.width == 0)
        return {0, 0, 0, 0};
    return {position.x, position.y, size.width, size.height};
}

// The rectangle a text-box widget (kind 6) covers: it has no inset.
constexpr CPanelRect GetTextBoxRect(CPanelPoint position, int textBoxCount, int cellWidth)
{
    return {position.x - 3, position.y - 3, textBoxCount * (cellWidth + 1) + 5, cellWidth + 6};
}

// The rectangle that is hit-tested, framed and used for the widget's centre: the frame moved in
// by 2 at the left and top and made 3 narrower and 4 lower, which leaves the frame's drawn edge
// outside the pointer's reach.
constexpr CPanelRect GetControlHitRect(int kind, CPanelPoint position)
{
    const CPanelRect frame = GetControlFrameRect(kind, position);
    return {frame.x + 2, frame.y + 2, frame.width - 3, frame.height - 4};
}

// Where a widget's label is drawn: the label offset taken from the lower left corner of the
// frame before the inset.
constexpr CPanelPoint GetControlLabelOrigin(int kind, CPanelPoint position, CPanelPoint labelOffset)
{
    const CPanelRect frame = GetControlFrameRect(kind, position);
    return {frame.x + labelOffset.x, frame.y + frame.height + labelOffset.y};
}

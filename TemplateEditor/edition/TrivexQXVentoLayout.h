#pragma once

#include <string>
#include <vector>

#include "view/ControlKind.h"
#include "view/PanelRect.h"

// The drawing of the Trivex QX Vento: where each of its controls sits on the background picture,
// which is also the main frame's client area. The panel builds its widgets from this table and
// the picture generator in tools/pictures draws the unit from it, so the two cannot drift apart.
// No wxWidgets here: the generator and the headless tests use it without a display.

// Size of the background picture the layout is drawn for.
constexpr CPanelSize kTrivexQXVentoBackgroundSize = {900, 440};

// Distance between the widgets of one row.
constexpr int kTrivexQXVentoRowPitch = 54;

// Characters of a control name on its label; the device profile's display name length.
constexpr int kTrivexQXVentoLabelCharacters = 8;

// Lines of a control label: name, message type and channel.
constexpr int kTrivexQXVentoLabelLines = 3;

// The listen and send switches; the zones switch has no place on this unit.
constexpr CPanelRect kTrivexQXVentoListenSwitchRect = {493, 299, 38, 23};
constexpr CPanelRect kTrivexQXVentoSendSwitchRect = {545, 299, 38, 23};

// A row of eight widgets, or a single one. Widget i of a row has control index first index + i,
// x = position x + i * row pitch, and the name "<name> <i + 1>"; a single widget has the name as
// it stands.
struct CLayoutRow
{
    int firstIndex;
    int count; // 8 for a row, 1 for a single control
    const char* name;
    int kind; // eControlKind
    CPanelPoint position;
    CPanelPoint labelOffset; // from the lower left corner of the frame before the inset
};

// Creation order, which is the order the panel's hit tests, navigation and drawing follow.
// Control indexes 64 to 69 (wheels and auxiliary controllers) and 78 to 85 have no widget.
inline constexpr CLayoutRow kTrivexQXVentoLayout[] = {
    {24, 8, "Left Top Button", eKindButton, {17, 10}, {7, 3}},
    {8, 8, "Encoder", eKindKnob, {16, 65}, {8, 3}},
    {32, 8, "Left Middle Button", eKindButton, {17, 142}, {7, 3}},
    {0, 8, "Pot", eKindKnob, {16, 204}, {8, 3}},
    {70, 8, "Drumpad", eKindDrumPad, {16, 281}, {8, 8}},
    {16, 8, "Slider", eKindSlider, {459, 14}, {8, 6}},
    {40, 8, "Right Top Button", eKindButton, {460, 142}, {7, 3}},
    {48, 8, "Right Bottom Button", eKindButton, {460, 212}, {7, 3}},
    {57, 1, "Forward", eKindButton, {233, 378}, {7, 2}},
    {56, 1, "Rewind", eKindButton, {179, 378}, {7, 2}},
    {58, 1, "Stop", eKindButton, {288, 378}, {7, 2}},
    {59, 1, "Play", eKindButton, {341, 378}, {7, 2}},
    {61, 1, "Loop", eKindButton, {395, 378}, {7, 2}},
    {60, 1, "Record", eKindButton, {449, 378}, {7, 2}},
    {63, 1, "Expression Pedal", eKindPedal, {612, 374}, {3, -1}},
    {62, 1, "Control Pedal", eKindPedal, {558, 374}, {3, -1}},
};

// One widget of the layout, with the rectangles derived from its kind.
struct CWidgetPlace
{
    int index;
    std::string name;
    int kind;
    CPanelPoint position;
    CPanelPoint labelOffset;
    CPanelRect hitRect;      // hit-tested and framed
    CPanelPoint labelOrigin; // where the label's first line starts before centring
    CPanelRect labelArea;    // every pixel the label's text can ink
};

// The layout's widgets, one per drawn control, in creation order.
std::vector<CWidgetPlace> GetTrivexQXVentoWidgets();

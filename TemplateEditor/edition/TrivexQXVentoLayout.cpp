/*
 * Expands the compact row table into a flat list with one entry per widget, with the rectangles
 * for hits and labels already worked out.
 */
#include "edition/TrivexQXVentoLayout.h"

#include "view/LabelGeometry.h"
#include "view/PixelGlyphs.h"

std::vector<CWidgetPlace> GetTrivexQXVentoWidgets()
{
    std::vector<CWidgetPlace> widgets;
    for (const CLayoutRow& row : kTrivexQXVentoLayout)
    {
        for (int i = 0; i < row.count; ++i)
        {
            // The third encoder (i = 2) gets index 8 + 2 = 10, the name "Encoder 3" and x = 16 + 2
            // * 54 = 124.
            CWidgetPlace place;
            place.index = row.firstIndex + i;
            place.name = row.count == 1 ? std::string(row.name) : row.name + std::string(" ") + std::to_string(i + 1);
            place.kind = row.kind;
            place.position = {row.position.x + i * kTrivexQXVentoRowPitch, row.position.y};
            place.labelOffset = row.labelOffset;
            place.hitRect = GetControlHitRect(row.kind, place.position);
            place.labelOrigin = GetControlLabelOrigin(row.kind, place.position, row.labelOffset);
            // Needs labelOrigin, which in turn needs position, so these assignments have to stay
            // in this order.
            place.labelArea = GetLabelInkArea(place.labelOrigin, kGlyphCellSize, kTrivexQXVentoLabelCharacters,
                                              kTrivexQXVentoLabelLines);
            widgets.push_back(place);
        }
    }
    return widgets;
}

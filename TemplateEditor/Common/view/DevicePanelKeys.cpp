// The panel's keyboard navigation: Tab walks the controls in index order, the arrow keys move
// to the nearest control in their direction, Return and Space open the selected control.
#include "view/DevicePanel.h"

#include <cstdlib>

#include "model/EditorTemplate.h"
#include "model/PlacedControl.h"
#include "view/ControlButton.h"

namespace
{
enum eDirection
{
    eUp = 0,
    eDown = 1,
    eLeft = 2,
    eRight = 3
};

// Farther than any two points of the panel.
constexpr long kNoDistance = 10000000;

long SquaredDistance(const wxPoint& a, const wxPoint& b)
{
    const long dx = b.x - a.x;
    const long dy = b.y - a.y;
    return dx * dx + dy * dy;
}
} // namespace

bool IsInDirection(const wxPoint& from, const wxPoint& to, int direction, bool strict)
{
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    switch (direction)
    {
    case eUp:
        return to.y < from.y && (!strict || dy > dx);
    case eDown:
        return to.y > from.y && (!strict || dy > dx);
    case eLeft:
        return to.x < from.x && (!strict || dy < dx);
    case eRight:
        return to.x > from.x && (!strict || dy < dx);
    default:
        return false;
    }
}

// Indexes without a widget are stepped over; with no widget at all nothing is selected.
bool CDevicePanel::SelectNextControl(bool forward)
{
    CEditorTemplate* editorTemplate = GetTemplate();
    if (editorTemplate == nullptr)
        return true;
    const int last = editorTemplate->GetLastControlIndex();
    int index = m_selection.empty() ? (forward ? 0 : last)
                                    : editorTemplate->GetNextControlIndex(m_selection[0]->GetIndex(), forward);
    m_selection.Clear();
    for (int tries = 0; tries <= last; ++tries)
    {
        if (SelectControl(index, true))
            break;
        index = editorTemplate->GetNextControlIndex(index, forward);
    }
    return true;
}

int CDevicePanel::EditSelection()
{
    if (m_selection.empty())
        return 0;
    return m_selection.OpenEditor();
}

bool CDevicePanel::MoveSelection(int direction)
{
    if (m_selection.empty())
        return SelectControl(0, true);
    // The most recently added control is where the move starts.
    const int from = m_selection[m_selection.size() - 1]->GetIndex();
    if (FindButton(from) == nullptr)
        return false;
    const wxPoint centre = GetControlCentre(from);
    int to = FindNearestControl(from, centre, direction, true);
    if (to == from)
        to = FindNearestControl(from, centre, direction, false);
    m_selection.Clear();
    return SelectControl(to, true);
}

// On a tie the earlier widget in list order wins. Without a control in that direction the
// answer is from itself.
int CDevicePanel::FindNearestControl(int from, const wxPoint& centre, int direction, bool strict)
{
    int best = from;
    long bestDistance = kNoDistance;
    for (const CControlButton* button : m_buttons)
    {
        const int index = button->GetIndex();
        if (index == from)
            continue;
        const wxPoint candidate = GetControlCentre(index);
        const long distance = SquaredDistance(centre, candidate);
        if (distance < bestDistance && IsInDirection(centre, candidate, direction, strict))
        {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

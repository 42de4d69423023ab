#pragma once

#include <wx/gdicmn.h>

class CControlButton;
class wxDC;

// A pane of further control widgets for units whose controls do not all fit on the panel:
// collapsed it shows one page, expanded it stacks its pages downwards. The panel gives its panes
// the first look at every mouse event and every selection by index, and draws them in two
// passes around its own widgets. This edition creates no pane, so the panel's list stays empty;
// a unit that has panes implements this interface.
class CExpandPane
{
public:
    virtual ~CExpandPane() = default;

    // A press or release, as the panel's own; true when the pane handled it.
    virtual bool OnMouseButton(const wxPoint& point, bool doubleClick, bool editOnRelease, bool commandDown,
                               bool buttonUp) = 0;
    // Hover and tool tips of the pane's widgets; true when the pane handled the movement.
    virtual bool OnMouseMove(const wxPoint& point) = 0;
    // The panel's selection operations over the pane's widgets: true (or a widget) when the pane
    // holds the index.
    virtual bool SelectControl(int index, bool select) = 0;
    virtual void SelectAll(bool select) = 0;
    virtual CControlButton* FindButton(int index) = 0;
    virtual void Collapse() = 0;
    virtual void RedrawPages() = 0;
    // pass 0 comes before the panel's widgets, pass 1 after them.
    virtual void Draw(wxDC& dc, int pass) = 0;
};

#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

class wxDC;

// A rectangular switch of the panel drawn as a frame (the keyboard-zone switch). A click toggles
// it: the press and the release must both fall inside. A white switch shows only under the
// pointer.
class CFrameButton
{
public:
    CFrameButton(const wxRect& rect, const wxColour& colour);
    virtual ~CFrameButton() = default;

    // A press inside arms the switch (false); a release inside toggles it when armed and is
    // true even when it was not; anything outside is false and changes nothing.
    bool Click(const wxPoint& point, bool buttonUp);
    // Follows the pointer; leaving the rectangle disarms a press. True when hovered changed.
    bool UpdateHover(const wxPoint& point);
    virtual void Draw(wxDC& dc);

    const wxRect& GetRect() const { return m_rect; }
    void SetRect(const wxRect& rect) { m_rect = rect; }
    bool IsOn() const { return m_bOn; }
    void SetOn(bool on) { m_bOn = on; }
    bool IsPressed() const { return m_bPressed; }
    void SetPressed(bool pressed) { m_bPressed = pressed; }
    bool IsHovered() const { return m_bHovered; }

protected:
    wxRect m_rect;
    bool m_bOn = false;
    bool m_bPressed = false;
    bool m_bHovered = false;
    bool m_bAccent = false;
    wxColour m_colour;
};

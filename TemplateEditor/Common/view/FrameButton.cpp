/*
 * Keeps the on, armed and hovered state of a framed switch from the presses, releases and
 * movements it is given, and draws the frame from the hover state and colour.
 */
#include "view/FrameButton.h"

#include "view/HighlightFrame.h"

CFrameButton::CFrameButton(const wxRect& rect, const wxColour& colour) : m_rect(rect), m_colour(colour)
{
}

bool CFrameButton::Click(const wxPoint& point, bool buttonUp)
{
    if (!m_rect.Contains(point))
        return false;
    if (!buttonUp)
    {
        m_bPressed = true;
        return false;
    }
    if (m_bPressed)
        m_bOn = !m_bOn;
    m_bPressed = false;
    return true;
}

bool CFrameButton::UpdateHover(const wxPoint& point)
{
    const bool hovered = m_rect.Contains(point);
    if (!hovered)
        m_bPressed = false;
    const bool changed = hovered != m_bHovered;
    m_bHovered = hovered;
    return changed;
}

void CFrameButton::Draw(wxDC& dc)
{
    const bool white = m_colour == *wxWHITE;
    if (m_bHovered)
    {
        if (white)
            DrawHighlightFrame(dc, m_rect, m_bAccent, kHoverColour, 2);
        else
        {
            // The order matters: the first call draws both rings in the switch's colour, then the
            // second covers the inner one with the hover grey.
            DrawHighlightFrame(dc, m_rect, m_bAccent, m_colour, 2);
            DrawHighlightFrame(dc, wxRect(m_rect).Deflate(1), m_bAccent, kHoverColour, 1);
        }
    }
    else if (!white)
        DrawHighlightFrame(dc, m_rect, m_bAccent, m_colour, 2);
}

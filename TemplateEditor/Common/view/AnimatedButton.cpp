/*
 * Times a colour pulse from the elapsed milliseconds passed to Step, and draws the button's frame
 * from the resulting level or the hover state.
 */
#include "view/AnimatedButton.h"

#include "view/HighlightFrame.h"

CAnimatedButton::CAnimatedButton(const wxRect& rect, int periodMilliseconds)
    : CFrameButton(rect, *wxWHITE), m_period(periodMilliseconds)
{
}

bool CAnimatedButton::Step(int elapsedMilliseconds)
{
    m_time += elapsedMilliseconds;
    // With a period of 100 and calls of 50, the first step comes at 150 and the next at 300: time
    // beyond the period is not carried over.
    if (m_time - m_lastStep <= m_period)
        return false;
    // The level holds for one step at each end: 1, 2, 3, 4, 4, 3, 2, 1, 0, 0.
    if (m_bRising)
    {
        if (m_level + 1 > kTopLevel)
            m_bRising = false;
        else
            ++m_level;
    }
    else
    {
        if (m_level - 1 < 0)
            m_bRising = true;
        else
            --m_level;
    }
    m_lastStep = m_time;
    return m_bOn;
}

wxColour CAnimatedButton::GetLevelColour(int level)
{
    // Level 4 is the highest that fits: at 5 red would be 263 and wrap to 7.
    return wxColour(static_cast<unsigned char>(213 + 10 * level), static_cast<unsigned char>(23 + 30 * level),
                    static_cast<unsigned char>(143 + 10 * level));
}

void CAnimatedButton::Draw(wxDC& dc)
{
    if (m_bOn)
        DrawHighlightFrame(dc, m_rect, false, GetLevelColour(m_level), 2);
    else if (m_bHovered)
        DrawHighlightFrame(dc, m_rect, false, kHoverColour, 2);
}

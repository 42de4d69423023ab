#pragma once

#include <cstdint>

#include "view/FrameButton.h"

// A white switch that pulses while it is on: the listen and send switches. Its level runs from
// 0 up to 4 and back, one step each time more than a period has passed, whether or not the
// switch is on; only an on switch shows it.
class CAnimatedButton : public CFrameButton
{
public:
    CAnimatedButton(const wxRect& rect, int periodMilliseconds);

    // Adds the elapsed time and, once more than a period has passed since the last step, moves
    // the level one step. True when it stepped and the switch is on.
    bool Step(int elapsedMilliseconds);
    // On: a frame in the colour of the level; off and hovered: the hover frame; else nothing.
    void Draw(wxDC& dc) override;

    int GetLevel() const { return m_level; }
    // The frame colour at a level: (213, 23, 143) at 0 to (253, 143, 183) at 4.
    static wxColour GetLevelColour(int level);

private:
    static constexpr int kTopLevel = 4;

    int m_level = 0;
    int m_period;
    // The running sum of the elapsed times: 64 bits, so that a session left open for weeks never
    // wraps it (a wrapped sum would stop the pulse for good).
    std::int64_t m_lastStep = 0;
    std::int64_t m_time = 0;
    bool m_bRising = true;
};

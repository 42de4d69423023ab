/*
 * Tests the small drawing parts of the panel on their own: the label text of a control, the
 * switches and the highlight frames. The label tests take a control state from a PanelSession and
 * wrap it in a local CPlacedControl and CControlSpinner, so they read the composed strings without
 * painting. The switch tests need no session, since clicks, hover points and elapsed time are
 * passed in as arguments. The frame test paints into a bitmap and reads single pixels back.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include <wx/dcmemory.h>

#include "PanelSession.h"
#include "app/Preferences.h"
#include "model/BaseControlState.h"
#include "model/PlacedControl.h"
#include "view/AnimatedButton.h"
#include "view/ControlSpinner.h"
#include "view/FrameButton.h"
#include "view/HighlightFrame.h"
#include "view/PixelFont.h"

namespace
{
// One control setup and the two label lines it must give.
struct TagCase
{
    const char* what;
    eMIDIControlType type;
    int number;  // controller or note number
    int channel; // channel or MMC device number
    int program; // the off value
    const char* typeTag;
    const char* channelTag;
};

// Note names count 60 as C3, so 63, three semitones higher, is Eb3. SysEx and MMC have no channel
// line; MMC shows its device number in the type tag instead, as in MM127.
const TagCase kTagCases[] = {
    {"disabled", eMIDIDisabled, 0, 1, 0, " ", "CH:01"},
    {"CC 7", eMIDICC, 7, 3, 0, "CC007", "CH:03"},
    {"NRPN", eMIDINRPN, 0, 16, 0, "NRPN", "CH:16"},
    {"RPN", eMIDIRPN, 0, 1, 0, "RPN", "CH:01"},
    {"SysEx", eMIDISysEx, 0, 1, 0, "SYSEX", "-"},
    {"MMC", eMIDIMMC, 0, 127, 0, "MM127", "-"},
    {"note 60", eMIDINoteOn, 60, 10, 0, "C3", "CH:10"},
    {"note off 63", eMIDINoteOff, 63, 1, 0, "Eb3", "CH:01"},
    {"program 5", eMIDIProgramChange, 0, 1, 5, "PC005", "CH:01"},
    {"pitch bend", eMIDIPitchBend, 0, 1, 0, "PITCH", "CH:01"},
    {"drum", eMIDIDrumNote, 36, 10, 0, "DRUM", "CH:10"},
    {"aftertouch", eMIDIAftertouch, 0, 2, 0, "A.TCH", "CH:02"},
    {"bank select", eMIDIBankSelect, 0, 1, 0, "AARGH", "CH:01"},
};
} // namespace

TEST(PanelLabel, TypeAndChannelLines)
{
    PanelSession session;
    for (const TagCase& c : kTagCases)
    {
        SCOPED_TRACE(c.what);
        CBaseControlState& state = session.Assign(0, c.type, "X", c.number, c.channel);
        // The program change tag is made from the off value: number is 0 in that row, and 5 here
        // gives PC005.
        state.SetOffValue(c.program, false);
        CPlacedControl control(0, &state);
        CControlSpinner label(&control, false, -1, 0, false);
        EXPECT_EQ(label.GetTypeTag(), c.typeTag);
        EXPECT_EQ(label.GetChannelTag(), c.channelTag);
    }
}

TEST(PanelLabel, NameLine)
{
    PanelSession session;
    CBaseControlState& state = session.Assign(0, eMIDICC, "Filter   Cutoff");
    CPlacedControl control(0, &state);
    CControlSpinner label(&control, false, -1, 0, false);

    PreferenceValues& preferences = Preferences();
    // Preferences() returns a reference to shared values, so the old setting is kept and put back
    // below. The checks in between are EXPECTs, which do not leave the test before that happens.
    const int abbreviate = preferences.abbreviateNames;
    preferences.abbreviateNames = 0;
    state.SetName("Lfo speed   x");
    // Without abbreviation the name is cut after eight characters, "Lfo spee", and put in
    // capitals.
    EXPECT_EQ(label.ComposeText(), "LFO SPEE");
    state.SetName("Amp     env");
    EXPECT_EQ(label.ComposeText(), "AMP") << "trailing blanks of the cut go";
    preferences.abbreviateNames = 1;
    state.SetName("Filter Cutoff Frequency");
    // Only the length limit and the capitals are fixed here; the exact abbreviation is left open.
    EXPECT_LE(label.ComposeText().length(), 8u);
    EXPECT_EQ(label.ComposeText(), label.ComposeText().Upper());
    preferences.abbreviateNames = abbreviate;

    // This unit cannot name its MMC controls: they show their command.
    state.SetControlType(eMIDIMMC, true);
    state.SetMMCControlType(eMMCForward);
    EXPECT_EQ(label.ComposeText(), "FFW");
    // A command value of 0 has no text, so the line is empty.
    state.SetMMCControlType(static_cast<eMMCControl>(0));
    EXPECT_EQ(label.ComposeText(), "");
}

TEST(PanelLabel, LinesAreCentredOnFiveCharacters)
{
    PanelSession session;
    CPlacedControl control(0, &session.State(0));
    CControlSpinner label(&control, false, -1, 0, false);
    CControlSpinner compact(&control, true, -1, 0, false);
    // A glyph cell and one pixel of space make up the pitch; the offsets below are worked out from
    // 7.
    const int pitch = GetGlyphCellSize().GetWidth() + 1;
    ASSERT_EQ(pitch, 7);
    EXPECT_EQ(label.GetTextOffset("CC007"), 0);
    EXPECT_EQ(label.GetTextOffset(""), 17); // 2.5 pitches
    EXPECT_EQ(label.GetTextOffset("A."), 12); // 1.5 pitches, and 2 for the full stop
    EXPECT_EQ(label.GetTextOffset("ABC."), 5); // half a pitch, and 2
    // Eight characters are three more than five: -21 / 2 rounds toward zero to -10, so the line
    // starts left of the box. The compact label gives 0 for the same text.
    EXPECT_EQ(label.GetTextOffset("ABCDEFGH"), -10);
    EXPECT_EQ(compact.GetTextOffset("ABCDEFGH"), 0);
}

TEST(PanelSwitches, AClickToggleNeedsPressAndReleaseInside)
{
    // The switch covers x 10 to 29 and y 10 to 19. The second argument of Click is false for a
    // press and true for a release.
    CFrameButton button(wxRect(10, 10, 20, 10), *wxWHITE);
    EXPECT_FALSE(button.Click(wxPoint(5, 5), false));
    EXPECT_TRUE(button.Click(wxPoint(15, 15), true)) << "a release inside reports even unpressed";
    EXPECT_FALSE(button.IsOn());
    EXPECT_FALSE(button.Click(wxPoint(15, 15), false));
    EXPECT_TRUE(button.Click(wxPoint(16, 15), true));
    EXPECT_TRUE(button.IsOn());
    // Leaving the switch between press and release disarms it.
    EXPECT_TRUE(button.UpdateHover(wxPoint(15, 15)));
    button.Click(wxPoint(15, 15), false);
    EXPECT_TRUE(button.UpdateHover(wxPoint(50, 50)));
    // Both points are outside, so the hover state does not change and there is nothing to repaint.
    EXPECT_FALSE(button.UpdateHover(wxPoint(50, 51)));
    EXPECT_TRUE(button.Click(wxPoint(15, 15), true));
    // It was on before this press; a release that was still armed would have turned it off.
    EXPECT_TRUE(button.IsOn());
}

TEST(PanelSwitches, ALitSwitchPulsesOneStepPerPeriod)
{
    CAnimatedButton listen(wxRect(0, 0, 10, 10), 100);
    EXPECT_FALSE(listen.Step(150)) << "off: the level runs but nothing needs painting";
    EXPECT_EQ(listen.GetLevel(), 1);
    listen.SetOn(true);
    // The first step was taken at 150, and the period counts from there: 250 - 150 is exactly 100.
    // Counting from 100 would already give a step here.
    EXPECT_FALSE(listen.Step(100)) << "exactly one period is not more than a period";
    std::vector<int> levels;
    for (int i = 0; i < 10; ++i)
    {
        // The first pass comes 201 after the last step, yet the level moves by one only. At 4 and
        // at 0 it rests for one extra step before turning back.
        EXPECT_TRUE(listen.Step(101));
        levels.push_back(listen.GetLevel());
    }
    EXPECT_EQ(levels, (std::vector<int>{2, 3, 4, 4, 3, 2, 1, 0, 0, 1}));
    EXPECT_EQ(CAnimatedButton::GetLevelColour(0), wxColour(213, 23, 143));
    EXPECT_EQ(CAnimatedButton::GetLevelColour(4), wxColour(253, 143, 183));
}

// The clock sums every elapsed time it is given: an editor left open for weeks goes past what a
// 32-bit count of milliseconds holds, and the pulse must go on stepping.
TEST(PanelSwitches, TheSwitchKeepsPulsingPastTheRangeOfA32BitClock)
{
    CAnimatedButton listen(wxRect(0, 0, 10, 10), 100);
    listen.SetOn(true);
    // About 24.8 days in milliseconds. Two of them already exceed a signed 32-bit sum, and the 101
    // that follows takes the total past 2^32 as well.
    const int longPause = std::numeric_limits<int>::max();
    std::vector<int> levels;
    for (int elapsed : {longPause, longPause, 101, longPause, 101, 101})
    {
        EXPECT_TRUE(listen.Step(elapsed)) << elapsed;
        levels.push_back(listen.GetLevel());
    }
    // A long pause counts as one step, the same as 101 does.
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 4, 3}));
    EXPECT_FALSE(listen.Step(100)) << "one period after the last step is still not more than a period";
}

TEST(PanelSwitches, HighlightFramesAreTwoPixelsWithTheAccentInPlaceOfTheColour)
{
    wxBitmap bitmap(20, 20, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        // With the flag true the selection colour replaces the hover colour passed in. The frame
        // lies inside its rectangle, with (11, 9) as its last corner pixel.
        DrawHighlightFrame(dc, wxRect(2, 2, 10, 8), true, kHoverColour, 2);
        DrawHighlightFrame(dc, wxRect(14, 2, 5, 5), false, *wxBLUE, 1);
    }
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(PixelAt(image, 2, 2), kSelectionColour);
    EXPECT_EQ(PixelAt(image, 3, 3), kSelectionColour);
    EXPECT_EQ(PixelAt(image, 11, 9), kSelectionColour);
    EXPECT_EQ(PixelAt(image, 4, 4), *wxWHITE) << "the inside stays";
    EXPECT_EQ(PixelAt(image, 14, 2), *wxBLUE);
    EXPECT_EQ(PixelAt(image, 15, 3), *wxWHITE) << "a 1-pixel frame has one ring";
}

/*
 * Checks the picture files themselves, pixel by pixel, against what the drawing code relies on.
 * The pictures are loaded from the test resource directory, and the layout table says where
 * labels, widgets and switches lie on the background. Label areas must have one plain colour, the
 * rims of the hit rectangles must be dark, and the pulse colours may not occur.
 */
#include <gtest/gtest.h>

#include <wx/colour.h>
#include <wx/image.h>

#include "edition/TrivexQXVentoLayout.h"

namespace
{
wxImage LoadResource(const char* name)
{
    // The handler is added just once, when no PNG handler is registered yet; wxImage then owns it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    // If loading fails the image stays invalid, which is why the callers test IsOk before they
    // read pixels.
    image.LoadFile(wxString(TE_TEST_RESOURCE_DIR) + "/" + name, wxBITMAP_TYPE_PNG);
    return image;
}

wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

bool IsDark(const wxColour& c) { return c.Red() <= 100 && c.Green() <= 100 && c.Blue() <= 100; }

// The outer 2 pixels of a hit rectangle, where the hover and selection frames are drawn.
void ExpectDarkFrameRing(const wxImage& image, const CPanelRect& r)
{
    for (int y = r.y; y <= r.GetBottom(); ++y)
        for (int x = r.x; x <= r.GetRight(); ++x)
        {
            // Right and bottom are inclusive, so the ring is two pixels on each side: for a
            // rectangle from x 18 to 57, columns 18, 19, 56 and 57.
            if (x < r.x + 2 || y < r.y + 2 || x > r.GetRight() - 2 || y > r.GetBottom() - 2)
            {
                // A failed ASSERT leaves this helper only, so the caller goes on and reports the
                // other widgets too.
                ASSERT_TRUE(IsDark(PixelAt(image, x, y))) << "(" << x << ", " << y << ")";
            }
        }
}
} // namespace

// A transparent pixel would show whatever the off-screen bitmap held before.
TEST(Pictures, AreOpaque)
{
    for (const char* name : {"Font.png", "Background.png", "signatures.png", "Keyboard.png", "zoneleft.png",
                             "zoneleftgrey.png", "zoneright.png", "zonerightgrey.png"})
    {
        const wxImage image = LoadResource(name);
        ASSERT_TRUE(image.IsOk()) << name;
        EXPECT_FALSE(image.HasAlpha()) << name;
        EXPECT_FALSE(image.HasMask()) << name;
    }
}

TEST(Pictures, BackgroundKeepsLabelsPlainAndFramesVisible)
{
    const wxImage background = LoadResource("Background.png");
    ASSERT_TRUE(background.IsOk());
    ASSERT_EQ(background.GetWidth(), kTrivexQXVentoBackgroundSize.width);
    ASSERT_EQ(background.GetHeight(), kTrivexQXVentoBackgroundSize.height);

    // One pixel near the bottom edge, halfway across, serves as the reference for the plain panel
    // colour.
    const wxColour panel = PixelAt(background, kTrivexQXVentoBackgroundSize.width / 2, kTrivexQXVentoBackgroundSize.height - 4);
    EXPECT_GE(panel.Red(), 180);
    for (const CWidgetPlace& widget : GetTrivexQXVentoWidgets())
    {
        SCOPED_TRACE(widget.name);
        const CPanelRect& area = widget.labelArea;
        for (int y = area.y; y <= area.GetBottom(); ++y)
        {
            for (int x = area.x; x <= area.GetRight(); ++x)
            {
                // Equality must be exact, and the first differing pixel ends the whole test, since
                // this ASSERT stands in the test body.
                ASSERT_EQ(PixelAt(background, x, y), panel) << "label pixel (" << x << ", " << y << ")";
            }
        }
        ExpectDarkFrameRing(background, widget.hitRect);
    }
    ExpectDarkFrameRing(background, kTrivexQXVentoListenSwitchRect);
    ExpectDarkFrameRing(background, kTrivexQXVentoSendSwitchRect);
}

// The selection frames pulse from (213, 23, 143) to (253, 143, 183): no art may look like them.
TEST(Pictures, BackgroundHasNoSelectionColours)
{
    const wxImage background = LoadResource("Background.png");
    ASSERT_TRUE(background.IsOk());
    for (int y = 0; y < background.GetHeight(); ++y)
    {
        for (int x = 0; x < background.GetWidth(); ++x)
        {
            const wxColour c = PixelAt(background, x, y);
            // Both ends of the pulse meet these limits: 213 is above 23 + 60, and 253 is above 143
            // + 60. White does not, because its green is over 160.
            const bool magenta = c.Red() >= 200 && c.Green() <= 160 && c.Blue() >= 130 && c.Red() > c.Green() + 60;
            ASSERT_FALSE(magenta) << "(" << x << ", " << y << ")";
        }
    }
}

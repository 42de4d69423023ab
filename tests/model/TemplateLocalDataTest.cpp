/*
 * Checks the settings a template holds about itself: their defaults, the reset to them, the length
 * limits of the two names and the independence of copies. A name has two views: the text getter
 * drops trailing spaces, while the byte getter returns what will be saved, spaces included. Length
 * limits apply to the stored bytes, 35 for the name and 13 for the manufacturer.
 */
#include <gtest/gtest.h>

#include "model/TemplateLocalData.h"

TEST(TemplateLocalData, Defaults)
{
    const CTemplateLocalData data;
    EXPECT_EQ(data.GetName(), "Untitled");
    EXPECT_EQ(data.GetMfrName(), "Unknown");
    EXPECT_EQ(data.GetKeyboardMIDIChannel(), 0);
    EXPECT_EQ(data.GetVelocityCurve(), 2);
    EXPECT_EQ(data.GetOctave(), 4);
    EXPECT_TRUE(data.IsMIDIPort1Enabled());
    EXPECT_TRUE(data.IsMIDIPort2Enabled());
    EXPECT_TRUE(data.IsUSBPortEnabled());
    EXPECT_TRUE(data.HasAftertouch());
    EXPECT_FALSE(data.HasPotPickup());
    EXPECT_FALSE(data.HasAutoSnapshot());
    EXPECT_FALSE(data.IsSynthTemplate());
    EXPECT_EQ(data.GetNumGroupPages(), 1);
    EXPECT_EQ(data.GetGroupPageNumber(), 1);
    EXPECT_EQ(data.GetPadXType(), 0);
    EXPECT_EQ(data.GetTranspose(), 0);
}

TEST(TemplateLocalData, SetDefaultsRestoresEverySetting)
{
    CTemplateLocalData data;
    // Moves five settings off their defaults first, as the reset would otherwise have nothing to
    // prove.
    data.SetName("Strings");
    data.SetOctave(7);
    data.EnableMIDIPort2(false);
    data.SetTranspose(-12);
    data.SetUnitFlag(1);
    data.SetDefaults();
    EXPECT_EQ(data.GetName(), "Untitled");
    EXPECT_EQ(data.GetOctave(), 4);
    EXPECT_TRUE(data.IsMIDIPort2Enabled());
    EXPECT_EQ(data.GetTranspose(), 0);
    EXPECT_EQ(data.GetUnitFlag(), 0);
}

TEST(TemplateLocalData, NameLimits)
{
    const struct
    {
        const char* text;
        const char* name;
        const char* mfrName;
    } cases[] = {
        {"A name of exactly forty characters long!", "A name of exactly forty characters ", "A name of exa"},
        {"Exactly thirty-five characters here", "Exactly thirty-five characters here", "Exactly thirt"},
        {"Pads   ", "Pads", "Pads"},
        {"", "", ""},
    };
    for (const auto& c : cases)
    {
        CTemplateLocalData data;
        data.SetName(c.text);
        data.SetMfrName(c.text);
        // Trim works on the right end by default, matching the getter.
        EXPECT_EQ(data.GetName(), wxString(c.name).Trim()) << c.text;
        EXPECT_EQ(data.GetMfrName(), wxString(c.mfrName).Trim()) << c.text;
        EXPECT_LE(data.GetNameBytes().size(), 35u);
        EXPECT_LE(data.GetMfrNameBytes().size(), 13u);
    }
}

TEST(TemplateLocalData, NamesKeepTheirBytesForSaving)
{
    CTemplateLocalData data;
    data.SetName("Lead  ");
    EXPECT_EQ(data.GetName(), "Lead");
    EXPECT_EQ(data.GetNameBytes(), "Lead  ");
    // Characters the unit cannot show become one replacement each; the name keeps its length.
    data.SetMfrName(wxString::FromUTF8("Jos\u00e9 M\u00fcller"));
    // Each accented letter takes two bytes in UTF-8 but yields a single question mark, so 11
    // characters stay 11 bytes, within the limit of 13.
    EXPECT_EQ(data.GetMfrNameBytes(), "Jos? M?ller");
}

TEST(TemplateLocalData, CopyIsIndependent)
{
    CTemplateLocalData original;
    original.SetName("Drums");
    original.SetPadYType(3);
    CTemplateLocalData copy = original;
    // Renaming the copy must not reach the original, while the pad type set before copying must
    // have come along.
    copy.SetName("Bass");
    EXPECT_EQ(original.GetName(), "Drums");
    EXPECT_EQ(copy.GetPadYType(), 3);
}

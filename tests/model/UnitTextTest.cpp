/*
 * Pins the conversion between unit bytes and wxString: one character per byte both ways, 7-bit
 * values unchanged, others replaced.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/UnitText.h"

TEST(UnitText, SevenBitTextPassesUnchangedBothWays)
{
    const std::string bytes("Pot 1 ~\x7F", 8);
    const wxString text = UnitBytesToText(bytes.data(), bytes.size());
    EXPECT_EQ(text.length(), 8u);
    EXPECT_EQ(TextToUnitBytes(text), bytes);
}

TEST(UnitText, OtherCharactersBecomeOnePrintableReplacement)
{
    const wxString text = wxString::FromUTF8("Caf\u00e9 \u00c4 \u266b");
    const std::string bytes = TextToUnitBytes(text);
    EXPECT_EQ(bytes, "Caf? ? ?");
    // Counts characters, not UTF-8 bytes: the accented letters and the note take two or three
    // bytes there, yet each gives one '?', so both lengths are 8.
    EXPECT_EQ(bytes.size(), text.length());
    EXPECT_NE(kUnitReplacementChar, '\0');
    EXPECT_NE(kUnitReplacementChar, ' ');
}

TEST(UnitText, DecodingKeepsNulsAndReplacesHighBytes)
{
    const char bytes[] = {'A', '\0', 'B', static_cast<char>(0x80), static_cast<char>(0xFF)};
    const wxString text = UnitBytesToText(bytes, sizeof bytes);
    ASSERT_EQ(text.length(), 5u);
    EXPECT_EQ(text[1], wxUniChar(0));
    // Without the length 5 the expected string would end at the NUL, as "A".
    EXPECT_EQ(TextToUnitBytes(text), std::string("A\0B??", 5));
}

/*
 * Checks the exact text Base64Encode produces: its fill characters, its line cutting, and that it
 * adds to the caller's string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Base64.h"

namespace
{
std::string Encode(const std::vector<unsigned char>& bytes)
{
    std::string text;
    Base64Encode(bytes.data(), bytes.size(), text);
    return text;
}

std::vector<unsigned char> Bytes(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

struct Base64Case
{
    const char* name;
    std::vector<unsigned char> input;
    std::string expected;
};
} // namespace

TEST(Base64Test, EncodesGroupsWithFillCharacters)
{
    // Non-empty input ends with a line feed, empty input gives nothing. For "fo", the 16 bits
    // split into 25, 38 and, filled up with two zero bits, 60: Z, m, 8 and one fill character.
    const std::vector<Base64Case> cases = {
        {"empty", {}, ""},
        {"one byte", Bytes("f"), "Zg==\n"},
        {"two bytes", Bytes("fo"), "Zm8=\n"},
        {"three bytes", Bytes("foo"), "Zm9v\n"},
        {"six bytes", Bytes("foobar"), "Zm9vYmFy\n"},
        {"every bit set and clear", {0xFF, 0xFE, 0x00, 0x3E, 0x3F}, "//4APj8=\n"},
        {"last alphabet characters", {0xFB, 0xFF}, "+/8=\n"},
    };
    for (const Base64Case& c : cases)
        EXPECT_EQ(Encode(c.input), c.expected) << c.name;
}

TEST(Base64Test, CutsLinesOf54BytesInto72Characters)
{
    const std::string full(72, 'A'); // 54 zero bytes
    EXPECT_EQ(Encode(std::vector<unsigned char>(54, 0)), full + "\n");
    // 54 bytes are 18 groups of three, so byte 55 starts a new line; exactly 54 or 108 bytes leave
    // no empty line behind.
    EXPECT_EQ(Encode(std::vector<unsigned char>(55, 0)), full + "\nAA==\n");
    EXPECT_EQ(Encode(std::vector<unsigned char>(108, 0)), full + "\n" + full + "\n");
    EXPECT_EQ(Encode(std::vector<unsigned char>(110, 0xFF)),
              std::string(72, '/') + "\n" + std::string(72, '/') + "\n//8=\n");
}

TEST(Base64Test, AppendsToTheGivenText)
{
    // Encode starts from an empty string, so only this test would notice existing text being
    // overwritten.
    std::string text = "head\n";
    const unsigned char bytes[] = {'M', 'a', 'n'};
    Base64Encode(bytes, sizeof bytes, text);
    EXPECT_EQ(text, "head\nTWFu\n");
}

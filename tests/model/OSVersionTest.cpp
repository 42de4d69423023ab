/*
 * Checks how a version is unpacked from two bytes, printed as text and ordered by the six
 * comparison operators.
 */
#include <gtest/gtest.h>

#include "model/OSVersion.h"

TEST(OSVersion, UnpacksTwoDataBytes)
{
    // The first byte holds the major number above its low three bits and the minor number in them:
    // 0x11 is 2 and 1, 0x0F is 1 and 7. The second byte is the build, printed with at least two
    // digits, so 2 becomes "02".
    struct Case
    {
        unsigned char a, b;
        int major, minor, build;
        const char* text;
    } cases[] = {
        {0x08, 0x0A, 1, 0, 10, "1.0.10"}, {0x11, 0x02, 2, 1, 2, "2.1.02"}, {0x00, 0x00, 0, 0, 0, "0.0.00"},
        {0x7F, 0x7F, 15, 7, 127, "15.7.127"}, {0x0F, 0x05, 1, 7, 5, "1.7.05"},
    };
    for (const Case& c : cases)
    {
        const COSVersion version(c.a, c.b);
        EXPECT_EQ(version.GetMajor(), c.major) << c.text;
        EXPECT_EQ(version.GetMinor(), c.minor) << c.text;
        EXPECT_EQ(version.GetBuild(), c.build) << c.text;
        EXPECT_EQ(version.GetString(), c.text);
    }
    EXPECT_EQ(COSVersion().GetString(), "0.0.00");
}

TEST(OSVersion, OrdersByMajorThenMinorThenBuild)
{
    // Ascending, each differing from the one before in one part only.
    const COSVersion ascending[] = {COSVersion(0x08, 9), COSVersion(0x08, 10), COSVersion(0x09, 0),
                                    COSVersion(0x10, 0), COSVersion(0x10, 1)};
    const int count = sizeof ascending / sizeof ascending[0];
    // Comparing every pair, each entry with itself included, ties all six operators to the index
    // order. The versions are 1.0.9, 1.0.10, 1.1.0, 2.0.0 and 2.0.1.
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j)
        {
            const COSVersion& a = ascending[i];
            const COSVersion& b = ascending[j];
            EXPECT_EQ(a < b, i < j) << i << " " << j;
            EXPECT_EQ(a > b, i > j) << i << " " << j;
            EXPECT_EQ(a <= b, i <= j) << i << " " << j;
            EXPECT_EQ(a >= b, i >= j) << i << " " << j;
            EXPECT_EQ(a == b, i == j) << i << " " << j;
            EXPECT_EQ(a != b, i != j) << i << " " << j;
        }
    // A higher minor outweighs any build.
    EXPECT_LT(COSVersion(0x08, 127), COSVersion(0x09, 0));
}

#include <gtest/gtest.h>

#include "model/SysExStream.h"
#include "support/SysExBytes.h"

using Bytes = std::vector<unsigned char>;

TEST(SysExStream, PushKeepsFramingBytesAndZeroesOtherHighBytes)
{
    const CSysExStream stream = PushedStream({0xF7, 0xF0, 0x80, 0xFF, 0x7F, 0x00, 0xF8, 0x01});
    EXPECT_EQ(stream.GetBytes(), (Bytes{0xF7, 0xF0, 0x00, 0x00, 0x7F, 0x00, 0x00, 0x01}));
}

TEST(SysExStream, ConstructorFromBytesStopsAtFirstEndAndAlwaysEndsWithOne)
{
    struct Case
    {
        const char* name;
        std::basic_string<unsigned char> input;
        Bytes stored;
    } cases[] = {
        {"stops at the first F7", {0xF0, 0x01, 0xF7, 0x02, 0xF7}, {0xF0, 0x01, 0xF7}},
        {"adds a missing F7", {0xF0, 0x01, 0x02}, {0xF0, 0x01, 0x02, 0xF7}},
        {"masks on the way", {0xF0, 0x85, 0xF0, 0x7F, 0xF7}, {0xF0, 0x00, 0xF0, 0x7F, 0xF7}},
        {"empty input", {}, {0xF7}},
        {"only F7", {0xF7, 0x01}, {0xF7}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSysExStream(c.input).GetBytes(), c.stored) << c.name;
}

TEST(SysExStream, AppendMasksAndAnswersTheOtherSize)
{
    CSysExStream target = PushedStream({0xF0, 0x01});
    const CSysExStream other = RawStream({0x90, 0x02, 0xF7});
    EXPECT_EQ(target.Append(other), 3);
    EXPECT_EQ(target.GetBytes(), (Bytes{0xF0, 0x01, 0x00, 0x02, 0xF7}));

    EXPECT_EQ(target.Append(CSysExStream()), 0);
    EXPECT_EQ(target.size(), 5u);

    CSysExStream self = PushedStream({0x01, 0x02});
    EXPECT_EQ(self.Append(self), 2);
    EXPECT_EQ(self.GetBytes(), (Bytes{0x01, 0x02, 0x01, 0x02}));
}

TEST(SysExStream, NullsAndNonNullBytes)
{
    CSysExStream stream;
    EXPECT_FALSE(stream.HasNonNullByte());
    stream.AppendNulls(4);
    EXPECT_EQ(stream.GetBytes(), Bytes(4, 0));
    EXPECT_FALSE(stream.HasNonNullByte());
    stream.PushByte(0x80); // masked to 0
    EXPECT_FALSE(stream.HasNonNullByte());
    stream.PushByte(0x01);
    EXPECT_TRUE(stream.HasNonNullByte());
    stream.Clear();
    EXPECT_TRUE(stream.empty());
}

TEST(SysExStream, Validity)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
        bool valid;
    } cases[] = {
        {"five bytes, bytes 1-3 anything", {0xF0, 0xFF, 0x80, 0xF7, 0xF7}, true},
        {"data byte at 4", {0xF0, 0x00, 0x20, 0x29, 0x7F, 0xF7}, true},
        {"four bytes are too few", {0xF0, 0x00, 0x00, 0xF7}, false},
        {"no start", {0xF1, 0x00, 0x00, 0x00, 0xF7}, false},
        {"no end", {0xF0, 0x00, 0x00, 0x00, 0x00}, false},
        {"high byte at 4", {0xF0, 0x00, 0x00, 0x00, 0x80, 0xF7}, false},
        {"second F0 inside", {0xF0, 0x00, 0x00, 0x00, 0x01, 0xF0, 0x02, 0xF7}, false},
        {"empty", {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RawStream(c.bytes).IsValid(), c.valid) << c.name << ": " << HexDump(c.bytes);

    EXPECT_TRUE(PushedStream({0xF0, 0x01, 0x02, 0x03, 0x80, 0xF7}).IsValid()) << "a pushed 0x80 is stored as 0";
}

TEST(SysExStream, EqualityComparesSizeAndBytes)
{
    EXPECT_EQ(PushedStream({0xF0, 0x01, 0xF7}), RawStream({0xF0, 0x01, 0xF7}));
    EXPECT_NE(PushedStream({0xF0, 0x01, 0xF7}), PushedStream({0xF0, 0x02, 0xF7}));
    EXPECT_NE(PushedStream({0xF0, 0x01}), PushedStream({0xF0, 0x01, 0x00}));
}

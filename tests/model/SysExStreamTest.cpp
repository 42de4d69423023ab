/*
 * Checks the byte container for messages: what it stores when bytes are pushed, appended or given
 * to the constructor, and when it counts as a valid message. PushedStream sends bytes through the
 * masking of PushByte, while RawStream keeps them as they are, so high bytes can reach the checks
 * that look for them. The word-at-a-time operations are compared with results worked out byte by
 * byte.
 */
#include <gtest/gtest.h>

#include "model/SysExStream.h"
#include "support/SysExBytes.h"

using Bytes = std::vector<unsigned char>;

// A high byte other than 0xF0 and 0xF7 becomes 0 as a whole, it does not just lose its top bit:
// 0xFF is stored as 0x00, not 0x7F.
TEST(SysExStream, PushKeepsFramingBytesAndZeroesOtherHighBytes)
{
    const CSysExStream stream = PushedStream({0xF7, 0xF0, 0x80, 0xFF, 0x7F, 0x00, 0xF8, 0x01});
    EXPECT_EQ(stream.GetBytes(), (Bytes{0xF7, 0xF0, 0x00, 0x00, 0x7F, 0x00, 0x00, 0x01}));
}

// Bytes after the first 0xF7 are dropped, and a 0xF7 is added only where the input had none, so
// even empty input gives one byte. An inner 0xF0 does not stop the copy.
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
    // The answer is the number of bytes added, 3, and not the new size of 5.
    EXPECT_EQ(target.Append(other), 3);
    EXPECT_EQ(target.GetBytes(), (Bytes{0xF0, 0x01, 0x00, 0x02, 0xF7}));

    EXPECT_EQ(target.Append(CSysExStream()), 0);
    EXPECT_EQ(target.size(), 5u);

    // Appending a stream to itself must fix the count before growing; a loop that ran to the
    // current end would chase its own output.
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

// A valid message has at least five bytes, starts with 0xF0, ends with 0xF7 and holds only bytes
// below 0x80 from index 4 up to the last. In the first case index 4 is already the closing byte,
// so nothing is left to examine.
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
    // The shorter stream is a prefix of the longer one, so only the size tells them apart.
    EXPECT_NE(PushedStream({0xF0, 0x01}), PushedStream({0xF0, 0x01, 0x00}));
}

// The operations that look at eight bytes at a time answer as a byte-by-byte look does, wherever
// in a word the byte that matters stands and whatever the length's remainder.
TEST(SysExStream, WordwiseOperationsMatchTheByteRule)
{
    // 0x80 has just the top bit set, 0xF0 and 0xF7 are high bytes that pushing keeps, 0xFF is one
    // it zeroes, and 0x01 is the smallest data byte that is not null.
    const unsigned char kOdd[] = {0x80, 0xF0, 0xF7, 0xFF, 0x01};
    // Lengths up to 19 give zero, one and two whole words, and 8 to 15 go through each remainder
    // from 0 to 7.
    for (std::size_t length = 0; length <= 19; ++length)
    {
        EXPECT_FALSE(RawStream(Bytes(length, 0x00)).HasNonNullByte()) << "length " << length;
        for (std::size_t at = 0; at < length; ++at)
        {
            for (unsigned char odd : kOdd)
            {
                Bytes bytes(length, 0x00);
                bytes[at] = odd;
                const std::string where = "length " + std::to_string(length) + ", byte " + std::to_string(at) + " = " +
                                          std::to_string(odd);

                CSysExStream pushed;
                for (unsigned char byte : bytes)
                    pushed.PushByte(byte);
                // One byte is already there, so the appended bytes start at offset 1 and not on a
                // word boundary of the target.
                CSysExStream appended = PushedStream({0x11});
                appended.Append(bytes.data(), bytes.size());
                Bytes expected = {0x11};
                expected.insert(expected.end(), pushed.GetBytes().begin(), pushed.GetBytes().end());
                EXPECT_EQ(appended.GetBytes(), expected) << where;
                EXPECT_TRUE(RawStream(bytes).HasNonNullByte()) << where;

                // The first and last byte are exempt, whatever they hold. Between them even 0xF0
                // and 0xF7 count as high and are replaced by 0, which is stricter than PushByte.
                const bool inside = at > 0 && at + 1 < length;
                const bool high = (odd & 0x80) != 0;
                EXPECT_EQ(RawStream(bytes).HasDataBytesOnlyInside(), !(inside && high)) << where;
                Bytes data = bytes;
                if (inside && high)
                    data[at] = 0;
                EXPECT_EQ(RawStream(bytes).WithDataBytesOnlyInside().GetBytes(), data) << where;

                // Framing moves the odd byte from index at to at + 1. With length 3 and at 2 it
                // lands on index 3 and a high byte passes; with length 4 and at 3 it lands on
                // index 4 and the message is refused.
                Bytes framed = bytes;
                framed.insert(framed.begin(), 0xF0);
                framed.push_back(0xF7);
                const bool examined = at + 1 >= 4; // bytes 1-3 of a message are not examined
                EXPECT_EQ(RawStream(framed).IsValid(), framed.size() > 4 && !(examined && high)) << where;
            }
        }
    }
}

TEST(SysExStream, DataBytesAndRoomForARecord)
{
    // Values outside 0 to 0x7F become 0, including 0xF0 and 0xF7, which PushByte would keep. The
    // range must be checked on the int: 300 cut to a byte first would be 0x2C and pass as data.
    const struct
    {
        int value;
        unsigned char written;
    } values[] = {{0, 0}, {0x7F, 0x7F}, {0x80, 0}, {0xF0, 0}, {0xF7, 0}, {-1, 0}, {300, 0}, {0x12, 0x12}};
    for (const auto& v : values)
        EXPECT_EQ(CSysExStream::DataByte(v.value), v.written) << v.value;

    CSysExStream stream = PushedStream({0xF0, 0x01});
    unsigned char* const record = stream.Extend(3);
    EXPECT_EQ(stream.GetBytes(), (Bytes{0xF0, 0x01, 0x00, 0x00, 0x00})) << "the room is zeroed";
    // The pointer stands at the first new byte, so record[2] is byte 4 of the stream. Writing
    // through it bypasses the masking of PushByte, which is why the value goes through DataByte.
    record[2] = CSysExStream::DataByte(0x42);
    EXPECT_EQ(stream.GetBytes(), (Bytes{0xF0, 0x01, 0x00, 0x00, 0x42}));
    stream.Resize(2);
    EXPECT_EQ(stream.GetBytes(), (Bytes{0xF0, 0x01}));
}

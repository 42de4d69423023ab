/*
 * Checks how a 13-byte message header is built, read from a stream at a running position, judged
 * valid and mapped to a device type. The expected values come from one reference header, which
 * WithByte varies a byte at a time, so a failure points at a single byte. Reading goes through
 * FromSysEx, which moves the caller's position only when thirteen bytes are there to take.
 */
#include <gtest/gtest.h>

#include "model/SysExHeader.h"
#include "model/TrivexQXSysExHeader.h"
#include "support/SysExBytes.h"

using Bytes = std::vector<unsigned char>;

namespace
{
// The tests below use byte 4 as the family, 5 as the kind, 6 as the device id, 7 as the bulk flag,
// 9 and 10 for the version and 12 as the template number.
const Bytes kQXHeader = {0xF0, 0x00, 0x20, 0x29, 0x02, 0x03, 0x7F, 0x00, 0x00, 0x11, 0x02, 0x00, 0x01};

// Works on its own copy, so calls can be nested and the shared constant stays as it is. The index
// is not checked and must lie inside the bytes.
Bytes WithByte(Bytes bytes, std::size_t index, unsigned char value)
{
    bytes[index] = value;
    return bytes;
}

// Drops the result of FromSysEx, so a test can also look at headers that IsValid refuses.
CSysExHeader Read(const Bytes& bytes)
{
    CSysExHeader header(0);
    std::size_t position = 0;
    header.FromSysEx(RawStream(bytes), position);
    return header;
}
} // namespace

TEST(SysExHeader, DefaultBytesCarryTheKind)
{
    EXPECT_EQ(CTrivexQXSysExHeader().ToSysEx().GetBytes(), kQXHeader);
    EXPECT_EQ(CSysExHeader(0).ToSysEx().GetBytes(), WithByte(kQXHeader, 5, 0));
    EXPECT_TRUE(CTrivexQXSysExHeader().IsValid());
    EXPECT_EQ(CTrivexQXSysExHeader().GetOSVersion().GetString(), "2.1.02");
}

TEST(SysExHeader, FromSysExCopiesThirteenBytesAndAdvances)
{
    // Two stray bytes in front and a closing 0xF7 behind show that exactly 13 bytes are taken: the
    // position goes from 2 to 15 and stops at the 0xF7.
    Bytes message = {0x55, 0x66}; // the header starts at 2
    const Bytes header = WithByte(WithByte(kQXHeader, 12, 0x27), 7, 1);
    message.insert(message.end(), header.begin(), header.end());
    message.push_back(0xF7);

    CSysExHeader read(0);
    std::size_t position = 2;
    EXPECT_TRUE(read.FromSysEx(RawStream(message), position));
    EXPECT_EQ(position, 15u);
    EXPECT_EQ(read.ToSysEx().GetBytes(), header);
    EXPECT_EQ(read.GetTemplateNumber(), 0x27);
    EXPECT_EQ(read.GetDeviceType(), eDeviceTrivexQX);
}

TEST(SysExHeader, FromSysExOnAShortStreamChangesNothing)
{
    const CSysExStream twelve = RawStream(Bytes(12, 0x01));
    // The starts leave 12, 7 and 0 bytes, and 40 lies past the end, where an unsigned size minus
    // position would wrap to a huge number.
    for (std::size_t start : {std::size_t{0}, std::size_t{5}, std::size_t{12}, std::size_t{40}})
    {
        CTrivexQXSysExHeader header;
        std::size_t position = start;
        EXPECT_FALSE(header.FromSysEx(twelve, position)) << start;
        EXPECT_EQ(position, start);
        EXPECT_EQ(header.ToSysEx().GetBytes(), kQXHeader);
    }
    // Thirteen bytes left from the position is enough.
    Bytes padded(3, 0x00);
    padded.insert(padded.end(), kQXHeader.begin(), kQXHeader.end());
    CSysExHeader header(0);
    std::size_t position = 3;
    EXPECT_TRUE(header.FromSysEx(RawStream(padded), position));
    EXPECT_EQ(position, 16u);
}

TEST(SysExHeader, Validity)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
        bool valid;
    } cases[] = {
        {"Trivex QX", kQXHeader, true},
        {"Trivex", WithByte(kQXHeader, 5, 0), true},
        {"byte 0 is not examined", WithByte(kQXHeader, 0, 0x00), true},
        {"other manufacturer", WithByte(kQXHeader, 2, 0x21), false},
        {"other family", WithByte(kQXHeader, 4, 0x01), false},
        {"Trivex JV kind", WithByte(kQXHeader, 5, 4), false},
        {"Brixel kind", WithByte(kQXHeader, 5, 5), false},
        {"other device id", WithByte(kQXHeader, 6, 0x00), false},
    };
    for (const Case& c : cases)
    {
        // This header starts with the same bytes as the second case, which is valid. IsValid
        // turning false below therefore shows that refused bytes are copied in too.
        CSysExHeader header(0);
        std::size_t position = 0;
        EXPECT_EQ(header.FromSysEx(RawStream(c.bytes), position), c.valid) << c.name;
        EXPECT_EQ(header.IsValid(), c.valid) << c.name;
    }
}

TEST(SysExHeader, DeviceTypeFromKindAndFamily)
{
    // Kind 0 needs the family to decide between two devices. Kinds 4 and 5 get a device type here
    // although the validity test refuses their headers.
    struct Case
    {
        unsigned char family, kind;
        eDeviceType type;
    } cases[] = {
        {0x02, 0, eDeviceTrivex}, {0x01, 0, eDeviceQRack}, {0x02, 3, eDeviceTrivexQX}, {0x02, 4, eDeviceTrivexJV},
        {0x02, 5, eDeviceBrixel}, {0x02, 1, eDeviceInvalid}, {0x02, 2, eDeviceInvalid}, {0x02, 6, eDeviceInvalid},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(WithByte(WithByte(kQXHeader, 4, c.family), 5, c.kind)).GetDeviceType(), c.type)
            << "family " << int(c.family) << " kind " << int(c.kind);
}

TEST(SysExHeader, SettersAndVersion)
{
    CTrivexQXSysExHeader header;
    header.SetTemplateNumber(40);
    header.SetBulkFlag(true);
    Bytes expected = WithByte(WithByte(kQXHeader, 12, 40), 7, 1);
    EXPECT_EQ(header.ToSysEx().GetBytes(), expected);
    header.SetBulkFlag(false);
    EXPECT_EQ(header.GetByte(7), 0);

    // Byte 9 holds two parts of the version: 0x08 reads as 1.0 and the default 0x11 as 2.1, which
    // fits a split above the low three bits. Byte 10 is printed in decimal with at least two
    // digits, so 0x0A gives 10 and 0x02 gives 02.
    const CSysExHeader read = Read(WithByte(WithByte(kQXHeader, 9, 0x08), 10, 0x0A));
    EXPECT_EQ(read.GetOSVersion().GetString(), "1.0.10");

    CSysExHeader copy = read;
    EXPECT_EQ(copy.ToSysEx(), Read(WithByte(WithByte(kQXHeader, 9, 0x08), 10, 0x0A)).ToSysEx());
}

/*
 * Checks how a template's device type and its display name are told from the raw message. Message
 * builds input that varies only in size, family, kind and manufacturer byte, and both functions
 * are asked about the same stream, so type and name cannot drift apart.
 */
#include <gtest/gtest.h>

#include "model/TemplateTypeDetection.h"
#include "support/SysExBytes.h"

using Bytes = std::vector<unsigned char>;

namespace
{
// A message of the given size with family byte 4 and kind byte 5.
CSysExStream Message(std::size_t size, unsigned char family, unsigned char kind, unsigned char maker = 0x29)
{
    // The size must be at least 1, since the last byte is overwritten with the end marker. A size
    // below 13 cuts the header short.
    Bytes bytes(size, 0x00);
    const Bytes header = {0xF0, 0x00, 0x20, maker, family, kind, 0x7F, 0x00, 0x00, 0x11, 0x02, 0x00, 0x01};
    std::copy(header.begin(), header.begin() + std::min(size, header.size()), bytes.begin());
    bytes.back() = 0xF7;
    return RawStream(bytes);
}
} // namespace

TEST(TemplateTypeDetection, KindAndName)
{
    // Kind 0 alone is split by family or by the exact size 8208. Kind 3 wins over that size, and a
    // wrong manufacturer byte wins over a known kind.
    struct Case
    {
        const char* name;
        CSysExStream message;
        eDeviceType type;
        const char* typeName;
    } cases[] = {
        {"Trivex", Message(400, 0x02, 0), eDeviceTrivex, "Trivex"},
        {"Q-Rack by family", Message(400, 0x01, 0), eDeviceQRack, "Q-Rack"},
        {"Q-Rack by size", Message(8208, 0x02, 0), eDeviceQRack, "Q-Rack"},
        {"Q-Rack size and family", Message(8208, 0x01, 0), eDeviceQRack, "Q-Rack"},
        {"one byte more than a Q-Rack", Message(8209, 0x02, 0), eDeviceTrivex, "Trivex"},
        {"Trivex QX", Message(400, 0x02, 3), eDeviceTrivexQX, "Trivex QX"},
        {"Trivex QX of Q-Rack size", Message(8208, 0x02, 3), eDeviceTrivexQX, "Trivex QX"},
        {"Trivex JV", Message(400, 0x02, 4), eDeviceTrivexJV, "Trivex JV"},
        {"Brixel", Message(400, 0x02, 5), eDeviceBrixel, "Brixel"},
        {"kind 1", Message(400, 0x02, 1), eDeviceInvalid, "Unknown"},
        {"kind 2", Message(400, 0x02, 2), eDeviceInvalid, "Unknown"},
        {"other manufacturer", Message(400, 0x02, 3, 0x28), eDeviceInvalid, "Unknown"},
        {"empty", CSysExStream(), eDeviceTrivex, "Trivex"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(DetectTemplateType(c.message), c.type) << c.name;
        EXPECT_EQ(GetTemplateTypeName(c.message), c.typeName) << c.name;
    }
}

// Fewer bytes than a header: judged by the header's defaults, whatever the bytes say.
TEST(TemplateTypeDetection, AShortMessageIsATrivexTemplate)
{
    // Twelve bytes are one short of a header, so kind 3 is not looked at; with thirteen the same
    // kind counts.
    EXPECT_EQ(DetectTemplateType(Message(12, 0x02, 3)), eDeviceTrivex);
    EXPECT_EQ(DetectTemplateType(RawStream({0xF0, 0x01, 0x02, 0x03, 0xF7})), eDeviceTrivex);
    EXPECT_EQ(DetectTemplateType(Message(13, 0x02, 3)), eDeviceTrivexQX);
}

/*
 * Checks the record behind a control's own SysEx message and its text form, in which DV marks the
 * place of the control's value. Parse turns typed text into a record and a status text, Format
 * turns a record back into text, and Validate judges a record on its own. Records are built
 * through the setters and compared as a whole, so a stray change in the header or in an unused
 * byte shows up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/DeviceProfile.h"
#include "model/ModelServices.h"
#include "model/SysExControlData.h"

namespace
{
// The length is one more than the number of bytes in the message, and the position counts from 1,
// with 0 for no value byte. Neither is derived from the data, so a test can build records that do
// not agree with themselves. Data bytes not given stay 0.
CSysExControlData MakeRecord(int length, int position, const std::vector<unsigned char>& data)
{
    CSysExControlData record;
    record.SetLength(static_cast<unsigned char>(length));
    record.SetPosition(static_cast<unsigned char>(position));
    for (std::size_t i = 0; i < data.size(); ++i)
        record.SetDataByte(static_cast<int>(i), data[i]);
    return record;
}

struct ParseCase
{
    const char* name;
    const char* text;
    bool accepted;
    const char* message;
};

// A token and its blank take 3 characters, so twelve tokens fill 36, which is the limit. The row
// ending in Z has 37 and is too long whatever its last character is. The length is checked before
// the syntax, which is why the zz row gets the length message and not the one about hex
// characters.
const ParseCase kParseCases[] = {
    {"lower case tokens", "0f dv 10", true, "Messsage OK!"},
    {"trailing blank", "0F DV 10 ", true, "Messsage OK!"},
    // F0 reads as a data byte with bit 7 set, which the unit cannot send.
    {"F0 data byte", "f0 dv 10", false, "Messsage contains a value greater than 127 (0x7F)"},
    {"two value bytes", "F0 DV 10 DV", false, "Message contains more than one data position (DV)"},
    {"one digit byte", "F0 1", false, "Message contains an incomplete byte (pad with zeros)"},
    {"blank first digit", "F0  1", false, "Message contains an incomplete byte (pad with zeros)"},
    {"blank second digit", "F 10", false, "Message contains an incomplete byte (pad with zeros)"},
    {"comma delimiter", "F0,10", false, "Message is not properly space delimited"},
    {"G first digit", "G0", false, "Message contains non-hex characters (use 0-9, A-F)"},
    {"G second digit", "0G", false, "Message contains non-hex characters (use 0-9, A-F)"},
    {"V first digit", "VD", false, "Message contains non-hex characters (use 0-9, A-F)"},
    // Only "DV" stands for the value byte: any other token with a V is no byte.
    {"V after another digit", "00 AV 10", false, "Message is not formatted correctly"},
    {"V after a digit, value byte later", "0V DV", false, "Message is not formatted correctly"},
    {"lower-case v", "00 av", false, "Message is not formatted correctly"},
    {"non-ASCII digit", "F\u00e9", false, "Message contains non-hex characters (use 0-9, A-F)"},
    {"single character", "F", false, "Message is too short"},
    {"empty", "", false, "Message is too short"},
    {"bit 7 set", "80", false, "Messsage contains a value greater than 127 (0x7F)"},
    {"twelve tokens", "00 01 02 03 04 05 06 07 08 09 0A 0B ", true, "Messsage OK!"},
    {"thirteen tokens", "00 01 02 03 04 05 06 07 08 09 0A 0B 0C", false, "Message is too long"},
    {"one character past twelve tokens", "00 01 02 03 04 05 06 07 08 09 0A 0B Z", false,
     "Message is too long"},
    {"too long before any syntax check", "zz zz zz zz zz zz zz zz zz zz zz zz zz", false,
     "Message is too long"},
};
} // namespace

TEST(SysExControlData, DefaultRecordHoldsTheProfilesDataBytes)
{
    const CSysExControlData record;
    EXPECT_EQ(record.GetFlag(), 0);
    EXPECT_EQ(record.GetLength(), 1);
    EXPECT_EQ(record.GetPosition(), 0);
    // The size comes from the device profile. It has to match before the loop looks at single
    // bytes.
    ASSERT_EQ(record.GetDataSize(), GetDeviceProfile().GetMaxSysExDataLength());
    for (int i = 0; i < record.GetDataSize(); ++i)
        EXPECT_EQ(record.GetDataByte(i), 0) << i;
    // The default length of 1 stands for no bytes, hence an empty text.
    EXPECT_EQ(CSysExControlData::Format(record), "");
}

TEST(SysExControlData, DataBytesOutsideTheRecordReadZeroAndAreNotWritten)
{
    CSysExControlData record;
    // The record has twelve data bytes, so 11 is the last index and 12 the first one outside.
    record.SetDataByte(12, 0x55);
    record.SetDataByte(-1, 0x55);
    EXPECT_EQ(record.GetDataByte(12), 0);
    EXPECT_EQ(record.GetDataByte(-1), 0);
    EXPECT_EQ(record, CSysExControlData());
}

TEST(SysExControlData, FormatWritesTokensUpToTheLength)
{
    // Length 4 gives three tokens. Position 2 makes the second token DV, so the 0x7F stored there
    // is not shown, and 0x22 lies past the length.
    EXPECT_EQ(CSysExControlData::Format(MakeRecord(4, 2, {0xF0, 0x7F, 0x10, 0x22})), "F0 DV 10 ");
    EXPECT_EQ(CSysExControlData::Format(MakeRecord(3, 0, {0x0a, 0x7F})), "0A 7F ");
    // A decoded length beyond the record stops at the record's bytes.
    const wxString full = CSysExControlData::Format(MakeRecord(128, 0, {}));
    EXPECT_EQ(full, "00 00 00 00 00 00 00 00 00 00 00 00 ");
}

TEST(SysExControlData, ParseStatusTexts)
{
    for (const ParseCase& c : kParseCases)
    {
        // A new record for each row, because a rejected text can still leave bytes in it.
        CSysExControlData record;
        wxString message;
        // One row holds a letter outside ASCII, so the text is decoded as UTF-8.
        EXPECT_EQ(CSysExControlData::Parse(wxString::FromUTF8(c.text), record, message), c.accepted) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
    }
}

TEST(SysExControlData, ParseFillsTheRecord)
{
    CSysExControlData record;
    wxString message;
    ASSERT_TRUE(CSysExControlData::Parse("0f dv 10", record, message));
    // Three tokens give length 4. DV sets the position to 2 and leaves 0x7F as its data byte.
    EXPECT_EQ(record, MakeRecord(4, 2, {0x0F, 0x7F, 0x10}));

    // The record is written as parsing goes: a parse that fails in the final check has filled it.
    CSysExControlData rejected;
    EXPECT_FALSE(CSysExControlData::Parse("f0 dv 10", rejected, message));
    EXPECT_EQ(rejected, MakeRecord(4, 2, {0xF0, 0x7F, 0x10}));
}

TEST(SysExControlData, FormatAndParseRoundTrip)
{
    // The largest message: twelve bytes, the last one the value byte. That byte has to be 0x7F,
    // which is what Parse stores for DV; any other value would be lost in the text and the records
    // would differ.
    const CSysExControlData original = MakeRecord(13, 12, {0x70, 0, 0x20, 0x29, 1, 2, 3, 4, 5, 6, 7, 0x7F});
    CSysExControlData parsed;
    wxString message;
    ASSERT_TRUE(CSysExControlData::Parse(CSysExControlData::Format(original), parsed, message)) << message;
    EXPECT_EQ(parsed, original);
}

TEST(SysExControlData, ValidateStatusTexts)
{
    struct Case
    {
        const char* name;
        CSysExControlData record;
        bool valid;
        const char* message;
    };
    // A length of 13 is the largest for twelve data bytes. The position may equal the length, as
    // in the full record, but not exceed it, as 4 does with a length of 3.
    const Case cases[] = {
        {"default", CSysExControlData(), true, "Messsage OK!"},
        {"full", MakeRecord(13, 13, {}), true, "Messsage OK!"},
        {"length past the record", MakeRecord(14, 0, {}), false, "Message too long"},
        {"position past the length", MakeRecord(3, 4, {}), false, "Value appears after message end (FO)"},
        // Every byte of the record counts, also those after the length.
        {"bit 7 after the length", MakeRecord(2, 0, {0x10, 0x00, 0x00, 0x80}), false,
         "Messsage contains a value greater than 127 (0x7F)"},
    };
    for (const Case& c : cases)
    {
        wxString message;
        EXPECT_EQ(CSysExControlData::Validate(c.record, message), c.valid) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
    }
}

TEST(SysExControlData, EqualityComparesHeaderAndDataBytes)
{
    const CSysExControlData base = MakeRecord(4, 2, {1, 2, 3});
    CSysExControlData other = base;
    EXPECT_EQ(other, base);
    other.SetFlag(1);
    EXPECT_NE(other, base);
    // Back to equal first, so that the next difference comes from the data byte alone.
    other = base;
    other.SetDataByte(11, 9); // after the length, still part of the record
    EXPECT_NE(other, base);
}

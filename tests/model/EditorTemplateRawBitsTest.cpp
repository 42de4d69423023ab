#include <gtest/gtest.h>

#include <vector>

#include "support/SysExBytes.h"
#include "support/TestTemplate.h"

namespace
{
using Bytes = std::vector<unsigned char>;

const std::size_t kRecord0 = CTestTemplate::RecordOffset(0);
const std::size_t kRecord1 = CTestTemplate::RecordOffset(1);
const std::size_t kRecord2 = CTestTemplate::RecordOffset(2);

// A message of the test format holding bits the editor does not model: a keyboard channel byte
// out of range, a Note Off type (read as Note On), reserved flag bits; and one CC number it does.
Bytes MessageWithUnmodelledBits()
{
    CTestTemplate defaults(4);
    Bytes bytes = defaults.BuildSysEx().GetBytes();
    bytes[CTestTemplate::kKeyboardChannel] = 0x13;
    bytes[kRecord0] = 7;           // Note Off
    bytes[kRecord0 + 1] = 0x79;    // MIDI port 1 and the four reserved bits
    bytes[kRecord1 + 1] = 0x2A;    // MIDI port 2, reserved bit 5
    bytes[kRecord2 + 2] = 0x40;    // CC 64
    return bytes;
}

void Load(CTestTemplate& templ, const Bytes& bytes)
{
    std::size_t position = 0;
    ASSERT_TRUE(templ.FromSysEx(RawStream(bytes), position));
}

// The positions where the two byte lists differ.
std::vector<std::size_t> Differences(const Bytes& a, const Bytes& b)
{
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    {
        if (a[i] != b[i])
            positions.push_back(i);
    }
    return positions;
}
} // namespace

TEST(EditorTemplateRawBits, AnUneditedTemplateSavesTheLoadedBytes)
{
    const Bytes loaded = MessageWithUnmodelledBits();
    CTestTemplate templ;
    Load(templ, loaded);
    EXPECT_NE(templ.BuildSysEx().GetBytes(), loaded) << "the format does not reproduce these bits";
    EXPECT_EQ(templ.ToSysEx().GetBytes(), loaded) << HexDump(templ.ToSysEx().GetBytes());
    EXPECT_EQ(templ.GetRawBytes().GetBytes(), loaded);
    EXPECT_EQ(templ.GetMask().size(), loaded.size());
    EXPECT_EQ(templ.GetMask()[CTestTemplate::kKeyboardChannel], 0x13);
    EXPECT_EQ(templ.GetMask()[kRecord0], 0x01);
    EXPECT_EQ(templ.GetMask()[kRecord2 + 2], 0x00);
}

TEST(EditorTemplateRawBits, AnEditedFieldChangesOnlyItsByte)
{
    struct EditCase
    {
        const char* name;
        void (*edit)(CTestTemplate&);
        std::size_t position;
        unsigned char saved;
    };
    const EditCase cases[] = {
        // Loaded 0x13 (read as channel 1): the old bit merge made channel 9 into channel 12 (0x1B).
        {"keyboard channel 9", [](CTestTemplate& t) { t.GetLocalData().SetKeyboardMIDIChannel(8); },
         CTestTemplate::kKeyboardChannel, 0x08},
        // Loaded type 7 (read as Note On): the old bit merge made SysEx into MMC (5).
        {"Note Off to SysEx", [](CTestTemplate& t) { t.GetControlState(0)->SetControlType(eMIDISysEx, false); },
         kRecord0, eMIDISysEx},
        // Ports changed: the reserved bits 3-6 stay as loaded.
        {"ports of control 0",
         [](CTestTemplate& t) {
             t.GetControlState(0)->EnableMIDIPort1(false);
             t.GetControlState(0)->EnableMIDIPortUSB(true);
         },
         kRecord0 + 1, 0x7C},
        {"ports of control 1", [](CTestTemplate& t) { t.GetControlState(1)->EnableMIDIPort1(true); },
         kRecord1 + 1, 0x2B},
        {"CC of control 2", [](CTestTemplate& t) { t.GetControlState(2)->SetMIDIControlLSBNum(7); },
         kRecord2 + 2, 0x07},
    };
    for (const EditCase& c : cases)
    {
        const Bytes loaded = MessageWithUnmodelledBits();
        CTestTemplate templ;
        Load(templ, loaded);
        c.edit(templ);
        const Bytes saved = templ.ToSysEx().GetBytes();
        EXPECT_EQ(Differences(loaded, saved), std::vector<std::size_t>{c.position}) << c.name << ": " << HexDump(saved);
        EXPECT_EQ(saved.at(c.position), c.saved) << c.name;
    }
}

TEST(EditorTemplateRawBits, AnEditUndoneSavesTheLoadedByteAgain)
{
    const Bytes loaded = MessageWithUnmodelledBits();
    CTestTemplate templ;
    Load(templ, loaded);
    templ.GetLocalData().SetKeyboardMIDIChannel(8);
    templ.GetLocalData().SetKeyboardMIDIChannel(0);
    EXPECT_EQ(templ.ToSysEx().GetBytes(), loaded);
}

TEST(EditorTemplateRawBits, FramingBytesAreAlwaysWrittenFresh)
{
    Bytes loaded = MessageWithUnmodelledBits();
    loaded.back() = 0x00; // a damaged closing byte, which the parser does not examine
    CTestTemplate templ;
    Load(templ, loaded);
    const CSysExStream saved = templ.ToSysEx();
    EXPECT_EQ(saved.GetBytes().back(), 0xF7);
    EXPECT_TRUE(saved.IsValid());
    EXPECT_EQ(Differences(loaded, saved.GetBytes()), std::vector<std::size_t>{loaded.size() - 1});
}

TEST(EditorTemplateRawBits, ALoadedByteWithBitSevenIsNeverWrittenBack)
{
    Bytes loaded = MessageWithUnmodelledBits();
    loaded[kRecord1 + 1] = 0xF0; // a start byte where a flags byte belongs
    loaded[kRecord2 + 2] = 0xC5; // read as CC 0x45
    CTestTemplate templ;
    Load(templ, loaded);
    const Bytes saved = templ.ToSysEx().GetBytes();
    EXPECT_EQ(saved[kRecord1 + 1], 0x70) << "the reserved bits of the loaded byte, no port";
    EXPECT_EQ(saved[kRecord2 + 2], 0x45);
    EXPECT_TRUE(templ.ToSysEx().IsValid());
}

TEST(EditorTemplateRawBits, ATemplateNeverLoadedSavesItsFreshMessage)
{
    CTestTemplate templ;
    templ.SetDefaults();
    templ.GetControlState(1)->SetMIDIControlLSBNum(12);
    EXPECT_TRUE(templ.GetMask().empty());
    EXPECT_EQ(templ.ToSysEx(), templ.BuildSysEx());
}

TEST(EditorTemplateRawBits, AFailedLoadKeepsThePreviousMessage)
{
    const Bytes loaded = MessageWithUnmodelledBits();
    CTestTemplate templ;
    Load(templ, loaded);
    const CSysExStream mask = templ.GetMask();

    std::size_t position = 0;
    const Bytes truncated(loaded.begin(), loaded.begin() + 10);
    EXPECT_FALSE(templ.FromSysEx(RawStream(truncated), position));
    templ.FailNextParse();
    EXPECT_FALSE(templ.FromSysEx(RawStream(loaded), position));
    EXPECT_EQ(templ.GetRawBytes().GetBytes(), loaded);
    EXPECT_EQ(templ.GetMask(), mask);
}

TEST(EditorTemplateRawBits, ALongerLoadedMessageIsMaskedWithoutReadingPastTheFreshOne)
{
    Bytes loaded = MessageWithUnmodelledBits();
    loaded.back() = 0x11; // the format's closing position, then more bytes it does not read
    loaded.push_back(0x22);
    loaded.push_back(0xF7);
    CTestTemplate templ;
    Load(templ, loaded);
    const std::size_t freshSize = templ.GetMessageSize();
    ASSERT_EQ(templ.BuildSysEx().size(), freshSize);
    ASSERT_EQ(templ.GetMask().size(), loaded.size());
    EXPECT_EQ(templ.GetMask()[freshSize - 1], 0x00) << "0x11 XOR 0xF7 has bit 7 set: stored as 0";
    EXPECT_EQ(templ.GetMask()[freshSize], 0x22) << "nothing of it is reproduced";
    EXPECT_EQ(templ.GetMask()[freshSize + 1], 0xF7);
    EXPECT_EQ(templ.ToSysEx(), templ.BuildSysEx()) << "sizes differ: the fresh message";
}

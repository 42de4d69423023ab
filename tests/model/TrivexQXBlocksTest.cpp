// The local data block, group record and zone record of a Trivex QX template message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/TrivexQXGroups.h"
#include "model/TrivexQXKeyboardZone.h"
#include "model/TrivexQXLocals.h"
#include "support/SysExBytes.h"

namespace
{
std::vector<unsigned char> Bytes(const CSysExStream& stream)
{
    return stream.GetBytes();
}

std::string Text(const CSysExStream& stream, std::size_t offset, std::size_t length)
{
    // The stream has no terminator, so the length is passed along. Offset plus length must lie
    // within the stream.
    return std::string(reinterpret_cast<const char*>(stream.data()) + offset, length);
}
} // namespace

// --- Group record ------------------------------------------------------------------------------

TEST(TrivexQXGroups, DefaultRecord)
{
    CTrivexQXGroups groups;
    // Keyboard channel 1, ports MIDI 1, MIDI 2, USB and its own ports; common channel 1.
    EXPECT_EQ(Bytes(groups.ToSysEx()), (std::vector<unsigned char>{0x00, 0x47, 0x00, 0x47}));
}

TEST(TrivexQXGroups, WritesAndReadsEachField)
{
    // The record is keyboard channel, keyboard ports, common channel, common ports, with channels
    // stored less one: 10 becomes 0x09 and 16 becomes 0x0F.
    CTrivexQXGroups groups;
    CTemplateGroupData& data = groups.GetData();
    data.SetKeyboardGroupChannel(10);
    data.SetCommonChannel(16);
    for (int port = 0; port < kNumMIDIPorts; ++port)
    {
        // One bit for each port: the keyboard gets USB 2 alone, 0x08, and the common group gets
        // MIDI 1 and USB 3, 0x01 | 0x10 = 0x11.
        data.EnableKeyboardGroupPort(port, port == ePortUSB2);
        data.EnableCommonPort(port, port == ePortUSB3 || port == ePortMIDI1);
    }
    // Clears 0x40 in the keyboard's port byte, leaving 0x08. The common byte keeps that bit, so
    // 0x11 is written as 0x51.
    data.SetKeyboardUsesCommonPorts(true);
    const CSysExStream bytes = groups.ToSysEx();
    EXPECT_EQ(Bytes(bytes), (std::vector<unsigned char>{0x09, 0x08, 0x0F, 0x51}));

    CTrivexQXGroups read;
    std::size_t position = 0;
    ASSERT_TRUE(read.FromSysEx(bytes, position));
    EXPECT_EQ(position, 4u);
    // Comparing the whole data object also covers the port enables, which are not checked one by
    // one.
    EXPECT_EQ(read.GetData(), data);
}

TEST(TrivexQXGroups, FirstByte16IsKeyboardChannelOneOnTheCommonChannel)
{
    CTrivexQXGroups groups;
    // Set to 7 beforehand, so the 1 found after reading must come from the record and not from a
    // default.
    groups.GetData().SetKeyboardGroupChannel(7);
    std::size_t position = 0;
    ASSERT_TRUE(groups.FromSysEx(PushedStream({16, 0x47, 4, 0x47}), position));
    EXPECT_EQ(groups.GetData().GetKeyboardGroupChannel(), 1);
    EXPECT_TRUE(groups.GetData().KeyboardUsesCommonChannel());
    // The keyboard's effective channel is the common one: byte 4 is channel 5.
    EXPECT_EQ(groups.GetData().GetKeyboardChannel(), 5);
    EXPECT_FALSE(groups.GetData().KeyboardUsesCommonPorts());

    groups.GetData().SetKeyboardGroupChannel(7); // not carried while the common channel is used
    EXPECT_EQ(groups.ToSysEx()[0], 16);
}

TEST(TrivexQXGroups, ShortStreamReadsNothing)
{
    CTrivexQXGroups groups;
    // Starting at 1 leaves three bytes where four are needed. Neither the position nor the data
    // may move.
    std::size_t position = 1;
    EXPECT_FALSE(groups.FromSysEx(PushedStream({1, 2, 3, 4}), position));
    EXPECT_EQ(position, 1u);
    EXPECT_EQ(groups.GetData(), CTemplateGroupData());
}

// --- Zone record -------------------------------------------------------------------------------

TEST(TrivexQXKeyboardZone, ChannelByteOfEachGroup)
{
    // Zone channels count from 0, unlike those of the groups. The own group is 0x40 plus the
    // channel; the other two groups have no room for a channel, so 9 is lost and reads as 0.
    const struct
    {
        eMIDIGroup group;
        int channel;
        unsigned char byte;
        int channelRead;
    } cases[] = {
        {eGroupOwn, 0, 0x40, 0},
        {eGroupOwn, 15, 0x4F, 15},
        {eGroupCommon, 9, 0x00, 0},
        {eGroupKeyboard, 9, 0x20, 0},
    };
    for (const auto& c : cases)
    {
        CTrivexQXKeyboardZone zone;
        zone.SetMIDIChanGroup(c.group);
        zone.SetMIDIChannel(c.channel);
        const CSysExStream bytes = zone.ToSysEx();
        EXPECT_EQ(bytes[0], c.byte) << c.group;

        CTrivexQXKeyboardZone read;
        // Starts in another group than the first three cases expect, so a reader that left the
        // group alone would fail them.
        read.SetMIDIChanGroup(eGroupKeyboard);
        std::size_t position = 0;
        ASSERT_TRUE(read.FromSysEx(bytes, position));
        EXPECT_EQ(read.GetMIDIChanGroup(), c.group);
        EXPECT_EQ(read.GetMIDIChannel(), c.channelRead);
    }
}

TEST(TrivexQXKeyboardZone, AnyOtherChannelByteIsItsOwnGroup)
{
    CTrivexQXKeyboardZone zone;
    std::size_t position = 0;
    // 0x25 has the 0x20 bit but is not exactly 0x20, so it does not mean the keyboard group. The
    // zone becomes its own group with the low four bits, 5, as the channel.
    ASSERT_TRUE(zone.FromSysEx(PushedStream({0x25, 0, 2, 0, 127, 64, 0, 0, 0, 0}), position));
    EXPECT_EQ(zone.GetMIDIChanGroup(), eGroupOwn);
    EXPECT_EQ(zone.GetMIDIChannel(), 5);
}

TEST(TrivexQXKeyboardZone, WritesAndReadsEveryField)
{
    // Reset comes first because it sets the starting values that the setters below change.
    CTrivexQXKeyboardZone zone;
    zone.Reset(true);
    zone.SetMIDIChanGroup(eGroupOwn);
    zone.SetMIDIChannel(3);
    zone.SetMIDIPortGroup(eGroupKeyboard);
    zone.EnableMIDIPort2(false);
    zone.EnableUSBPort3(true);
    zone.SetVelocityOffset(5);
    zone.SetTopNote(96);
    zone.SetBottomNote(36);
    zone.SetTranspose(52);
    zone.SetPitchBend(false);
    zone.SetModWheel(true);
    zone.SetAftertouch(true);
    const CSysExStream bytes = zone.ToSysEx();
    // 0x43 is own group, channel 3. 0x35 is the keyboard group, 0x20, with MIDI 1, USB and USB 3,
    // 0x15. The bottom note precedes the top note, 0x06 is mod wheel and aftertouch without pitch
    // bend, and three zeros fill the record to ten bytes.
    EXPECT_EQ(Bytes(bytes), (std::vector<unsigned char>{0x43, 0x35, 5, 36, 96, 52, 0x06, 0, 0, 0}));

    CTrivexQXKeyboardZone read;
    std::size_t position = 0;
    ASSERT_TRUE(read.FromSysEx(bytes, position));
    EXPECT_EQ(position, 10u);
    EXPECT_EQ(read, zone);
}

TEST(TrivexQXKeyboardZone, PortGroupByte)
{
    // With both group bits set, as in 0x60, the keyboard bit 0x20 wins over the own bit 0x40.
    const struct
    {
        unsigned char byte;
        eMIDIGroup group;
    } cases[] = {{0x00, eGroupCommon}, {0x40, eGroupOwn}, {0x20, eGroupKeyboard}, {0x60, eGroupKeyboard}};
    for (const auto& c : cases)
    {
        CTrivexQXKeyboardZone zone;
        std::size_t position = 0;
        ASSERT_TRUE(zone.FromSysEx(PushedStream({0, c.byte, 2, 0, 127, 64, 7, 0, 0, 0}), position));
        EXPECT_EQ(zone.GetMIDIPortGroup(), c.group) << int(c.byte);
    }
}

// --- Local data block ----------------------------------------------------------------------------

TEST(TrivexQXLocals, DefaultBlock)
{
    // A block is two names, 35 and 13 characters padded with blanks, followed by 48 bytes of
    // settings: 96 in all.
    CTrivexQXLocals locals;
    const CSysExStream block = locals.ToSysEx();
    ASSERT_EQ(block.size(), CTrivexQXLocals::kSize);
    EXPECT_EQ(Text(block, 0, 35), "Untitled" + std::string(27, ' '));
    EXPECT_EQ(Text(block, 35, 13), "Unknown" + std::string(6, ' '));
    std::vector<unsigned char> rest(block.GetBytes().begin() + 48, block.GetBytes().end());
    // The characters stand for numbers: 'Z' is a control record count of 90 and ')' a record size
    // of 41.
    const std::vector<unsigned char> expected = {
        0,                                                              // reserved byte 1
        0, 0, 0,                                                        // unit bytes 1-3
        0, 0,                                                           // one group page: 0, 0
        0, 'Z', ')', 0,                                                 // unit byte 4, count, size, unit byte 5
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                                   // unit block 1
        0x00, 0x19, 0x00, 0x01, 0x00, 0x21, 0x00, 0x09,                 // row select default data
        0x00, 0x39, 0x00, 0x11, 0x00, 0x29, 0x00, 0x31,
        3, 5,                                                           // unit bytes 6 and 7
        0x00, 0x47, 0x00, 0x47,                                         // groups
        0, 0, 2, 4, 0, 0};                                              // reserved 2-3, curve, octave, flags, unit byte 8
    EXPECT_EQ(rest, expected) << HexDump(rest);
}

TEST(TrivexQXLocals, RoundTripOfEveryCarriedField)
{
    CTrivexQXLocals locals;
    locals.SetName("Strings and Pads");
    locals.SetMfrName("Orvanta");
    locals.SetReservedByte1(1);
    // Unit bytes 1 to 8 become 11 to 18, none of them a default. Byte 3 is thus 13, which is what
    // makes the unit flag 1 after reading.
    for (int i = 1; i <= 8; ++i)
        locals.SetUnitByte(i, static_cast<unsigned char>(10 + i));
    locals.SetNumGroupPages(4);
    locals.SetGroupPageNumber(3);
    // 89 and 40 differ from the default 90 and 41, so a writer that used constants would be
    // caught.
    locals.SetControlRecordCount(89);
    locals.SetControlRecordSize(40);
    CTrivexQXLocals::RowSelectData rows{};
    rows[3] = 0x7F;
    locals.SetRowSelectData(rows);
    locals.GetGroups().GetData().SetCommonChannel(12);
    locals.SetReservedByte2(2);
    locals.SetReservedByte3(3);
    locals.SetVelocityCurve(1);
    locals.SetOctave(6);
    locals.SetPotPickup(true);
    locals.SetAutoSnapshot(true);
    locals.SetAftertouch(false);
    const CSysExStream block = locals.ToSysEx();
    EXPECT_EQ(block[52], 4);
    EXPECT_EQ(block[53], 3);
    EXPECT_EQ(block[55], 89); // written from the field, so a repair reaches the next save
    EXPECT_EQ(block[56], 40);
    // Aftertouch is stored inverted: switching it off sets a bit, so together with pot pickup and
    // auto snapshot three bits are set.
    EXPECT_EQ(block[94], 0x07);

    CTrivexQXLocals read;
    std::size_t position = 0;
    ASSERT_TRUE(read.FromSysEx(block, position));
    EXPECT_EQ(position, 96u);
    EXPECT_EQ(read.GetName(), "Strings and Pads");
    EXPECT_EQ(read.GetMfrName(), "Orvanta");
    EXPECT_EQ(read.GetUnitFlag(), 1); // unit byte 3 is not 0
    EXPECT_EQ(read.GetControlRecordCount(), 89);
    EXPECT_EQ(read.GetRowSelectData(), rows);
    EXPECT_EQ(read.GetGroups().GetData().GetCommonChannel(), 12);
    EXPECT_TRUE(read.HasPotPickup());
    EXPECT_TRUE(read.HasAutoSnapshot());
    EXPECT_FALSE(read.HasAftertouch());
    // Writing the block again covers the fields not checked above, such as the reserved bytes, the
    // curve and the octave.
    EXPECT_EQ(read.ToSysEx(), block);
}

TEST(TrivexQXLocals, GroupPagesWrittenOnlyWhenThereAreSeveral)
{
    // A single page is written as 0, 0, which also drops page number 5. The count therefore comes
    // back as 0 and not as 1.
    CTrivexQXLocals locals;
    locals.SetNumGroupPages(1);
    locals.SetGroupPageNumber(5);
    const CSysExStream block = locals.ToSysEx();
    EXPECT_EQ(block[52], 0);
    EXPECT_EQ(block[53], 0);

    CTrivexQXLocals read; // read unchanged
    std::size_t position = 0;
    ASSERT_TRUE(read.FromSysEx(block, position));
    EXPECT_EQ(read.GetNumGroupPages(), 0);
    EXPECT_EQ(read.GetGroupPageNumber(), 0);
}

TEST(TrivexQXLocals, NamesKeepTheirBlanksAndPadding)
{
    CTrivexQXLocals locals;
    locals.SetName("Bass 8ch");
    CSysExStream block = locals.ToSysEx();
    EXPECT_EQ(Text(block, 0, 35), "Bass 8ch" + std::string(27, ' '));

    // A name the unit padded differently comes back byte for byte.
    block[10] = 'x';
    CTrivexQXLocals read;
    std::size_t position = 0;
    ASSERT_TRUE(read.FromSysEx(block, position));
    // The two blanks before the x belong to the name; only the blanks after the last character are
    // left out.
    EXPECT_EQ(read.GetName(), "Bass 8ch  x");
    EXPECT_EQ(read.ToSysEx(), block);
}

TEST(TrivexQXLocals, ReadingKeepsWhatTheBlockDoesNotHold)
{
    // These three have no place in the block, so a read into a used object must leave them alone.
    // They are set to unusual values first to make a reset visible.
    CTrivexQXLocals locals;
    locals.SetKeyboardMIDIChannel(9);
    locals.SetTranspose(-5);
    locals.SetSynthTemplate(true);
    std::size_t position = 0;
    ASSERT_TRUE(locals.FromSysEx(CTrivexQXLocals().ToSysEx(), position));
    EXPECT_EQ(locals.GetKeyboardMIDIChannel(), 9);
    EXPECT_EQ(locals.GetTranspose(), -5);
    EXPECT_TRUE(locals.IsSynthTemplate());
    EXPECT_EQ(locals.GetUnitFlag(), 0);
}

TEST(TrivexQXLocals, ShortStreamReadsNothing)
{
    // Reading from position 1 leaves 95 of the 96 bytes, one too few, and the name set before the
    // read must survive.
    CSysExStream block = CTrivexQXLocals().ToSysEx();
    CTrivexQXLocals locals;
    locals.SetName("Kept");
    std::size_t position = 1;
    EXPECT_FALSE(locals.FromSysEx(block, position));
    EXPECT_EQ(position, 1u);
    EXPECT_EQ(locals.GetName(), "Kept");
}

TEST(TrivexQXLocals, SetDefaultsRestoresTheUnitFields)
{
    CTrivexQXLocals locals;
    locals.SetUnitByte(6, 9);
    locals.SetControlRecordCount(1);
    locals.SetRowSelectData({});
    locals.GetGroups().GetData().SetCommonChannel(3);
    locals.SetName("Other");
    locals.SetDefaults();
    // The bytes of a fresh object serve as the reference, which covers every carried field without
    // listing the defaults again.
    EXPECT_EQ(locals.ToSysEx(), CTrivexQXLocals().ToSysEx());
    EXPECT_EQ(locals.GetName(), "Untitled");
}

// The Trivex QX template and its 4112-byte message.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/filename.h>

#include "model/PluginData.h"
#include "model/TrivexQXControlRecord.h"
#include "model/TrivexQXTemplate.h"
#include "support/FakeModelHost.h"
#include "support/ScratchFolder.h"
#include "support/SysExBytes.h"

namespace
{
// Offset of the first control record, which is also the length of what precedes the records: 13
// header bytes, a 96-byte local data block from 13 to 108, then settings, zones, pads, drum
// values, options and filler up to 418.
const std::size_t kRecords = 419;

// Takes the position of a record in the message, not the index of a control; the two orders
// differ, as record 0 is control 8 and record 67 is control 64. With 41-byte records, record 67
// starts at 419 + 67 * 41 = 3166.
std::size_t RecordOffset(int record)
{
    return kRecords + static_cast<std::size_t>(record) * kTrivexQXControlRecordSize;
}

// Copies without a bounds check, so the caller must know that the message reaches offset + length;
// this is why the size is asserted before the first slice.
std::vector<unsigned char> Slice(const CSysExStream& message, std::size_t offset, std::size_t length)
{
    return std::vector<unsigned char>(message.data() + offset, message.data() + offset + length);
}

std::string Text(const CSysExStream& message, std::size_t offset, std::size_t length)
{
    // The explicit length keeps padding spaces and zero bytes, so a comparison covers the whole
    // fixed-width field and not just the visible name.
    return std::string(reinterpret_cast<const char*>(message.data()) + offset, length);
}

// The message decoded into a fresh template, and that template's message.
CSysExStream Reencoded(const CSysExStream& message)
{
    // ParseSysEx and BuildSysEx are used here instead of FromSysEx and ToSysEx, so that the result
    // shows only what the template's own fields carry, without the leftover bits that the mask
    // keeps for a save.
    CTrivexQXTemplate decoded;
    std::size_t position = 0;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(decoded.ParseSysEx(message, position));
    return decoded.BuildSysEx();
}

// The offsets where two messages of the same size differ.
std::vector<std::size_t> Differences(const CSysExStream& a, const CSysExStream& b)
{
    std::vector<std::size_t> offsets;
    // Only the common length is compared, so an empty result proves equality only for messages of
    // the same size.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            offsets.push_back(i);
    return offsets;
}

// A template with every part of the message set away from its default.
void EditEverything(CTrivexQXTemplate& qx)
{
    qx.SetName("Synth Lead 7");
    qx.GetLocalData().SetMfrName("Orvanta");
    // More than one group page is needed for the page number below to mean anything: with a single
    // page the number is not read back.
    qx.GetLocals().SetNumGroupPages(3);
    qx.GetLocals().SetGroupPageNumber(2);
    qx.GetLocals().SetPadXType(2);
    qx.GetLocals().SetPadYType(3);
    qx.GetLocals().SetOctave(5);
    qx.GetGroupData()->SetCommonChannel(9);
    qx.SetZonesEnabled(true);
    qx.SetSecondFlag(true);
    qx.GetKeyboardZone(2)->SetMIDIChanGroup(eGroupKeyboard);
    qx.GetKeyboardZone(3)->SetTranspose(70);
    // The defaults of B and C are 18 and 52, and D and E start at 0, so each of these four values
    // changes its byte.
    qx.SetSettingByte(CTrivexQXTemplate::eSettingB, 19);
    qx.SetSettingByte(CTrivexQXTemplate::eSettingC, 53);
    qx.SetSettingByte(CTrivexQXTemplate::eSettingD, 1);
    qx.SetSettingByte(CTrivexQXTemplate::eSettingE, 2);
    // Differs from the default option block, 0, 1, 0, 64, 0, 0, 0, 0, in all eight positions.
    qx.SetOptionBlock({1, 2, 3, 4, 5, 6, 7, 8});
    for (int i = 0; i < kTrivexQXNumControls; ++i)
    {
        CBaseControlState& state = *qx.GetControlState(i);
        // Every type the editor writes (7 is read and written as 6).
        const int type = 1 + i % 12;
        // The types cycle through 1 to 12, so the 86 controls cover each one several times.
        // Writing Note On in place of Note Off keeps the round trip exact, since type 7 would come
        // back as 6.
        state.SetControlType(static_cast<eMIDIControlType>(type == eMIDINoteOff ? eMIDINoteOn : type), false);
        state.SetName(wxString::Format("C%d", i));
        state.SetMIDIControlLSBNum(static_cast<unsigned char>(i));
        state.SetMIDIChannelOrMMCDeviceNum(1 + i % 16);
        // Off values stay within 0 to 85 and on values within 100 to 126. Below 128 they fit in
        // one byte, which matters because some control types lose the high byte of an off value.
        state.SetOffValue(i % 100, false);
        state.SetOnValue(100 + i % 27, false);
    }
    // Controls 70 to 77 have extra drum bytes outside their records. A time of 300 needs both
    // bytes of its pair, 2 * 128 + 44.
    qx.GetControlState(70)->SetDrumAutoOffTime(300);
    qx.GetControlState(77)->SetDrumOffSync(5);
    // Four of the 90 records belong to states that have no control index, so the loop over the 86
    // controls above does not reach them.
    qx.GetUnindexedState(3)->SetName("Hidden");
}
} // namespace

TEST(TrivexQXTemplate, DefaultMessage)
{
    CTrivexQXTemplate qx;
    const CSysExStream message = qx.BuildSysEx();
    // Fatal, because the checks below index up to byte 4111 without looking at the size again.
    ASSERT_EQ(message.size(), 4112u);
    EXPECT_EQ(Slice(message, 0, 13),
              (std::vector<unsigned char>{0xF0, 0x00, 0x20, 0x29, 0x02, 0x03, 0x7F, 0x00, 0x00, 0x11, 0x02, 0x00, 0x01}));
    // Text fields have a fixed width and are filled with spaces: 8 letters and 27 spaces make the
    // 35 bytes of the name, and the maker's name follows at 13 + 35 = 48 with 13 bytes.
    EXPECT_EQ(Text(message, 13, 35), "Untitled" + std::string(27, ' '));
    EXPECT_EQ(Text(message, 48, 13), "Unknown" + std::string(6, ' '));
    // The record count and record size are plain bytes that happen to be printable: 'Z' is 90 and
    // ')' is 41. They agree with the layout, as 419 + 90 * 41 = 4109 is where the bytes after the
    // records begin.
    EXPECT_EQ(message[13 + 55], 'Z');
    EXPECT_EQ(message[13 + 56], ')');
    // Two pairs of channel and ports, first the keyboard group and then the common one. Channel
    // byte 0 means channel 1, and 0x47 is 0x40 plus the bits of the first three ports.
    EXPECT_EQ(Slice(message, 13 + 86, 4), (std::vector<unsigned char>{0x00, 0x47, 0x00, 0x47})); // groups
    EXPECT_EQ(message[109], 7);                                                                // setting byte A
    EXPECT_EQ(message[110], 0);                                                                // zones off
    // Zone 0 sends to MIDI Port 1, MIDI Port 2 and USB Port; zones 1-3 to no port.
    EXPECT_EQ(Slice(message, 111, 10), (std::vector<unsigned char>{0x40, 0x47, 2, 0, 127, 64, 7, 0, 0, 0}));
    for (int zone = 1; zone < 4; ++zone)
        EXPECT_EQ(Slice(message, 111 + 10 * zone, 10),
                  (std::vector<unsigned char>{0x40, 0x40, 2, 0, 127, 64, 7, 0, 0, 0}));
    // The 28 bytes are two pad types, settings D and E, eight two-byte auto-off times and eight
    // off syncs: 2 + 2 + 16 + 8.
    EXPECT_EQ(Slice(message, 151, 28), std::vector<unsigned char>(28, 0)); // pads, D, E, drum bytes
    EXPECT_EQ(Slice(message, 179, 8), (std::vector<unsigned char>{0x00, 0x01, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00}));
    // Filler that runs from the end of the option block up to the first record: 187 + 232 = 419.
    EXPECT_EQ(Slice(message, 187, 232), std::vector<unsigned char>(232, 0));

    // Record 0 is control 8, a Disabled control; records 66 and 67 are the wheels 65 and 64.
    EXPECT_EQ(Slice(message, RecordOffset(0), 41), WriteTrivexQXControl(CBaseControlState()).GetBytes());
    EXPECT_EQ(Text(message, RecordOffset(67), 8), "PitchBnd");
    EXPECT_EQ(message[RecordOffset(67) + 8], eMIDIPitchBend);
    EXPECT_EQ(Text(message, RecordOffset(66), 8), "ModWheel");
    EXPECT_EQ(message[RecordOffset(66) + 8], eMIDICC);
    // Controller 1 is the modulation wheel in MIDI.
    EXPECT_EQ(message[RecordOffset(66) + 17], 1);
    // Runs over the records and not the control indices, so the four records without an index are
    // checked too.
    for (int record = 0; record < kTrivexQXNumRecords; ++record)
    {
        if (record != 66 && record != 67)
        {
            EXPECT_EQ(message[RecordOffset(record) + 8], eMIDIDisabled) << "record " << record;
        }
    }

    // Settings B and C sit behind the records, away from the other settings, which come before
    // them.
    EXPECT_EQ(message[4109], 18);
    EXPECT_EQ(message[4110], 52);
    EXPECT_EQ(message[4111], 0xF7);
}

TEST(TrivexQXTemplate, DefaultMessageRoundTrip)
{
    CTrivexQXTemplate qx;
    const CSysExStream message = qx.BuildSysEx();
    CTrivexQXTemplate loaded;
    std::size_t position = 0;
    ASSERT_TRUE(loaded.FromSysEx(message, position));
    // A successful read moves the position past the whole message.
    EXPECT_EQ(position, 4112u);
    // The mask holds the bits of the loaded message that the template's fields do not account for.
    // Empty here, it shows that each bit of a default message is modelled, and so ToSysEx and
    // BuildSysEx must agree below.
    EXPECT_FALSE(loaded.GetMask().HasNonNullByte());
    EXPECT_EQ(loaded.BuildSysEx(), message);
    EXPECT_EQ(loaded.ToSysEx(), message);
}

TEST(TrivexQXTemplate, EditedTemplateRoundTrip)
{
    CTrivexQXTemplate qx;
    EditEverything(qx);
    const CSysExStream message = qx.BuildSysEx();
    // Zones enabled is bit 0 and the second flag is bit 2, so both together give 0x05.
    EXPECT_EQ(message[110], 0x05);
    EXPECT_EQ(Slice(message, 155, 2), (std::vector<unsigned char>{2, 44})); // control 70: 300
    EXPECT_EQ(message[178], 5);                                             // control 77's off sync
    // Unindexed state 3 occupies record 89, the last one.
    EXPECT_EQ(Text(message, RecordOffset(89), 8), "Hidden  ");

    CTrivexQXTemplate loaded;
    std::size_t position = 0;
    ASSERT_TRUE(loaded.FromSysEx(message, position));
    // Checked before the bytes are compared: a field that was written but not read back would
    // leave its bits in the mask, and ToSysEx would then hide the loss.
    EXPECT_FALSE(loaded.GetMask().HasNonNullByte());
    EXPECT_EQ(Differences(loaded.BuildSysEx(), message), std::vector<std::size_t>());
    EXPECT_EQ(loaded.GetTitle(), "Orvanta - Synth Lead 7");
    EXPECT_EQ(loaded.GetControlState(70)->GetDrumAutoOffTime(), 300);
    EXPECT_EQ(loaded.GetControlState(40)->GetName(), "C40");
    EXPECT_EQ(loaded.GetKeyboardZone(2)->GetMIDIChanGroup(), eGroupKeyboard);
    EXPECT_EQ(loaded.GetUnindexedState(3)->GetName(), "Hidden");
}

// A message laid out byte by byte from the offsets of the format (not by the encoder), with a
// distinct value in every field outside the control records: each field is read from its own
// offset, and encoding gives the message back.
TEST(TrivexQXTemplate, MessageBuiltByHandIsReadAtEveryOffset)
{
    std::vector<unsigned char> m = CTrivexQXTemplate().BuildSysEx().GetBytes(); // default records
    const unsigned char header[13] = {0xF0, 0x00, 0x20, 0x29, 0x02, 0x03, 0x7F, 0x01, 0x00, 0x12, 0x05, 0x00, 0x09};
    std::copy(header, header + 13, m.begin());
    const std::string name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678"; // 35 characters
    const std::string maker = "Maker name 13";                       // 13 characters
    std::copy(name.begin(), name.end(), m.begin() + 13);
    std::copy(maker.begin(), maker.end(), m.begin() + 13 + 35);
    // The values run from 48 to 95, below 0x80 and so valid as data bytes. The more specific
    // fields are written over this pattern afterwards, so this loop has to come first.
    for (int i = 48; i < 96; ++i) // every other byte of the local data block holds its own offset
        m[13 + i] = static_cast<unsigned char>(i);
    const CTrivexQXLocals::RowSelectData& rows = CTrivexQXLocals::kDefaultRowSelectData;
    // Row select data starts at offset 68 of the block. It has no getter check below, and only the
    // comparison of the whole message at the end covers it.
    std::copy(rows.begin(), rows.end(), m.begin() + 13 + 68);
    // Keyboard group: 0x04 is channel 5, and 0x55 is 0x40 plus 0x15, ports 0, 2 and 4. Common
    // group: 0x0A is channel 11, and 0x4A is 0x40 plus 0x0A, ports 1 and 3. The two port sets
    // share no port, so a mix-up would show.
    const unsigned char groups[4] = {0x04, 0x55, 0x0A, 0x4A};
    std::copy(groups, groups + 4, m.begin() + 13 + 86);
    m[13 + 94] = 0x05; // pot pick-up, aftertouch off
    m[109] = 7;
    m[110] = 0x05;
    for (int zone = 0; zone < 4; ++zone)
    {
        // Each zone gets its own channel, a single port and its own flags. Zone 2 has 0x45 for
        // channel 5, 0x44 for port 2 alone and flags 3, pitch bend and mod wheel without
        // aftertouch. The 0x40 bit marks the zone's own channel or ports as opposed to a group's.
        const unsigned char record[10] = {static_cast<unsigned char>(0x40 | (zone + 3)),
                                          static_cast<unsigned char>(0x40 | (1 << zone)),
                                          static_cast<unsigned char>(zone),
                                          static_cast<unsigned char>(10 + zone),
                                          static_cast<unsigned char>(100 + zone),
                                          static_cast<unsigned char>(60 + zone),
                                          static_cast<unsigned char>(zone + 1),
                                          0, 0, 0};
        std::copy(record, record + 10, m.begin() + 111 + 10 * zone);
    }
    m[151] = 1;
    m[152] = 2;
    m[153] = 33;
    m[154] = 44;
    for (int i = 0; i < 8; ++i)
    {
        // High byte first, seven bits in each: for i = 7 the bytes are 8 and 17, and control 77
        // reads 8 * 128 + 17 = 1041.
        m[155 + 2 * i] = static_cast<unsigned char>(i + 1);
        m[156 + 2 * i] = static_cast<unsigned char>(10 + i);
        m[171 + i] = static_cast<unsigned char>(20 + i);
        m[179 + i] = static_cast<unsigned char>(90 + i);
    }
    m[RecordOffset(64)] = 'Q'; // record 64 is control 63
    m[4109] = 77;
    m[4110] = 66;

    CTrivexQXTemplate qx;
    std::size_t position = 0;
    ASSERT_TRUE(qx.ParseSysEx(RawStream(m), position));
    EXPECT_EQ(qx.GetHeader().GetTemplateNumber(), 9);
    EXPECT_EQ(qx.GetHeader().GetOSVersion().GetString(), "2.2.05");

    const CTrivexQXLocals& locals = qx.GetLocals();
    EXPECT_EQ(locals.GetName(), name);
    EXPECT_EQ(locals.GetMfrName(), maker);
    // From here a plain number on the right is the offset of the field within the local data
    // block, as the pattern above wrote it. A getter that reads a neighbouring byte is therefore
    // off by one.
    EXPECT_EQ(locals.GetReservedByte1(), 48);
    EXPECT_EQ(locals.GetUnitByte(1), 49);
    EXPECT_EQ(locals.GetUnitByte(2), 50);
    EXPECT_EQ(locals.GetUnitByte(3), 51);
    EXPECT_EQ(locals.GetUnitFlag(), 1);
    EXPECT_EQ(locals.GetNumGroupPages(), 52);
    EXPECT_EQ(locals.GetGroupPageNumber(), 53);
    EXPECT_EQ(locals.GetUnitByte(4), 54);
    EXPECT_EQ(locals.GetControlRecordCount(), 55);
    EXPECT_EQ(locals.GetControlRecordSize(), 56);
    EXPECT_EQ(locals.GetUnitByte(5), 57);
    EXPECT_EQ(locals.GetUnitBlock1().front(), 58);
    EXPECT_EQ(locals.GetUnitBlock1().back(), 67);
    EXPECT_EQ(locals.GetUnitByte(6), 84);
    EXPECT_EQ(locals.GetUnitByte(7), 85);
    EXPECT_EQ(locals.GetReservedByte2(), 90);
    EXPECT_EQ(locals.GetReservedByte3(), 91);
    EXPECT_EQ(locals.GetVelocityCurve(), 92);
    EXPECT_EQ(locals.GetOctave(), 93);
    EXPECT_TRUE(locals.HasPotPickup());
    EXPECT_FALSE(locals.HasAutoSnapshot());
    EXPECT_FALSE(locals.HasAftertouch());
    EXPECT_EQ(locals.GetUnitByte(8), 95);

    const CTemplateGroupData& group = *qx.GetGroupData();
    EXPECT_EQ(group.GetKeyboardGroupChannel(), 5);
    EXPECT_FALSE(group.KeyboardUsesCommonChannel());
    EXPECT_FALSE(group.KeyboardUsesCommonPorts());
    EXPECT_EQ(group.GetCommonChannel(), 11);
    for (int port = 0; port < kNumMIDIPorts; ++port)
    {
        // Bit n of the port byte stands for port n, so the expected value is taken from the same
        // constants as the message bytes, without their 0x40.
        EXPECT_EQ(group.IsKeyboardGroupPortEnabled(port), ((0x15 >> port) & 1) != 0) << port;
        EXPECT_EQ(group.IsCommonPortEnabled(port), ((0x0A >> port) & 1) != 0) << port;
    }

    EXPECT_TRUE(qx.GetZonesEnabled());
    EXPECT_TRUE(qx.GetSecondFlag());
    for (int z = 0; z < 4; ++z)
    {
        CKeyboardZone& zone = *qx.GetKeyboardZone(z);
        EXPECT_EQ(zone.GetMIDIChanGroup(), eGroupOwn) << z;
        EXPECT_EQ(zone.GetMIDIChannel(), z + 3) << z;
        EXPECT_EQ(zone.GetMIDIPortGroup(), eGroupOwn) << z;
        const bool ports[kNumMIDIPorts] = {zone.IsMIDIPort1Enabled(), zone.IsMIDIPort2Enabled(), zone.IsUSBPortEnabled(),
                                           zone.IsUSBPort2Enabled(), zone.IsUSBPort3Enabled()};
        for (int port = 0; port < kNumMIDIPorts; ++port)
            EXPECT_EQ(ports[port], port == z) << z;
        EXPECT_EQ(zone.GetVelocityOffset(), z) << z;
        EXPECT_EQ(zone.GetBottomNote(), 10 + z) << z;
        EXPECT_EQ(zone.GetTopNote(), 100 + z) << z;
        EXPECT_EQ(zone.GetTranspose(), 60 + z) << z;
        // The flags byte is z + 1, so over the four zones the values 1 to 4 give each flag both an
        // on and an off case.
        EXPECT_EQ(zone.HasPitchBend(), ((z + 1) & 1) != 0) << z;
        EXPECT_EQ(zone.HasModWheel(), ((z + 1) & 2) != 0) << z;
        EXPECT_EQ(zone.HasAftertouch(), ((z + 1) & 4) != 0) << z;
    }

    EXPECT_EQ(locals.GetPadXType(), 1);
    EXPECT_EQ(locals.GetPadYType(), 2);
    EXPECT_EQ(qx.GetSettingByte(CTrivexQXTemplate::eSettingD), 33);
    EXPECT_EQ(qx.GetSettingByte(CTrivexQXTemplate::eSettingE), 44);
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(qx.GetControlState(70 + i)->GetDrumAutoOffTime(), (i + 1) * 128 + 10 + i) << 70 + i;
        EXPECT_EQ(qx.GetControlState(70 + i)->GetDrumOffSync(), 20 + i) << 70 + i;
        EXPECT_EQ(qx.GetOptionBlock()[static_cast<std::size_t>(i)], 90 + i);
    }
    EXPECT_EQ(qx.GetControlState(63)->GetName(), "Q");
    EXPECT_EQ(qx.GetSettingByte(CTrivexQXTemplate::eSettingB), 77);
    EXPECT_EQ(qx.GetSettingByte(CTrivexQXTemplate::eSettingC), 66);

    // The getters prove only that the reading is right; this proves that the encoder puts each
    // value back at the offset it came from, including bytes no getter above looked at.
    EXPECT_EQ(Differences(qx.BuildSysEx(), RawStream(m)), std::vector<std::size_t>());
}

// Values that the message has no room for: they are not read back, so a second encoding differs
// from the first exactly at the byte that held them.
TEST(TrivexQXTemplate, ValuesTheFormatCannotCarryBack)
{
    const struct
    {
        const char* name;
        void (*edit)(CTrivexQXTemplate&);
        // Offsets at which the first and the second encoding are expected to differ. An empty list
        // means that the bytes are stable even though a value is lost.
        std::vector<std::size_t> offsets;
    } cases[] = {
        {"off value above 127 on an MMC control",
         [](CTrivexQXTemplate& qx) {
             qx.GetControlState(8)->SetControlType(eMIDIMMC, false);
             // 200 is written as 1 and 72. The high byte, at offset 9 of the record, is ignored on
             // reading for this type, so the second encoding has 0 there.
             qx.GetControlState(8)->SetOffValue(200, false);
         },
         {RecordOffset(0) + 9}},
        {"off value above 127 on a Note On control",
         [](CTrivexQXTemplate& qx) {
             qx.GetControlState(8)->SetControlType(eMIDINoteOn, false);
             // Here the two bytes are 2 and 44, and again only the 44 survives.
             qx.GetControlState(8)->SetOffValue(300, false);
         },
         {RecordOffset(0) + 9}},
        {"keyboard channel while the keyboard group uses the common channel",
         [](CTrivexQXTemplate& qx) {
             qx.GetGroupData()->SetKeyboardUsesCommonChannel(true);
             qx.GetGroupData()->SetKeyboardGroupChannel(5);
         },
         {}}, // written as 16 both times: the channel is lost, not the bytes
        {"group page number with a single group page",
         [](CTrivexQXTemplate& qx) { qx.GetLocals().SetGroupPageNumber(4); },
         {}},
    };
    for (const auto& c : cases)
    {
        CTrivexQXTemplate qx;
        c.edit(qx);
        const CSysExStream first = qx.BuildSysEx();
        EXPECT_EQ(Differences(first, Reencoded(first)), c.offsets) << c.name;
    }

    // What is lost in the cases without a changed byte.
    CTrivexQXTemplate qx;
    qx.GetGroupData()->SetKeyboardUsesCommonChannel(true);
    qx.GetGroupData()->SetKeyboardGroupChannel(5);
    CTrivexQXTemplate loaded;
    std::size_t position = 0;
    ASSERT_TRUE(loaded.ParseSysEx(qx.BuildSysEx(), position));
    // The byte 16 stands for the common channel and leaves no room for a channel of its own, so 5
    // comes back as 1.
    EXPECT_EQ(loaded.GetGroupData()->GetKeyboardGroupChannel(), 1);
}

// The size, the kind byte and the maker's id decide whether a message is accepted; the closing
// byte does not.
TEST(TrivexQXTemplate, ParseChecksSizeAndKindOnly)
{
    const CSysExStream message = CTrivexQXTemplate().BuildSysEx();
    std::vector<unsigned char> bytes = message.GetBytes();

    const std::vector<unsigned char> shorter(bytes.begin(), bytes.end() - 1);
    std::vector<unsigned char> longer = bytes;
    // Inserted before the closing 0xF7, so the message still ends properly and can be refused only
    // for its length.
    longer.insert(longer.end() - 1, 0);
    std::vector<unsigned char> kind0 = bytes;
    // Byte 5 is the kind, 0x03 in a template message.
    kind0[5] = 0;
    std::vector<unsigned char> badEnd = bytes;
    badEnd[4111] = 0x12;
    const struct
    {
        const char* name;
        // A reference, so the vectors above must outlive the table.
        const std::vector<unsigned char>& bytes;
        bool accepted;
    } cases[] = {{"4111 bytes", shorter, false},
                 {"4113 bytes", longer, false},
                 {"kind 0", kind0, false},
                 {"wrong closing byte", badEnd, true}};
    std::vector<unsigned char> foreign = bytes;
    foreign[2] = 0x21;
    std::vector<unsigned char> startInHeader = bytes;
    startInHeader[1] = 0xF0; // would read as the 0x00 it stands for, were it taken as data
    const struct
    {
        const char* name;
        const std::vector<unsigned char>& bytes;
        bool accepted;
    } more[] = {{"another maker", foreign, false}, {"0xF0 in the maker's id", startInHeader, false}};
    for (const auto& c : cases)
    {
        CTrivexQXTemplate qx;
        std::size_t position = 0;
        EXPECT_EQ(qx.ParseSysEx(RawStream(c.bytes), position), c.accepted) << c.name;
        // The static check must give the same answer as the parser, since it decides about a
        // message without a template to read it into.
        EXPECT_EQ(CTrivexQXTemplate::IsTemplateMessage(RawStream(c.bytes)), c.accepted) << c.name;
    }
    for (const auto& c : more)
    {
        CTrivexQXTemplate qx;
        std::size_t position = 0;
        EXPECT_EQ(qx.ParseSysEx(RawStream(c.bytes), position), c.accepted) << c.name;
        EXPECT_EQ(CTrivexQXTemplate::IsTemplateMessage(RawStream(c.bytes)), c.accepted) << c.name;
    }

    // A message of another kind leaves its header in the template.
    CTrivexQXTemplate qx;
    std::size_t position = 0;
    // The header is taken in before the kind is judged, so a failed parse does not leave the
    // template untouched. Do not keep using such a template as if it were unchanged.
    ASSERT_FALSE(qx.ParseSysEx(RawStream(kind0), position));
    EXPECT_EQ(qx.GetHeader().GetByte(5), 0);

    // Only from the start of the message.
    position = 1;
    // The message itself is valid, so only the position of 1 can make this fail.
    EXPECT_FALSE(CTrivexQXTemplate().ParseSysEx(message, position));
}

// A damaged message may hold a 0xF0 or 0xF7 where a data byte belongs. Read as it stands, its bit
// 7 went into a value (a 14-bit value took eight bits from its low byte), the save wrote that
// value otherwise, and the saved file read back as yet another template.
TEST(TrivexQXTemplate, AFramingByteAmongTheDataReadsAsZeroAndTheSaveReadsBackTheSame)
{
    CTrivexQXTemplate source;
    CBaseControlState& button = *source.GetControlState(24);
    button.SetControlType(eMIDICC, false);
    button.SetName("Ab");
    // Both bytes of the value are non-zero, so losing either one gives a distinct result: 389
    // becomes 384 without the low byte and 5 without the high one. The drum time below works the
    // same way, 265 becoming 256.
    button.SetOffValue(3 * 128 + 5, false);
    source.GetControlState(70)->SetDrumAutoOffTime(2 * 128 + 9);
    source.SetTemplateNumber(9);
    const std::vector<unsigned char> clean = source.BuildSysEx().GetBytes();

    const struct
    {
        const char* name;
        std::size_t offset;
        unsigned char framing;
        void (*check)(CTrivexQXTemplate&);
    } cases[] = {
        {"low byte of an off value", RecordOffset(24) + 10, 0xF0,
         [](CTrivexQXTemplate& t) { EXPECT_EQ(t.GetControlState(24)->GetOffValue(), 3 * 128); }},
        {"high byte of an off value", RecordOffset(24) + 9, 0xF7,
         [](CTrivexQXTemplate& t) { EXPECT_EQ(t.GetControlState(24)->GetOffValue(), 5); }},
        {"a drum auto-off time", 156, 0xF0,
         [](CTrivexQXTemplate& t) { EXPECT_EQ(t.GetControlState(70)->GetDrumAutoOffTime(), 2 * 128); }},
        {"the template number", 12, 0xF7, [](CTrivexQXTemplate& t) { EXPECT_EQ(t.GetHeader().GetTemplateNumber(), 0); }},
        {"a name", RecordOffset(24) + 1, 0xF0,
         [](CTrivexQXTemplate& t) { EXPECT_EQ(t.GetControlState(24)->GetName(), wxString("A", 1) + wxUniChar(0)); }},
    };
    for (const auto& c : cases)
    {
        // Each case damages its own copy, so exactly one byte is wrong at a time.
        std::vector<unsigned char> damaged = clean;
        damaged[c.offset] = c.framing;
        CTrivexQXTemplate loaded;
        std::size_t position = 0;
        ASSERT_TRUE(loaded.FromSysEx(RawStream(damaged), position)) << c.name;
        c.check(loaded);

        const CSysExStream saved = loaded.ToSysEx();
        EXPECT_TRUE(saved.IsValid()) << c.name;
        // The framing byte must not survive in the mask either, or the save would merge it back in
        // and write it again.
        EXPECT_EQ(saved[c.offset], 0x00) << c.name;
        EXPECT_EQ(Differences(saved, RawStream(damaged)), std::vector<std::size_t>{c.offset}) << c.name;
        CTrivexQXTemplate reloaded;
        position = 0;
        ASSERT_TRUE(reloaded.FromSysEx(saved, position)) << c.name;
        // The same check on the reloaded template shows that saving did not change the meaning of
        // the damaged value a second time.
        c.check(reloaded);
        EXPECT_EQ(reloaded.ToSysEx(), saved) << c.name;
        EXPECT_FALSE(reloaded.GetMask().HasNonNullByte()) << c.name;
    }
}

TEST(TrivexQXTemplate, ControlIndices)
{
    CTrivexQXTemplate qx;
    EXPECT_EQ(qx.GetLastControlIndex(), 85);
    EXPECT_TRUE(qx.HasControl(85));
    EXPECT_FALSE(qx.HasControl(86));
    // Index 10 is a continuous control and index 30 a button. Each typed getter returns null for
    // the other sort and not a state of the wrong kind.
    EXPECT_EQ(qx.GetButtonState(10), nullptr);
    EXPECT_EQ(qx.GetContinuousControlState(30), nullptr);
    EXPECT_NE(qx.GetButtonState(30), nullptr);
    EXPECT_EQ(qx.GetControlState(-1), nullptr);
    // Stepping on from the last index starts again at 0.
    EXPECT_EQ(qx.GetNextControlIndex(85, true), 0);
    for (int index = 0; index < 86; ++index)
    {
        // For a pair of booleans, not equal means exactly one is true: each index from 0 to 85
        // belongs to one of the two sorts and never to both.
        EXPECT_NE(CTrivexQXTemplate::IsContinuousControl(index), CTrivexQXTemplate::IsButtonControl(index)) << index;
        EXPECT_NE(qx.GetControlState(index), nullptr) << index;
    }
    EXPECT_FALSE(CTrivexQXTemplate::IsContinuousControl(86));
    EXPECT_FALSE(CTrivexQXTemplate::IsButtonControl(86));

    EXPECT_EQ(qx.GetControlState(86), nullptr);
    CPluginData plugin;
    plugin.fileName = "Synth";
    plugin.params = {{"Cutoff", "Cutoff", 0}, {"Resonance", "Reso", 1}};
    // The plugin's parameters become extra controls behind the 86 of the hardware, in the order of
    // the list, so two parameters take 86 and 87 and leave 88 null. The plugin's file name becomes
    // the template's name.
    qx.ImportPluginData(plugin);
    ASSERT_NE(qx.GetControlState(86), nullptr);
    EXPECT_EQ(qx.GetControlState(86)->GetLongName(), "Cutoff");
    EXPECT_EQ(qx.GetControlState(87)->GetLongName(), "Resonance");
    EXPECT_EQ(qx.GetControlState(88), nullptr);
    EXPECT_EQ(qx.GetLocalData().GetName(), "Synth");
}

TEST(TrivexQXTemplate, SetDefaults)
{
    CTrivexQXTemplate qx;
    EXPECT_TRUE(qx.IsNew());
    EXPECT_EQ(qx.GetTitle(), "Unknown - Untitled");
    EXPECT_EQ(qx.GetSysExSize(), 4112);
    EXPECT_EQ(qx.GetKeyboardZone(4), nullptr);
    const CBaseControlState* pitchBend = qx.GetControlState(64);
    EXPECT_EQ(pitchBend->GetName(), "PitchBnd");
    EXPECT_EQ(pitchBend->GetType(), eMIDIPitchBend);

    // A loaded template back to defaults; the states without an index keep theirs.
    EditEverything(qx);
    // A name that differs from the default, so the last check can tell that SetDefaults rebuilds
    // it from the title.
    qx.SetFileName("/tmp/x.syx");
    qx.SetDefaults();
    CSysExStream expected = CTrivexQXTemplate().BuildSysEx();
    const CSysExStream message = qx.BuildSysEx();
    // The name field has eight characters, but the last two are spaces before and after the edit,
    // so only six bytes differ.
    EXPECT_EQ(Differences(message, expected).size(), 6u); // "Hidden" in record 89
    EXPECT_EQ(qx.GetUnindexedState(3)->GetName(), "Hidden");
    EXPECT_EQ(qx.GetControlState(70)->GetDrumAutoOffTime(), 0);
    EXPECT_EQ(qx.GetFileName(), "Unknown - Untitled.syx");
}

TEST(TrivexQXTemplate, RepairsAfterALoad)
{
    const CSysExStream good = CTrivexQXTemplate().BuildSysEx();
    const struct
    {
        const char* name;
        std::size_t offset;
        unsigned char value;
        const char* notice;
    } cases[] = {
        {"record count", 13 + 55, 89, "Fixing broken template NUMCMN"},
        {"record size", 13 + 56, 40, "Fixing broken template PGCNSIZE"},
        {"row select data", 13 + 70, 0x22, "This template has corrupted row select default data - fixing it."},
        {"setting byte A", 109, 9, nullptr},
    };
    for (const auto& c : cases)
    {
        CSysExStream broken = good;
        // Each value is a well-formed data byte but not the one the template needs, for example 89
        // records where there are 90.
        broken[c.offset] = c.value;
        CTrivexQXTemplate qx;
        std::size_t position = 0;
        ASSERT_TRUE(qx.FromSysEx(broken, position)) << c.name;
        // The wrong value is held in a field and not in the mask. Otherwise the save after the
        // repair would bring its bits back.
        EXPECT_FALSE(qx.GetMask().HasNonNullByte()) << c.name;
        // The host is shared by all the cases, and a notice from an earlier one would upset the
        // count.
        GetFakeHost().ClearMessages();
        // Loading accepts the wrong value as it is; this call repairs it and tells the user,
        // except for setting byte A, which is put back to 7 without a notice.
        qx.ValidateControls();
        const auto& messages = GetFakeHost().GetMessages();
        if (c.notice)
        {
            ASSERT_EQ(messages.size(), 1u) << c.name;
            EXPECT_EQ(messages[0].text, c.notice);
            EXPECT_EQ(messages[0].style, wxOK);
        }
        else
        {
            EXPECT_TRUE(messages.empty()) << c.name;
        }
        EXPECT_EQ(qx.ToSysEx(), good) << c.name; // the next save writes the repaired bytes
    }
}

TEST(TrivexQXTemplate, SaveKeepsUnmodelledBitsOfEditedBytes)
{
    CSysExStream message = CTrivexQXTemplate().BuildSysEx();
    message[110] = 0x02;                     // an unknown flag beside zones enabled
    message[RecordOffset(5) + 13] = 0x40;    // an unknown bit beside the action
    message[300] = 0x11;                     // filler
    CTrivexQXTemplate qx;
    std::size_t position = 0;
    ASSERT_TRUE(qx.FromSysEx(message, position));
    EXPECT_EQ(qx.GetMask()[110], 0x02);
    // Saved before any edit: unknown bits and filler come back exactly as they were loaded.
    EXPECT_EQ(qx.ToSysEx(), message);

    qx.SetZonesEnabled(true);
    qx.GetControlState(13)->SetAction(eActionToggle); // record 5
    const CSysExStream saved = qx.ToSysEx();
    // The edit sets bit 0 and the mask adds the unknown 0x02, giving 0x03. In the record, toggle
    // is 0x08 and joins the unknown 0x40 as 0x48, so editing a field leaves its neighbours in the
    // same byte alone.
    EXPECT_EQ(saved[110], 0x03);
    EXPECT_EQ(saved[RecordOffset(5) + 13], 0x48);
    EXPECT_EQ(saved[300], 0x11);
}

TEST(TrivexQXTemplate, RoundTripThroughAFile)
{
    ScratchFolder folder;
    CTrivexQXTemplate qx;
    EditEverything(qx);
    const wxFileName file(folder.GetPath(), "lead.syx");
    ASSERT_TRUE(qx.ToSysEx().SaveToFile(file, false));

    CSysExStream read;
    // Read into a separate stream and template, so nothing but the file links the two sides of the
    // comparison.
    ASSERT_TRUE(read.LoadFromFile(file, 0, eTemplateFile));
    CTrivexQXTemplate opened;
    std::size_t position = 0;
    ASSERT_TRUE(opened.FromSysEx(read, position));
    EXPECT_EQ(opened.ToSysEx(), qx.ToSysEx());
}

TEST(TrivexQXTemplate, CopyIsADecodeWithAnEmptyHistory)
{
    CTrivexQXTemplate qx;
    EditEverything(qx);
    CTrivexQXTemplate copy(qx);
    EXPECT_EQ(copy.BuildSysEx(), qx.BuildSysEx());
    EXPECT_EQ(copy.GetHistorySize(), 0u);
    // The copy holds the encoded message as its raw bytes, just as if it had been loaded from it.
    EXPECT_EQ(copy.GetRawBytes(), qx.BuildSysEx());
}

TEST(TrivexQXTemplate, FramingValuesAppearOnlyAtTheEnds)
{
    CTrivexQXTemplate qx;
    // These setters accept a full byte, so values that would start or end a SysEx message can get
    // into the template. The encoder has to keep them out, since a receiver takes 0xF7 in the
    // middle as the end.
    qx.GetLocals().SetUnitByte(2, 0xF7);
    qx.GetLocals().SetRowSelectData({0xF0});
    qx.SetSettingByte(CTrivexQXTemplate::eSettingB, 0xF7);
    qx.SetOptionBlock({0xF0, 0xF7});
    qx.GetControlState(70)->SetDrumOffSync(0xF0);
    const CSysExStream message = qx.BuildSysEx();
    EXPECT_EQ(message[0], 0xF0);
    EXPECT_EQ(message[4111], 0xF7);
    // Stricter than looking for 0xF0 and 0xF7: MIDI data bytes have bit 7 clear, so anything from
    // 0x80 up is wrong between the two ends.
    for (std::size_t i = 1; i < 4111; ++i)
        ASSERT_LT(message[i], 0x80) << "byte " << i;
}

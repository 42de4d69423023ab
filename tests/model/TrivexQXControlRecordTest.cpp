// The 41-byte control record of a Trivex QX template message and the order of the records.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/BaseControlState.h"
#include "model/TrivexQXControlRecord.h"
#include "model/TrivexQXRecordOrder.h"
#include "support/FakeModelHost.h"
#include "support/SysExBytes.h"

namespace
{
// Reads into a fresh state, so a field can match the written one only if the record carried it or
// it has the default. The read must succeed and take exactly one record.
CBaseControlState ReadBack(const CSysExStream& record)
{
    CBaseControlState state;
    std::size_t position = 0;
    EXPECT_TRUE(ReadTrivexQXControl(state, record, position));
    EXPECT_EQ(position, kTrivexQXControlRecordSize);
    return state;
}

CBaseControlState StateOfType(eMIDIControlType type)
{
    CBaseControlState state;
    state.SetControlType(type, false);
    return state;
}
} // namespace

TEST(TrivexQXControlRecord, DisabledDefaultRecord)
{
    // Byte 14 packs several fields: 0x51 is 0x01 for flag C being clear, 0x10 for flag G, and
    // catch-up 2 shifted left by five, 0x40.
    const CSysExStream record = WriteTrivexQXControl(CBaseControlState());
    const std::vector<unsigned char> expected = {
        ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', // no name
        0,                                      // Disabled
        0, 0, 0, 127,                           // off 0, on 127
        0x00,                                   // no option flags, normal action
        0x51,                                   // option flag C clear, G set, catch-up 2
        0, 0, 0,                                // display format, MSB, LSB
        0x45,                                   // MIDI Port 1 and USB Port, own ports
        0x40,                                   // own group, channel 1
        0, 0, 0,                                // snapshot, step 1
        0, 0, 0,                                // raw bytes 2-4
        0, 0, 0,                                // SysEx flag, length 1, no position
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(record.GetBytes(), expected) << HexDump(record.GetBytes());
}

TEST(TrivexQXControlRecord, ValuesAreFourteenBitPairs)
{
    CBaseControlState state = StateOfType(eMIDINRPN);
    // Values are split into seven high and seven low bits, high byte first: 200 is 1 * 128 + 72,
    // 300 is 2 * 128 + 44, and 16383 is 127 in both bytes.
    state.SetOffValue(200, false);
    state.SetOnValue(300, false);
    state.SetSnapshotValue(16383);
    state.SetMIDIControlMSBNum(3);
    state.SetMIDIControlLSBNum(99);
    const CSysExStream record = WriteTrivexQXControl(state);
    EXPECT_EQ(record[8], eMIDINRPN);
    EXPECT_EQ(record[9], 1);
    EXPECT_EQ(record[10], 72);
    EXPECT_EQ(record[11], 2);
    EXPECT_EQ(record[12], 44);
    EXPECT_EQ(record[16], 3);
    EXPECT_EQ(record[17], 99);
    EXPECT_EQ(record[20], 127);
    EXPECT_EQ(record[21], 127);

    const CBaseControlState read = ReadBack(record);
    EXPECT_EQ(read.GetOffValue(), 200);
    EXPECT_EQ(read.GetOnValue(), 300);
    EXPECT_EQ(read.GetSnapshotValue(), 16383);
    EXPECT_EQ(read.GetMIDIControlMSBNum(), 3);
    EXPECT_EQ(read.GetMIDIControlLSBNum(), 99);
    EXPECT_FALSE(read.IsOptionFlagC()); // NRPN
}

TEST(TrivexQXControlRecord, NoteOnForm)
{
    // A Note On record uses the value bytes differently: the note number goes to byte 10, the off
    // value to byte 12, and the on value to byte 17, where other types have their LSB.
    for (bool inverted : {false, true})
    {
        CBaseControlState state = StateOfType(eMIDINoteOn);
        state.SetMIDIControlLSBNum(60);
        state.SetOffValue(100, false);
        state.SetOnValue(127, false);
        // The off value is below the on value in both passes, so the inversion read back can come
        // only from bit 0x08 of byte 14, not from the order of the values.
        state.SetRangeInverted(inverted);
        const CSysExStream record = WriteTrivexQXControl(state);
        EXPECT_EQ(record[10], 60);
        EXPECT_EQ(record[11], 0);
        EXPECT_EQ(record[12], 100);
        EXPECT_EQ(record[17], 127);
        EXPECT_EQ((record[14] & 0x08) != 0, inverted);

        const CBaseControlState read = ReadBack(record);
        EXPECT_EQ(read.GetType(), eMIDINoteOn);
        EXPECT_EQ(read.GetMIDIControlLSBNum(), 60);
        EXPECT_EQ(read.GetOffValue(), 100);
        EXPECT_EQ(read.GetOnValue(), 127);
        EXPECT_EQ(read.IsRangeInverted(), inverted);
    }
}

TEST(TrivexQXControlRecord, TypeSevenIsReadAsNoteOnAndWrittenAsSix)
{
    CBaseControlState state = StateOfType(eMIDINoteOn);
    state.SetMIDIControlLSBNum(48);
    state.SetOffValue(90, false);
    CSysExStream record = WriteTrivexQXControl(state);
    // Only the type byte is patched; the rest keeps the Note On layout, which the reader has to
    // unpack for type 7 as well.
    record[8] = 7;
    const CBaseControlState read = ReadBack(record);
    EXPECT_EQ(read.GetType(), eMIDINoteOn);
    EXPECT_EQ(read.GetMIDIControlLSBNum(), 48); // the Note On fix-up ran
    EXPECT_EQ(read.GetOffValue(), 90);
    EXPECT_EQ(WriteTrivexQXControl(read)[8], 6);
}

TEST(TrivexQXControlRecord, MMCForm)
{
    // In an MMC record the command takes the low byte of the off value, byte 10, and the device
    // number takes all of byte 19. That leaves no place for the channel group, raw byte 4 or the
    // off value itself.
    CBaseControlState state = StateOfType(eMIDIMMC);
    state.SetMMCControlType(eMMCRecord);
    state.SetMIDIChannelOrMMCDeviceNum(0x7F);
    state.SetRawByte(4, 1); // not part of an MMC record
    state.SetAction(eActionToggle);
    state.SetOptionFlagB(true);
    state.SetOffValue(7, false);
    state.SetSnapshotValue(300);
    const CSysExStream record = WriteTrivexQXControl(state);
    EXPECT_EQ(record[8], eMIDIMMC);
    EXPECT_EQ(record[10], eMMCRecord);
    EXPECT_EQ(record[13], 0x02); // the action is not written for MMC
    EXPECT_EQ(record[15], eDisplayMMC);
    EXPECT_EQ(record[19], 0x7F); // the whole byte is the device number

    const CBaseControlState read = ReadBack(record);
    EXPECT_EQ(read.GetMMCControlType(), eMMCRecord);
    EXPECT_EQ(read.GetMIDIChannelOrMMCDeviceNum(), 0x7F);
    // Device 0x7F has bit 0x10 set, which in other types means raw byte 4. Reading 0 here shows
    // that the bit was not taken for it.
    EXPECT_EQ(read.GetRawByte(4), 0);
    EXPECT_EQ(read.GetDisplayFormat(), eDisplayMMC);
    EXPECT_TRUE(read.IsOptionFlagB());
    // No room for the off value: the snapshot, which a normal button's off value is, stands for it.
    EXPECT_EQ(read.GetSnapshotValue(), 300);
    EXPECT_EQ(read.GetOffValue(), 300);
}

TEST(TrivexQXControlRecord, Actions)
{
    // Each action but Normal has one bit in byte 13, above flag A at 0x01 and flag B at 0x02. Flag
    // A is set in each case to show that the two do not disturb each other.
    const struct
    {
        eButtonAction action;
        unsigned char bits;
    } written[] = {{eActionNormal, 0x00}, {eActionMomentary, 0x04}, {eActionToggle, 0x08}, {eActionStep, 0x10}};
    for (const auto& c : written)
    {
        CBaseControlState state = StateOfType(eMIDICC);
        state.SetAction(c.action);
        state.SetOptionFlagA(true);
        const CSysExStream record = WriteTrivexQXControl(state);
        EXPECT_EQ(record[13], c.bits | 0x01) << c.action;
        EXPECT_EQ(ReadBack(record).GetAction(), c.action);
    }

    // Several action bits: the highest wins, and every step tells the action observers.
    const struct
    {
        // 0x0C is Momentary with Toggle, 0x14 Momentary with Step, and 0x1C all three.
        unsigned char byte;
        eButtonAction action;
    } read[] = {{0x0C, eActionToggle}, {0x1C, eActionStep}, {0x14, eActionStep}};
    for (const auto& c : read)
    {
        CSysExStream record = WriteTrivexQXControl(StateOfType(eMIDICC));
        record[13] = c.byte;
        // Cleared after the record is built, so that only calls made while reading are counted.
        GetFakeHost().ClearFrameCalls();
        EXPECT_EQ(ReadBack(record).GetAction(), c.action) << int(c.byte);
        EXPECT_GE(GetFakeHost().CountFrameCalls("NotifyActionObservers"), 2);
    }
}

TEST(TrivexQXControlRecord, FlagsByte)
{
    // Flags C and E are stored inverted: clearing them sets 0x01 and 0x04. D is 0x02, the inverted
    // range 0x08, G 0x10, and the catch-up setting takes the two bits from 0x20 up, so 3 gives
    // 0x60.
    CBaseControlState state = StateOfType(eMIDICC);
    state.SetOptionFlagC(false);
    state.SetOptionFlagD(true);
    state.SetOptionFlagE(false);
    state.SetRangeInverted(true);
    state.SetOptionFlagG(false);
    state.SetPotCatchup(static_cast<eCatchupType>(3));
    const CSysExStream record = WriteTrivexQXControl(state);
    // G is clear, so 0x10 is missing from the sum.
    EXPECT_EQ(record[14], 0x01 | 0x02 | 0x04 | 0x08 | 0x60);

    const CBaseControlState read = ReadBack(record);
    EXPECT_FALSE(read.IsOptionFlagC());
    EXPECT_TRUE(read.IsOptionFlagD());
    EXPECT_FALSE(read.IsOptionFlagE());
    EXPECT_TRUE(read.IsRangeInverted());
    EXPECT_FALSE(read.IsOptionFlagG());
    EXPECT_EQ(read.GetPotCatchup(), 3);
}

TEST(TrivexQXControlRecord, LargeCatchupIsWrittenAsThreeAndKeepsTheOtherFlags)
{
    CBaseControlState state = StateOfType(eMIDICC);
    state.SetOptionFlagD(true);
    state.SetRangeInverted(true);
    // Catch-up has two bits. Shifted as it is, 5 would give 0xA0 and set the top bit, which a
    // SysEx data byte must not have, so it is capped at 3 and written as 0x60.
    state.SetPotCatchup(static_cast<eCatchupType>(5));
    const CSysExStream record = WriteTrivexQXControl(state);
    EXPECT_EQ(record[14], 0x02 | 0x08 | 0x10 | 0x60);
    EXPECT_EQ(ReadBack(record).GetPotCatchup(), 3);
    EXPECT_TRUE(ReadBack(record).IsOptionFlagD());
}

TEST(TrivexQXControlRecord, DisplayFormats)
{
    for (int format = 0; format <= 20; ++format)
    {
        // The record carries 0 to 9 and 15 to 17. The writer replaces the rest, here 10 to 14 and
        // 18 to 20, with 0.
        const bool carried = format <= 9 || format == 15 || format == 16 || format == 17;
        CBaseControlState state = StateOfType(eMIDICC);
        state.SetDisplayFormat(static_cast<eDisplayFormat>(format));
        CSysExStream record = WriteTrivexQXControl(state);
        EXPECT_EQ(record[15], carried ? format : 0) << format;

        // A byte the editor does not know leaves the state's display format as it was.
        CBaseControlState read = StateOfType(eMIDICC);
        read.SetDisplayFormat(eDisplayAPot);
        // The writer has put 0 for a format it does not carry, so the number is forced into the
        // record to show the reader an unknown byte.
        record[15] = static_cast<unsigned char>(format);
        std::size_t position = 0;
        ASSERT_TRUE(ReadTrivexQXControl(read, record, position));
        EXPECT_EQ(read.GetDisplayFormat(), carried ? format : eDisplayAPot) << format;
    }
}

TEST(TrivexQXControlRecord, ChannelByte)
{
    // The own group is 0x40 with the channel less one in the low four bits, the keyboard group is
    // 0x20, and 0x10 says that raw byte 4 is not 0. Own channel 16 with the raw byte is thus 0x40
    // | 0x10 | 0x0F = 0x5F.
    const struct
    {
        const char* name;
        eMIDIGroup group;
        int channel;
        unsigned char fifthRaw;
        unsigned char byte;
        eMIDIGroup groupRead;
        int channelRead;
    } cases[] = {
        {"own 1", eGroupOwn, 1, 0, 0x40, eGroupOwn, 1},
        {"own 16", eGroupOwn, 16, 0, 0x4F, eGroupOwn, 16},
        {"own 16 with raw byte", eGroupOwn, 16, 1, 0x5F, eGroupOwn, 16},
        {"common", eGroupCommon, 5, 0, 0x00, eGroupCommon, 1},
        {"common with raw byte", eGroupCommon, 5, 1, 0x10, eGroupCommon, 1},
        {"keyboard", eGroupKeyboard, 5, 0, 0x20, eGroupKeyboard, 1},
        {"keyboard with raw byte", eGroupKeyboard, 5, 7, 0x30, eGroupKeyboard, 1},
    };
    for (const auto& c : cases)
    {
        CBaseControlState state = StateOfType(eMIDICC);
        state.SetMIDIChanGroup(c.group);
        state.SetMIDIChannelOrMMCDeviceNum(c.channel);
        state.SetRawByte(4, c.fifthRaw);
        const CSysExStream record = WriteTrivexQXControl(state);
        EXPECT_EQ(record[19], c.byte) << c.name;
        const CBaseControlState read = ReadBack(record);
        // Unlike a zone's channel byte, 0x10 and 0x30 still mean the common and the keyboard
        // group: the raw bit has to be set aside before the group is judged.
        EXPECT_EQ(read.GetMIDIChanGroup(), c.groupRead) << c.name;
        EXPECT_EQ(read.GetMIDIChannelOrMMCDeviceNum(), c.channelRead) << c.name;
        // Only zero or not zero survives, so a raw byte of 7 comes back as 1.
        EXPECT_EQ(read.GetRawByte(4), c.fifthRaw ? 1 : 0) << c.name;
    }
}

TEST(TrivexQXControlRecord, PortsStepAndRawBytes)
{
    CBaseControlState state = StateOfType(eMIDICC);
    state.EnableMIDIPort1(false);
    state.EnableMIDIPort2(true);
    state.EnableMIDIPortUSB(false);
    state.EnableMIDIPortUSB3(true);
    state.SetMIDIPortGroup(eGroupKeyboard);
    state.SetMultiStep(16);
    state.SetRawByte(1, 0x11);
    state.SetRawByte(2, 0x22);
    state.SetRawByte(3, 0x33);
    const CSysExStream record = WriteTrivexQXControl(state);
    // MIDI 2 is 0x02 and USB 3 is 0x10. The keyboard group adds 0x20 in place of the own bit 0x40.
    EXPECT_EQ(record[18], 0x12 | 0x20);
    // The step is stored less one, so that seven bits reach 128.
    EXPECT_EQ(record[22], 15);
    EXPECT_EQ(record[23], 0x11);
    EXPECT_EQ(record[24], 0x22);
    EXPECT_EQ(record[25], 0x33);

    const CBaseControlState read = ReadBack(record);
    EXPECT_FALSE(read.IsMIDIPort1Enabled());
    EXPECT_TRUE(read.IsMIDIPort2Enabled());
    EXPECT_TRUE(read.IsMIDIPortUSB3Enabled());
    EXPECT_EQ(read.GetMIDIPortGroup(), eGroupKeyboard);
    EXPECT_EQ(read.GetMultiStep(), 16);
    EXPECT_EQ(read.GetRawByte(3), 0x33);
}

TEST(TrivexQXControlRecord, SysExFields)
{
    const struct
    {
        // The written flag depends on the position. Without one it is 0, whatever the flag was;
        // with one it must not be 0, so 0 becomes 1 and 5 stays 5.
        unsigned char flag;
        unsigned char position;
        unsigned char flagByte;
    } cases[] = {{0, 0, 0}, {5, 0, 0}, {0, 2, 1}, {5, 2, 5}};
    for (const auto& c : cases)
    {
        CBaseControlState state = StateOfType(eMIDISysEx);
        CSysExControlData data;
        data.SetFlag(c.flag);
        data.SetLength(4);
        data.SetPosition(c.position);
        data.SetDataByte(0, 0x43);
        data.SetDataByte(1, CSysExControlData::kValueByte);
        data.SetDataByte(11, 0x10);
        state.SetSysExData(data);
        const CSysExStream record = WriteTrivexQXControl(state);
        EXPECT_EQ(record[26], c.flagByte);
        // Lengths are stored less one: 4 is written as 3.
        EXPECT_EQ(record[27], 3);
        EXPECT_EQ(record[28], c.position);
        EXPECT_EQ(record[29], 0x43);
        // The place where the control's value is inserted is written as 0x7F.
        EXPECT_EQ(record[30], 0x7F);
        EXPECT_EQ(record[40], 0x10);

        const CSysExControlData read = ReadBack(record).GetSysExData();
        EXPECT_EQ(read.GetFlag(), c.flagByte);
        EXPECT_EQ(read.GetLength(), 4);
        EXPECT_EQ(read.GetPosition(), c.position);
        EXPECT_EQ(read.GetDataByte(11), 0x10);
    }
}

TEST(TrivexQXControlRecord, FramingValuesAreNeverWrittenInsideARecord)
{
    // 0xF0 and 0xF7 start and end a SysEx message, so a 0xF7 within a record would cut the
    // template short for a receiver. Values with the top bit set are put into several kinds of
    // field here, and each must come out as 0.
    CBaseControlState state = StateOfType(eMIDISysEx);
    CSysExControlData data;
    data.SetLength(3);
    data.SetDataByte(0, 0xF0);
    data.SetDataByte(1, 0xF7);
    state.SetSysExData(data);
    state.SetMIDIControlMSBNum(0xF7);
    state.SetRawByte(2, 0xF0);
    state.SetName(wxString::FromUTF8("\xC3\xA9t\xC3\xA9")); // not 7-bit: each becomes the replacement
    const CSysExStream record = WriteTrivexQXControl(state);
    // Checks the whole record and not just the fields set above, as any byte from 0x80 up would
    // break the data part of the message.
    for (std::size_t i = 0; i < record.size(); ++i)
        EXPECT_LT(record[i], 0x80) << "byte " << i;
    EXPECT_EQ(record[29], 0);
    EXPECT_EQ(record[30], 0);
    EXPECT_EQ(record[16], 0);
    EXPECT_EQ(record[24], 0);
    EXPECT_EQ(record[0], '?');
}

TEST(TrivexQXControlRecord, NameIsEightCharactersPaddedWithBlanks)
{
    CBaseControlState state = StateOfType(eMIDICC);
    // Longer names are cut after eight characters, blanks included, and shorter ones are filled
    // up. The blanks added to Res are taken off again when reading.
    state.SetName("Cutoff frequency");
    CSysExStream record = WriteTrivexQXControl(state);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data()), 8), "Cutoff f");
    state.SetName("Res");
    record = WriteTrivexQXControl(state);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data()), 8), "Res     ");
    const CBaseControlState read = ReadBack(record);
    EXPECT_EQ(read.GetName(), "Res");
    // The reader stores the name in a second place too, the short name of the plug-in parameter.
    EXPECT_EQ(read.GetPluginParam().shortName, "Res");
}

TEST(TrivexQXControlRecord, ShortStreamReadsNothing)
{
    // From position 1 only 40 of the 41 bytes are left, so the read must fail before it touches
    // the name.
    CSysExStream record = WriteTrivexQXControl(StateOfType(eMIDICC));
    CBaseControlState state;
    state.SetName("Kept");
    std::size_t position = 1;
    EXPECT_FALSE(ReadTrivexQXControl(state, record, position));
    EXPECT_EQ(position, 1u);
    EXPECT_EQ(state.GetName(), "Kept");
}

// A record the editor wrote, read into a fresh state and written again, gives the same bytes,
// over many states with every field set.
TEST(TrivexQXControlRecord, RoundTripOfRandomStates)
{
    // The fixed seed repeats the same states on each run with the same standard library, so a
    // state number in a failure message can be looked up again.
    std::mt19937 random(20240611);
    // Both ends are included, so an upper bound has to be the last valid value and not one past
    // it.
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Fourteen characters, picked by index 0 to 13; a higher index would take the terminating
    // zero.
    const char kChars[] = "ABCxyz0123 -+.";
    for (int n = 0; n < 2000; ++n)
    {
        CBaseControlState state;
        const eMIDIControlType type = static_cast<eMIDIControlType>(pick(0, 12));
        const bool mmc = type == eMIDIMMC;
        // Covers Note Off too, because a drawn Note Off is turned into Note On below and then
        // needs the same limits on its values.
        const bool noteOn = type == eMIDINoteOn || type == eMIDINoteOff;
        state.SetControlType(type == eMIDINoteOff ? eMIDINoteOn : type, false);
        wxString name;
        for (int i = pick(0, 8); i > 0; --i)
            name += kChars[pick(0, 13)];
        // Blanks at the end would be lost in the record's padding and the states would then
        // differ. Blanks at the start are kept, so they may stay.
        name.Trim(true);
        state.SetName(name);
        // What the record cannot carry back: an MMC control's channel group and action, an off
        // value other than its snapshot, and the high bits of a Note On control's values
        // (TrivexQXTemplateTest names them).
        const int snapshot = pick(0, 16383);
        // An MMC control gets its snapshot as the off value, because that is what the reader will
        // put there. A Note On value has one byte, so it stops at 127.
        state.SetOffValue(mmc ? snapshot : noteOn ? pick(0, 127) : pick(0, 16383), false);
        state.SetOnValue(noteOn ? pick(0, 127) : pick(0, 16383), false);
        state.SetRangeInverted(pick(0, 1) != 0);
        state.SetSnapshotValue(snapshot);
        if (mmc)
            state.SetMMCControlType(static_cast<eMMCControl>(pick(1, 13)));
        state.SetOptionFlagA(pick(0, 1));
        state.SetOptionFlagB(pick(0, 1));
        state.SetOptionFlagC(pick(0, 1));
        state.SetOptionFlagD(pick(0, 1));
        state.SetOptionFlagE(pick(0, 1));
        state.SetOptionFlagG(pick(0, 1));
        state.SetPotCatchup(static_cast<eCatchupType>(pick(0, 3)));
        if (!mmc)
        {
            state.SetAction(static_cast<eButtonAction>(pick(0, 3)));
            // All of these are carried by the record. Another format would be written as 0 and the
            // state would not come back equal.
            const int formats[] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17};
            state.SetDisplayFormat(static_cast<eDisplayFormat>(formats[pick(0, 11)]));
        }
        state.SetMIDIControlMSBNum(static_cast<unsigned char>(pick(0, 127)));
        state.SetMIDIControlLSBNum(static_cast<unsigned char>(pick(0, 127)));
        state.EnableMIDIPort1(pick(0, 1));
        state.EnableMIDIPort2(pick(0, 1));
        state.EnableMIDIPortUSB(pick(0, 1));
        state.EnableMIDIPortUSB2(pick(0, 1));
        state.EnableMIDIPortUSB3(pick(0, 1));
        state.SetMIDIPortGroup(static_cast<eMIDIGroup>(pick(0, 2)));
        // The device number fills an MMC control's channel byte, so no group can be read from it.
        const eMIDIGroup group = mmc ? eGroupOwn : static_cast<eMIDIGroup>(pick(0, 2));
        state.SetMIDIChanGroup(group);
        // Only the own group stores a channel. The others read back as channel 1, so they start
        // with it.
        state.SetMIDIChannelOrMMCDeviceNum(mmc ? pick(0, 127) : group == eGroupOwn ? pick(1, 16) : 1);
        // The record keeps one bit of this byte, and none for MMC.
        state.SetRawByte(4, mmc ? 0 : static_cast<unsigned char>(pick(0, 1)));
        // Less one, 1 to 128 just fills seven bits.
        state.SetMultiStep(static_cast<unsigned char>(pick(1, 128)));
        for (int raw = 1; raw <= 3; ++raw)
            state.SetRawByte(raw, static_cast<unsigned char>(pick(0, 127)));
        CSysExControlData data;
        data.SetPosition(static_cast<unsigned char>(pick(0, 12)));
        // Tied to the position as the writer does it: 0 without a position, otherwise at least 1,
        // since a 0 would be written as 1 and the states would differ.
        data.SetFlag(data.GetPosition() ? static_cast<unsigned char>(pick(1, 127)) : 0);
        data.SetLength(static_cast<unsigned char>(pick(1, 13)));
        for (int i = 0; i < 12; ++i)
            data.SetDataByte(i, static_cast<unsigned char>(pick(0, 127)));
        state.SetSysExData(data);

        const CSysExStream record = WriteTrivexQXControl(state);
        ASSERT_EQ(record.size(), kTrivexQXControlRecordSize);
        const CBaseControlState read = ReadBack(record);
        // The bytes are compared as well as the states, since the states' equality skips some
        // fields. ASSERT ends the test at the first bad state instead of reporting up to 2000.
        ASSERT_EQ(WriteTrivexQXControl(read), record) << "state " << n;
        EXPECT_TRUE(read == state) << "state " << n;
    }
}

TEST(TrivexQXRecordOrder, EveryControlHasOneRecord)
{
    // A set refuses duplicates, so a failed insert names the second record that points to the same
    // control.
    std::set<int> controls;
    for (int record = 0; record < kTrivexQXNumRecords; ++record)
    {
        const int index = TrivexQXRecordControlIndex(record);
        if (record < kTrivexQXNumControls)
            EXPECT_TRUE(controls.insert(index).second) << "record " << record;
        else
            EXPECT_EQ(index, -1);
    }
    // Together with the smallest and largest index, 86 different values mean that each control
    // from 0 to 85 has a record. The records past them belong to no control and give -1.
    EXPECT_EQ(controls.size(), 86u);
    EXPECT_EQ(*controls.begin(), 0);
    EXPECT_EQ(*controls.rbegin(), 85);

    // Mostly the two ends of each run. Records 0 to 7 and 8 to 15 change places, 56 to 63 lie 14
    // below their controls, and 72 to 77 lie 16 above them. Records 64 to 71 follow no even step,
    // so each of them is listed.
    const int order[][2] = {{0, 8}, {7, 15}, {8, 0}, {15, 7}, {16, 16}, {55, 55}, {56, 70}, {63, 77},
                            {64, 63}, {65, 62}, {66, 65}, {67, 64}, {68, 66}, {69, 68}, {70, 67}, {71, 69},
                            {72, 56}, {77, 61}, {78, 78}, {85, 85}};
    for (const auto& pair : order)
        EXPECT_EQ(TrivexQXRecordControlIndex(pair[0]), pair[1]) << "record " << pair[0];
}

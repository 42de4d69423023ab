// The control records of the Trivex, the Q-Rack and the Brixel: one shared head, three layouts.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "model/BaseControlState.h"
#include "model/BrixelControlRecord.h"
#include "model/QRackControlRecord.h"
#include "model/TrivexControlRecord.h"
#include "support/SysExBytes.h"

namespace
{
using Reader = bool (*)(bool, CBaseControlState&, const CSysExStream&, std::size_t&);
using Writer = CSysExStream (*)(bool, const CBaseControlState&);

// Where each format keeps the bytes the tests look at.
struct RecordFormat
{
    // Becomes the suffix of the test names, where googletest takes letters, digits and
    // underscores, so a hyphen does not fit here.
    const char* name;
    // The bool selects the continuous form when true and the button form when false.
    Reader read;
    Writer write;
    std::size_t size;
    // Offsets from the start of a record, behind the 16 name bytes. The tables below fill them by
    // position and they all have the same type, so a changed order would still compile and make
    // the tests look at the wrong bytes.
    std::size_t type, value1, value2, flags1, flags2, value3, msb, lsb, channel, mmcDevice, display;
};

// The Trivex puts the two values before the type and keeps the MMC device apart from the channel,
// at 26 against 24.
const RecordFormat kTrivex = {"Trivex", ReadTrivexControl, WriteTrivexControl, 44, 18, 16, 17, 19, 20, 21, 22, 23, 24, 26, 43};
const RecordFormat kQRack = {"QRack", ReadQRackControl, WriteQRackControl, 52, 16, 17, 18, 19, 20, 25, 22, 23, 24, 24, 21};
const RecordFormat kBrixel = {"Brixel", ReadBrixelControl, WriteBrixelControl, 30, 16, 17, 18, 19, 20, 25, 22, 23, 24, 24, 21};

// Reads into a new state, so a field that the record does not carry shows its default instead of
// the value written. The checks are not fatal: after a failed read the state is still returned and
// the caller's checks run.
CBaseControlState ReadBack(const RecordFormat& format, bool continuous, const CSysExStream& record)
{
    CBaseControlState state;
    std::size_t position = 0;
    EXPECT_TRUE(format.read(continuous, state, record, position));
    EXPECT_EQ(position, format.size);
    return state;
}

// Channels count from 1 here and from 0 in the record, so 16 is written as 0x0F. The CC type also
// turns option flag C on, which puts 0x01 into the second flags byte even when a test sets no
// flag.
CBaseControlState CCState(int channel, int cc)
{
    CBaseControlState state;
    state.SetControlType(eMIDICC, false);
    state.SetMIDIChannelOrMMCDeviceNum(channel);
    state.SetMIDIControlLSBNum(static_cast<unsigned char>(cc));
    return state;
}

class SharedRecordHead : public ::testing::TestWithParam<RecordFormat>
{
};
} // namespace

TEST_P(SharedRecordHead, RecordHasItsSizeAndRoundTripsTheCarriedFields)
{
    const RecordFormat& format = GetParam();
    CBaseControlState state = CCState(16, 74);
    state.SetName("Cutoff");
    state.SetMIDIControlMSBNum(3);
    state.SetOffValue(10, false);
    state.SetOnValue(100, false);
    state.SetSnapshotValue(55);
    state.SetOptionFlagA(true);
    state.SetOptionFlagD(true);
    state.SetOptionFlagE(false);
    state.SetOptionFlagF(true);
    state.SetOptionFlagG(false);
    state.SetOptionByteH(0x20);
    state.EnableMIDIPort2(true);
    state.EnableMIDIPortUSB(false);
    state.SetPotCatchup(eCatchupOn);
    // A format that all three layouts can hold; 14-bit, for example, would come back as 0 to 127
    // and break the comparison of the states.
    state.SetDisplayFormat(eDisplayMinus64To63);

    const CSysExStream record = format.write(true, state);
    ASSERT_EQ(record.size(), format.size);
    EXPECT_EQ(record[format.channel], 0x2F) << "channel 16 with option byte H 0x20";
    EXPECT_EQ(record[format.flags1], 0x01 | 0x20 | 0x40);
    EXPECT_EQ(record[format.flags2], 0x01 | 0x02 | 0x04 | 0x08 | 0x40);

    const CBaseControlState back = ReadBack(format, true, record);
    EXPECT_EQ(back, state) << HexDump(record.GetBytes());
    EXPECT_EQ(back.GetName(), "Cutoff");
    EXPECT_EQ(back.GetSnapshotValue(), 55);
    EXPECT_TRUE(back.IsOptionFlagF());
    EXPECT_EQ(back.GetMIDIChannelOrMMCDeviceNum(), 16);
    EXPECT_EQ(back.GetOptionByteH(), 0x20);
}

TEST_P(SharedRecordHead, FlagsOfANewStateAndCatchUp)
{
    const RecordFormat& format = GetParam();
    const CBaseControlState fresh; // ports MIDI 1 and USB, catch-up 2
    const CSysExStream record = format.write(true, fresh);
    EXPECT_EQ(record[format.flags1], 0x30);
    EXPECT_EQ(record[format.flags2], 0x00);
    // Catch-up 2 sets no bit in the second flags byte, so the record reads back as off.
    EXPECT_EQ(ReadBack(format, true, record).GetPotCatchup(), eCatchupOff);

    EXPECT_EQ(format.write(true, CCState(1, 1))[format.flags2], 0x01) << "a CC state has option flag C on";
}

TEST_P(SharedRecordHead, ButtonActionsAreWrittenAndReadBack)
{
    const RecordFormat& format = GetParam();
    struct Case
    {
        eButtonAction action;
        unsigned char flags1Bits, flags2Bits;
    };
    // An action has at most one bit, but the bits are spread over two bytes: momentary and toggle
    // in the first flags byte, step in the second. Normal is the absence of all three, so a record
    // without action bits reads as normal.
    for (const Case& c : {Case{eActionNormal, 0, 0}, Case{eActionMomentary, 0x04, 0}, Case{eActionToggle, 0x08, 0},
                          Case{eActionStep, 0, 0x20}})
    {
        CBaseControlState state = CCState(1, 20);
        state.SetAction(c.action);
        state.SetMultiStep(4);
        const CSysExStream record = format.write(false, state);
        EXPECT_EQ(record[format.flags1] & 0x0C, c.flags1Bits) << c.action;
        EXPECT_EQ(record[format.flags2] & 0x20, c.flags2Bits) << c.action;
        EXPECT_EQ(ReadBack(format, false, record).GetAction(), c.action);
        // The continuous form has no action bits.
        EXPECT_EQ(format.write(true, state)[format.flags1] & 0x0C, 0);
        EXPECT_EQ(ReadBack(format, true, format.write(true, state)).GetAction(), eActionNormal);
    }
}

TEST_P(SharedRecordHead, MMCControlsCarryCommandAndDeviceAndNoAction)
{
    const RecordFormat& format = GetParam();
    CBaseControlState state;
    state.SetControlType(eMIDIMMC, false);
    state.SetMMCControlType(eMMCRecord);
    // A device number is stored as it is, without the 1 taken off a channel, and 127 needs all
    // seven bits. On the Q-Rack and the Brixel it goes into the byte that holds channel and option
    // byte H for a CC.
    state.SetMIDIChannelOrMMCDeviceNum(127);
    state.SetAction(eActionStep);
    const CSysExStream record = format.write(false, state);
    EXPECT_EQ(record[format.mmcDevice], 0x7F);
    EXPECT_EQ(record[format.value1], eMMCRecord);
    EXPECT_EQ(record[format.value3], eMMCRecord);
    EXPECT_EQ(record[format.flags1] & 0x0C, 0);
    EXPECT_EQ(record[format.flags2] & 0x20, 0);

    const CBaseControlState back = ReadBack(format, false, record);
    EXPECT_EQ(back.GetType(), eMIDIMMC);
    EXPECT_EQ(back.GetMMCControlType(), eMMCRecord);
    EXPECT_EQ(back.GetMIDIChannelOrMMCDeviceNum(), 127);
    EXPECT_EQ(back.GetAction(), eActionNormal);
}

TEST_P(SharedRecordHead, NoteOnButtonLosesItsOnValue)
{
    const RecordFormat& format = GetParam();
    CBaseControlState state;
    state.SetControlType(eMIDINoteOn, false);
    // The button form writes the on value of a note as 0, so this 100 is lost and cannot be read
    // back.
    state.SetOnValue(100, false);
    const CSysExStream record = format.write(false, state);
    EXPECT_EQ(record[format.value2], 0);
    EXPECT_EQ(ReadBack(format, false, record).GetOnValue(), 0);
}

TEST_P(SharedRecordHead, NoteOffReadsAsNoteOn)
{
    const RecordFormat& format = GetParam();
    CBaseControlState state;
    state.SetControlType(eMIDINoteOff, false);
    const CSysExStream record = format.write(true, state);
    // The reader takes code 7 as note on, so a note off does not survive being written and read.
    EXPECT_EQ(record[format.type], 7);
    EXPECT_EQ(ReadBack(format, true, record).GetType(), eMIDINoteOn);
}

TEST_P(SharedRecordHead, NamesAreCutAtSixteenAndTrimmedWhenRead)
{
    const RecordFormat& format = GetParam();
    CBaseControlState state;
    state.SetName("Twenty characters!!!");
    CSysExStream record = format.write(true, state);
    EXPECT_EQ(std::string(record.data(), record.data() + 16), "Twenty character");
    EXPECT_EQ(ReadBack(format, true, record).GetName(), "Twenty character");

    state.SetName("Vol");
    record = format.write(true, state);
    EXPECT_EQ(std::string(record.data(), record.data() + 16), "Vol             ");
    EXPECT_EQ(ReadBack(format, true, record).GetName(), "Vol");
}

TEST_P(SharedRecordHead, ShortStreamIsRefusedWithoutReading)
{
    const RecordFormat& format = GetParam();
    const CSysExStream record = format.write(true, CCState(2, 7));
    CBaseControlState state;
    // Serves as a marker: the name stands first in the record, so a reader that started copying
    // before checking the length would overwrite it.
    state.SetName("Kept");
    std::vector<unsigned char> bytes = record.GetBytes();
    bytes.pop_back();
    std::size_t position = 0;
    EXPECT_FALSE(format.read(true, state, RawStream(bytes), position));
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(state.GetName(), "Kept");

    position = 1; // a whole record counted from where the reader starts
    EXPECT_FALSE(format.read(true, state, record, position));
    position = record.size() + 5;
    EXPECT_FALSE(format.read(true, state, record, position));
    EXPECT_EQ(state.GetName(), "Kept");
}

TEST_P(SharedRecordHead, ValuesWithBitSevenAreNeverWrittenAsFraming)
{
    const RecordFormat& format = GetParam();
    CBaseControlState state = CCState(1, 1);
    // In MIDI, 0xF7 ends and 0xF0 starts a SysEx message, so neither may stand among the data
    // bytes. The writer puts 0 in place of such a value and does not just mask bit 7 off, which
    // would turn 0xF7 into 0x77.
    state.SetOffValue(0xF7, false);
    state.SetSnapshotValue(0xF0);
    const CSysExStream record = format.write(true, state);
    EXPECT_EQ(record[format.value1], 0);
    EXPECT_EQ(record[format.value3], 0);
}

// A format added to this list goes through every TEST_P above; the lambda names each run after its
// format instead of its index.
INSTANTIATE_TEST_SUITE_P(Formats, SharedRecordHead, ::testing::Values(kTrivex, kQRack, kBrixel),
                         [](const ::testing::TestParamInfo<RecordFormat>& info) { return std::string(info.param.name); });

// --- What each format does its own way -----------------------------------------------------

TEST(QRackBrixelRecord, DisplayByteHoldsFormatsZeroToThree)
{
    for (const RecordFormat& format : {kQRack, kBrixel})
    {
        // Each triple is the format set, the byte written and the format read back. Formats
        // without a code of their own here, eDisplay14Bit and eDisplayAPot, fall back to 0, which
        // reads as 0 to 127.
        for (auto [shown, written, readBack] : {std::tuple{eDisplay14Bit, 0, eDisplay0To127},
                                                std::tuple{eDisplayOnStrokeOff, 3, eDisplayOnStrokeOff},
                                                std::tuple{eDisplayAPot, 0, eDisplay0To127}})
        {
            CBaseControlState state = CCState(1, 1);
            state.SetDisplayFormat(shown);
            state.SetOptionFlagG(false);
            const CSysExStream record = format.write(false, state);
            EXPECT_EQ(record[format.display], written) << format.name << " " << shown;
            EXPECT_EQ(ReadBack(format, false, record).GetDisplayFormat(), readBack);
        }
    }
}

TEST(QRackBrixelRecord, ContinuousRecordKeepsItsValuesForMMCAndNoteOn)
{
    CBaseControlState state;
    state.SetControlType(eMIDINoteOn, false);
    state.SetOffValue(90, false);
    state.SetOnValue(100, false);
    // Offsets 17 and 18 are the first two values. The same state written as a button record would
    // hold 0 at 18.
    const CSysExStream record = WriteQRackControl(true, state);
    EXPECT_EQ(record[17], 90);
    EXPECT_EQ(record[18], 100);
}

TEST(QRackBrixelRecord, ButtonStepAndFiller)
{
    CBaseControlState state = CCState(1, 1);
    // Steps are stored less one: 5 is written as 4 and comes back as 5. The Q-Rack keeps the step
    // at 47, right behind its 18 bytes of SysEx data, the Brixel at 26.
    state.SetMultiStep(5);
    EXPECT_EQ(WriteQRackControl(false, state)[47], 4);
    EXPECT_EQ(WriteQRackControl(true, state)[47], 0) << "continuous records hold filler";
    EXPECT_EQ(WriteBrixelControl(false, state)[26], 4);
    EXPECT_EQ(ReadBack(kBrixel, false, WriteBrixelControl(false, state)).GetMultiStep(), 5);
    EXPECT_EQ(ReadBack(kQRack, false, WriteQRackControl(false, state)).GetMultiStep(), 5);
}

TEST(BrixelRecord, TypeCodesElevenAndTwelveAreSwapped)
{
    CBaseControlState aftertouch;
    aftertouch.SetControlType(eMIDIAftertouch, false);
    const CSysExStream record = WriteBrixelControl(true, aftertouch);
    // Aftertouch has the number 12, as the Q-Rack record below shows, but the Brixel writes 11 and
    // reads 11 as aftertouch.
    EXPECT_EQ(record[16], 11);
    EXPECT_EQ(ReadBack(kBrixel, true, record).GetType(), eMIDIAftertouch);

    CBaseControlState drum;
    drum.SetControlType(eMIDIDrumNote, false);
    // A drum note does not survive in a Brixel record: it comes back as aftertouch, while the
    // Q-Rack returns it unchanged.
    EXPECT_EQ(ReadBack(kBrixel, true, WriteBrixelControl(true, drum)).GetType(), eMIDIAftertouch);
    // The Q-Rack writes every type as its number.
    EXPECT_EQ(WriteQRackControl(true, aftertouch)[16], 12);
    EXPECT_EQ(ReadBack(kQRack, true, WriteQRackControl(true, drum)).GetType(), eMIDIDrumNote);
}

TEST(QRackRecord, SysExDataTravelsWithEveryTypeAndKeepsTheProfilesBytes)
{
    // A CC record serves as the base because the Q-Rack carries the SysEx bytes whatever the type
    // is: flag, length and position at 26 to 28, then 18 data bytes at 29 to 46.
    std::vector<unsigned char> bytes = WriteQRackControl(true, CCState(1, 1)).GetBytes();
    bytes[26] = 0x05;      // flag
    bytes[27] = 19;        // length: all 18 positions + 1
    bytes[28] = 17;        // value position beyond the 12 bytes kept
    for (std::size_t i = 0; i < 18; ++i)
        bytes[29 + i] = static_cast<unsigned char>(0x10 + i);
    const CBaseControlState state = ReadBack(kQRack, true, RawStream(bytes));
    const CSysExControlData data = state.GetSysExData();
    ASSERT_EQ(data.GetDataSize(), 12);
    EXPECT_EQ(data.GetFlag(), 0x05);
    EXPECT_EQ(data.GetDataByte(0), 0x10);
    // Data byte 11 is the last one kept; it comes from offset 40 and holds 0x10 + 11 = 0x1B.
    EXPECT_EQ(data.GetDataByte(11), 0x1B);
    // Bound to what was carried over: 12 bytes + 1, the position at most the length.
    EXPECT_EQ(data.GetLength(), 13);
    EXPECT_EQ(data.GetPosition(), 13);
    wxString message;
    EXPECT_TRUE(CSysExControlData::Validate(data, message)) << message;

    // Offsets 41 to 46 held 0x1C to 0x21 when read. They lie beyond the 12 bytes kept, so the
    // writer fills them with 0.
    const CSysExStream written = WriteQRackControl(true, state);
    for (std::size_t i = 41; i <= 46; ++i)
        EXPECT_EQ(written[i], 0) << i;
    EXPECT_EQ(written[40], 0x1B);
}

TEST(QRackRecord, SysExLengthAndPositionInsideTheDataStayAsTheyCame)
{
    CBaseControlState state = CCState(1, 1);
    CSysExControlData data;
    data.SetLength(4);
    data.SetPosition(2);
    data.SetDataByte(0, 0x41);
    state.SetSysExData(data);
    // Length 4 is below the bound of 13 and position 2 below the length, so the reader has nothing
    // to cut.
    EXPECT_EQ(ReadBack(kQRack, false, WriteQRackControl(false, state)).GetSysExData(), data);

    data.SetPosition(0); // no value byte
    state.SetSysExData(data);
    EXPECT_EQ(ReadBack(kQRack, false, WriteQRackControl(false, state)).GetSysExData().GetPosition(), 0);
}

TEST(TrivexRecord, DisplayByteHasABitForEachOfFormatsOneAndTwo)
{
    for (auto [shown, written, readBack] :
         {std::tuple{eDisplayMinus64To63, 0x01, eDisplayMinus64To63}, std::tuple{eDisplayMMC, 0x02, eDisplayMMC},
          std::tuple{eDisplayOnStrokeOff, 0x00, eDisplay0To127}, std::tuple{eDisplay14Bit, 0x00, eDisplay0To127},
          std::tuple{eDisplayAPot, 0x00, eDisplay0To127}})
    {
        CBaseControlState state = CCState(1, 1);
        state.SetDisplayFormat(shown);
        // Flag G shares the display byte as bit 0x40, so the reader has to test single bits and
        // not compare the whole byte. Unlike the Q-Rack, which holds eDisplayOnStrokeOff as 3, the
        // Trivex has no bit for it.
        state.SetOptionFlagG(true);
        const CSysExStream record = WriteTrivexControl(true, state);
        EXPECT_EQ(record[43], written | 0x40) << shown;
        EXPECT_EQ(ReadBack(kTrivex, true, record).GetDisplayFormat(), readBack);
    }
    // Both bits set: format 1 wins.
    std::vector<unsigned char> bytes = WriteTrivexControl(true, CCState(1, 1)).GetBytes();
    bytes[43] = 0x03;
    EXPECT_EQ(ReadBack(kTrivex, true, RawStream(bytes)).GetDisplayFormat(), eDisplayMinus64To63);
}

TEST(TrivexRecord, SettingValuesStandBeforeTheTypeInEveryForm)
{
    CBaseControlState mmc;
    mmc.SetControlType(eMIDIMMC, false);
    mmc.SetMMCControlType(eMMCPlay);
    mmc.SetMIDIChannelOrMMCDeviceNum(9);
    mmc.SetOptionByteH(0x30);
    const CSysExStream record = WriteTrivexControl(true, mmc);
    EXPECT_EQ(record[16], eMMCPlay) << "the MMC command in a continuous record too";
    EXPECT_EQ(record[18], eMIDIMMC);
    EXPECT_EQ(record[21], eMMCPlay);
    EXPECT_EQ(record[24], 0x30) << "option byte H alone";
    EXPECT_EQ(record[25], 0);
    EXPECT_EQ(record[26], 9);
    const CBaseControlState back = ReadBack(kTrivex, true, record);
    EXPECT_EQ(back.GetMIDIChannelOrMMCDeviceNum(), 9);
    EXPECT_EQ(back.GetOptionByteH(), 0x30);

    CBaseControlState note;
    note.SetControlType(eMIDINoteOn, false);
    note.SetOnValue(99, false);
    // The Trivex clears the on value of a note in the continuous form too, where the Q-Rack keeps
    // it.
    EXPECT_EQ(WriteTrivexControl(true, note)[17], 0);

    const CSysExStream channel16 = WriteTrivexControl(true, CCState(16, 1));
    EXPECT_EQ(channel16[24], 0x0F);
    // The range takes in offset 26, so the MMC device byte is zero in a CC record.
    for (std::size_t i = 25; i <= 42; ++i)
        EXPECT_EQ(channel16[i], 0) << i;
}

TEST(TrivexRecord, SysExControlKeepsItsMessageInTheValueBlock)
{
    CBaseControlState state;
    state.SetControlType(eMIDISysEx, false);
    state.SetMIDIControlMSBNum(5);
    CSysExControlData data;
    data.SetFlag(1);
    // The length is one more than the number of data bytes: 3 for two of them. Position 2 goes
    // with data byte 1, the one holding kValueByte, since 0 means that there is no value byte.
    data.SetLength(3);
    data.SetPosition(2);
    data.SetDataByte(0, 0x43);
    data.SetDataByte(1, CSysExControlData::kValueByte);
    state.SetSysExData(data);
    const CSysExStream record = WriteTrivexControl(false, state);
    // For a SysEx control, offsets 22 to 24 carry flag, length and position instead of the MSB,
    // LSB and channel, and the data follows from 25.
    EXPECT_EQ(record[22], 1);
    EXPECT_EQ(record[23], 3);
    EXPECT_EQ(record[24], 2);
    EXPECT_EQ(record[25], 0x43);
    EXPECT_EQ(record[26], 0x7F);
    const CBaseControlState back = ReadBack(kTrivex, false, record);
    EXPECT_EQ(back.GetSysExData(), data);
    // Offsets 22 and 23 hold 1 and 3 here, and the reader must not take them for control numbers,
    // so both stay 0. The MSB of 5 set above has no place in this record.
    EXPECT_EQ(back.GetMIDIControlMSBNum(), 0);
    EXPECT_EQ(back.GetMIDIControlLSBNum(), 0);
}

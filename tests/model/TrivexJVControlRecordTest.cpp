/*
 * Checks the 26-byte control record of a Trivex JV template in both directions. JVRecord builds
 * input from a few leading bytes, Read decodes it into a fresh state, and WriteTrivexJVControl
 * encodes states whose bytes are then inspected or read back. Both directions take a flag for a
 * continuous control, which decides what byte 4 means. Several tests record what does not survive
 * the trip, such as types that share a code and a control with no port enabled.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "model/BaseControlState.h"
#include "model/TrivexJVControlRecord.h"
#include "support/SysExBytes.h"

namespace
{
// A 26-byte record: the given leading bytes, then zeros and a blank name.
CSysExStream JVRecord(std::vector<unsigned char> head)
{
    // Missing bytes become 0. Bytes 10 to 25 are the name and are blanked afterwards, so only the
    // first ten given bytes have an effect.
    head.resize(26, 0);
    for (std::size_t i = 10; i < 26; ++i)
        head[i] = ' ';
    return RawStream(head);
}

CBaseControlState Read(bool continuous, const CSysExStream& record)
{
    // A fresh state for each read, so that its defaults show wherever the record leaves a field
    // alone. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    CBaseControlState state;
    std::size_t position = 0;
    EXPECT_TRUE(ReadTrivexJVControl(continuous, state, record, position));
    EXPECT_EQ(position, 26u);
    return state;
}
} // namespace

TEST(TrivexJVControlRecord, TypeCodesAndTheValueBytesOfEachType)
{
    // code, byte 1, byte 2, byte 5 -> type, MSB, LSB, off value
    {
        // Byte 5 is the off value, byte 6 the on value, and byte 7 the channel counted from 0, so
        // 2 reads as channel 3.
        const CBaseControlState cc = Read(true, JVRecord({1, 3, 74, 0, 0, 12, 100, 2, 0, 0}));
        EXPECT_EQ(cc.GetType(), eMIDICC);
        EXPECT_EQ(cc.GetMIDIControlMSBNum(), 3);
        EXPECT_EQ(cc.GetMIDIControlLSBNum(), 74);
        EXPECT_EQ(cc.GetOffValue(), 12);
        EXPECT_EQ(cc.GetOnValue(), 100);
        EXPECT_EQ(cc.GetMIDIChannelOrMMCDeviceNum(), 3);
    }
    {
        // For MMC, byte 2 is the device number and byte 5 the command. Byte 7 holds 5, which would
        // read as 6 if it were taken for a channel.
        const CBaseControlState mmc = Read(false, JVRecord({4, 9, 33, 0, 0, eMMCRewind, 0, 5}));
        EXPECT_EQ(mmc.GetType(), eMIDIMMC);
        EXPECT_EQ(mmc.GetMIDIControlLSBNum(), 9);
        EXPECT_EQ(mmc.GetMIDIChannelOrMMCDeviceNum(), 33) << "the channel byte is ignored";
        EXPECT_EQ(mmc.GetMMCControlType(), eMMCRewind);
    }
    {
        // A note takes its off value from byte 2 and its MSB from byte 5, the reverse of a CC
        // record.
        const CBaseControlState note = Read(false, JVRecord({5, 60, 90, 0, 0, 2}));
        EXPECT_EQ(note.GetType(), eMIDINoteOn);
        EXPECT_EQ(note.GetMIDIControlLSBNum(), 60);
        EXPECT_EQ(note.GetOffValue(), 90);
        EXPECT_EQ(note.GetMIDIControlMSBNum(), 2);
    }
    {
        // Here byte 1 is the off value, and the LSB moves to byte 2.
        const CBaseControlState program = Read(false, JVRecord({6, 17, 4, 0, 0, 1}));
        EXPECT_EQ(program.GetType(), eMIDIProgramChange);
        EXPECT_EQ(program.GetOffValue(), 17) << "byte 1 is the program";
        EXPECT_EQ(program.GetMIDIControlLSBNum(), 4);
        EXPECT_EQ(program.GetMIDIControlMSBNum(), 1);
    }
    {
        const CBaseControlState bend = Read(true, JVRecord({7, 5, 6, 0, 0, 8}));
        EXPECT_EQ(bend.GetType(), eMIDIPitchBend);
        EXPECT_EQ(bend.GetMIDIControlLSBNum(), 5);
        EXPECT_EQ(bend.GetMIDIControlMSBNum(), 6);
        EXPECT_EQ(bend.GetOffValue(), 8);
    }
    EXPECT_EQ(Read(true, JVRecord({8})).GetType(), eMIDIBankSelect);
    EXPECT_EQ(Read(true, JVRecord({40})).GetType(), 40) << "unknown codes stay for the conversion";
}

TEST(TrivexJVControlRecord, TypesWithoutACodeOfTheirOwn)
{
    CBaseControlState sysEx;
    // SysEx shares code 4 with MMC, so the reader cannot tell them apart and the type changes on
    // the way back.
    sysEx.SetControlType(eMIDISysEx, false);
    const CSysExStream record = WriteTrivexJVControl(true, sysEx);
    EXPECT_EQ(record[0], 4);
    EXPECT_EQ(Read(true, record).GetType(), eMIDIMMC);

    // Note Off does not come back either: its record reads as pitch bend.
    CBaseControlState noteOff;
    noteOff.SetControlType(eMIDINoteOff, false);
    EXPECT_EQ(Read(true, WriteTrivexJVControl(true, noteOff)).GetType(), eMIDIPitchBend);

    for (auto [type, code] : {std::pair{eMIDIMMC, 4}, std::pair{eMIDINoteOn, 5}, std::pair{eMIDIProgramChange, 6},
                              std::pair{eMIDIPitchBend, 7}, std::pair{eMIDICC, 1}, std::pair{eMIDIAftertouch, 12}})
    {
        CBaseControlState state;
        state.SetControlType(type, false);
        EXPECT_EQ(WriteTrivexJVControl(false, state)[0], code) << type;
    }
}

TEST(TrivexJVControlRecord, DisplayStepCatchUpAndAction)
{
    // Byte 3 holds the display format in bit 0 and the step less one above it: 0x05 has bit 0 set
    // and 2 above it, hence step 3. Byte 4 is the action of a button.
    const CBaseControlState button = Read(false, JVRecord({1, 0, 0, 0x05, 2}));
    EXPECT_EQ(button.GetDisplayFormat(), eDisplayMinus64To63);
    EXPECT_EQ(button.GetMultiStep(), 3);
    EXPECT_EQ(button.GetAction(), eActionToggle);
    EXPECT_EQ(Read(false, JVRecord({1, 0, 0, 0, 7})).GetAction(), eActionNormal) << "an action above 3 is ignored";
    // For a continuous control the same byte 4 is the catch-up setting instead of an action.
    EXPECT_EQ(Read(true, JVRecord({1, 0, 0, 0, 1})).GetPotCatchup(), eCatchupOn);
    EXPECT_EQ(Read(true, JVRecord({1, 0, 0, 0, 2})).GetPotCatchup(), eCatchupOff);

    CBaseControlState state; // step 1, format 0
    state.SetControlType(eMIDICC, false);
    EXPECT_EQ(WriteTrivexJVControl(true, state)[3], 0x00);
    state.SetMultiStep(3);
    // The format is reduced to one bit, so the 14-bit display sets it just as the signed display
    // does. With step 3 that makes 2 << 1 | 1, or 0x05.
    state.SetDisplayFormat(eDisplay14Bit);
    state.SetAction(eActionStep);
    EXPECT_EQ(WriteTrivexJVControl(true, state)[3], 0x05);
    EXPECT_EQ(WriteTrivexJVControl(false, state)[4], eActionStep);
    EXPECT_EQ(WriteTrivexJVControl(true, state)[4], 0) << "catch-up 2 is not on";
}

// The display bit is the format of every type but MMC: an MMC control has the MMC format
// whatever the bit says.
TEST(TrivexJVControlRecord, MMCControlsHaveTheMMCFormatWhateverTheDisplayBit)
{
    // The step bits still count for MMC: 0x05 gives step 3 although its display bit is overruled.
    const struct
    {
        unsigned char code, displayAndStep;
        eDisplayFormat format;
        int step;
    } cases[] = {
        {4, 0x00, eDisplayMMC, 1},         {4, 0x01, eDisplayMMC, 1},
        {4, 0x05, eDisplayMMC, 3},         {1, 0x00, eDisplay0To127, 1},
        {1, 0x01, eDisplayMinus64To63, 1}, {5, 0x03, eDisplayMinus64To63, 2},
    };
    for (const auto& c : cases)
    {
        // The flag changes the meaning of byte 4 only, so both values must give the same format
        // and step.
        for (bool continuous : {true, false})
        {
            const CBaseControlState state = Read(continuous, JVRecord({c.code, 0, 0, c.displayAndStep}));
            EXPECT_EQ(state.GetDisplayFormat(), c.format) << int(c.code) << " " << int(c.displayAndStep);
            EXPECT_EQ(state.GetMultiStep(), c.step) << int(c.code) << " " << int(c.displayAndStep);
        }
    }
}

TEST(TrivexJVControlRecord, ChannelIsReadFromItsLowFourBits)
{
    // 0x7F keeps 15 from its low four bits, and channels count from 1, hence 16.
    EXPECT_EQ(Read(true, JVRecord({1, 0, 0, 0, 0, 0, 0, 0x7F})).GetMIDIChannelOrMMCDeviceNum(), 16);
    CBaseControlState state;
    state.SetControlType(eMIDICC, false);
    state.SetMIDIChannelOrMMCDeviceNum(10);
    EXPECT_EQ(WriteTrivexJVControl(true, state)[7], 9);
    state.SetControlType(eMIDIMMC, false);
    // An MMC control has no channel to store, so the byte is written as 0.
    EXPECT_EQ(WriteTrivexJVControl(true, state)[7], 0);
}

TEST(TrivexJVControlRecord, PortsByte)
{
    struct Case
    {
        unsigned char byte;
        bool usb, midi1;
    };
    // Bytes 2 and 3 both enable the two ports. Raw byte 0 remembers which of them was read, so
    // that writing gives the same byte back.
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, true, true}, Case{3, true, true}})
    {
        const CBaseControlState state = Read(true, JVRecord({1, 0, 0, 0, 0, 0, 0, 0, c.byte}));
        EXPECT_EQ(state.IsMIDIPortUSBEnabled(), c.usb) << int(c.byte);
        EXPECT_EQ(state.IsMIDIPort1Enabled(), c.midi1) << int(c.byte);
        EXPECT_EQ(state.GetRawByte(0), c.byte);
        EXPECT_EQ(WriteTrivexJVControl(true, state)[8], c.byte) << "3 with both on is written back as 3";
    }
    // Needs its own state with MIDI port 1 off beforehand: Read starts from the defaults, where an
    // untouched port could not be told from one the record enabled.
    const CBaseControlState odd = [] {
        CBaseControlState state;
        state.EnableMIDIPort1(false);
        std::size_t position = 0;
        ReadTrivexJVControl(true, state, JVRecord({1, 0, 0, 0, 0, 0, 0, 0, 9}), position);
        return state;
    }();
    EXPECT_TRUE(odd.IsMIDIPortUSBEnabled());
    EXPECT_FALSE(odd.IsMIDIPort1Enabled()) << "another value leaves the enables";

    CBaseControlState none;
    none.EnableMIDIPortUSB(false);
    none.EnableMIDIPort1(false);
    // The byte has no value for no port at all. It is written as 0, which turns USB on when read
    // back.
    const CSysExStream record = WriteTrivexJVControl(true, none);
    EXPECT_EQ(record[8], 0);
    EXPECT_TRUE(Read(true, record).IsMIDIPortUSBEnabled());
}

TEST(TrivexJVControlRecord, RoundTripAndName)
{
    // Each value differs from its neighbours, so two swapped bytes would show up as a wrong field.
    CBaseControlState state;
    state.SetControlType(eMIDICC, false);
    state.SetName("Filter Envelope Amount");
    state.SetMIDIControlLSBNum(71);
    state.SetMIDIChannelOrMMCDeviceNum(5);
    state.SetOffValue(3, false);
    state.SetOnValue(120, false);
    state.SetSnapshotValue(64);
    const CSysExStream record = WriteTrivexJVControl(true, state);
    ASSERT_EQ(record.size(), 26u);
    const CBaseControlState back = Read(true, record);
    EXPECT_EQ(back.GetName(), "Filter Envelope") << "16 characters, the blank at their end trimmed";
    EXPECT_EQ(back.GetMIDIControlLSBNum(), 71);
    EXPECT_EQ(back.GetMIDIChannelOrMMCDeviceNum(), 5);
    EXPECT_EQ(back.GetOffValue(), 3);
    EXPECT_EQ(back.GetOnValue(), 120);
    EXPECT_EQ(back.GetSnapshotValue(), 64);
}

TEST(TrivexJVControlRecord, ShortRecordIsRefused)
{
    // One byte short, 25 instead of 26. The length is checked before anything is stored, so the
    // type stays Disabled although byte 0 says CC.
    std::vector<unsigned char> bytes = JVRecord({1}).GetBytes();
    bytes.pop_back();
    CBaseControlState state;
    std::size_t position = 0;
    EXPECT_FALSE(ReadTrivexJVControl(true, state, RawStream(bytes), position));
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(state.GetType(), eMIDIDisabled);
}

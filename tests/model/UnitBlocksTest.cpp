// The local data, zones, headers and settings blocks of the Trivex, Trivex JV, Q-Rack and Brixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/BrixelLocals.h"
#include "model/BrixelSysExHeader.h"
#include "model/QRackAudioSettings.h"
#include "model/QRackFXSettings.h"
#include "model/QRackKeyboardZone.h"
#include "model/QRackLocals.h"
#include "model/TrivexJVLocals.h"
#include "model/TrivexJVSysExHeader.h"
#include "model/TrivexKeyboardZone.h"
#include "model/TrivexLocals.h"
#include "support/SysExBytes.h"

namespace
{
std::string Text(const CSysExStream& stream, std::size_t offset, std::size_t length)
{
    return std::string(stream.data() + offset, stream.data() + offset + length);
}

// Reads one block from the start of bytes and checks the rule for position: a successful read
// moves it past the block, a refused one leaves it at 0. The vector must hold exactly one block,
// since a single extra byte would fail that check.
template <class Block>
bool Read(Block& block, const std::vector<unsigned char>& bytes)
{
    std::size_t position = 0;
    const bool read = block.FromSysEx(RawStream(bytes), position);
    EXPECT_EQ(position, read ? bytes.size() : 0u);
    return read;
}

std::vector<unsigned char> Padded(const std::string& text, std::size_t length)
{
    std::vector<unsigned char> bytes(text.begin(), text.end());
    bytes.resize(length, ' ');
    return bytes;
}

// Every block refuses a message that ends inside it, and reads nothing.
template <class Block>
void ExpectShortBlockRefused(Block block, std::size_t size)
{
    const CSysExStream whole = block.ToSysEx();
    // A fatal assertion returns from this helper alone, so a wrong size for one block still lets
    // the caller check the others.
    ASSERT_EQ(whole.size(), size);
    std::vector<unsigned char> bytes = whole.GetBytes();
    bytes.pop_back();
    std::size_t position = 0;
    EXPECT_FALSE(block.FromSysEx(RawStream(bytes), position));
    EXPECT_EQ(position, 0u);
    // The stream is complete, but from position 1 a 41-byte block has only 40 bytes left, so the
    // reader has to count from its starting point.
    position = 1;
    EXPECT_FALSE(block.FromSysEx(whole, position));
    // Starting beyond the end matters because the types are unsigned: size minus position would
    // wrap to a huge number here and look like plenty of data.
    position = size + 3;
    EXPECT_FALSE(block.FromSysEx(whole, position));
}
} // namespace

TEST(UnitBlocks, EveryBlockHasItsSizeAndRefusesAShortMessage)
{
    ExpectShortBlockRefused(CTrivexLocals(), 41);
    ExpectShortBlockRefused(CTrivexJVLocals(), 24);
    ExpectShortBlockRefused(CQRackLocals(), 40);
    ExpectShortBlockRefused(CBrixelLocals(), 37);
    ExpectShortBlockRefused(CTrivexKeyboardZone(), 10);
    ExpectShortBlockRefused(CQRackAudioSettings(), 16);
    ExpectShortBlockRefused(CQRackFXSettings(), 64);
}

TEST(TrivexLocals, BlockLayout)
{
    CTrivexLocals locals;
    locals.SetName("Lead");
    locals.SetMfrName("Maker");
    locals.SetKeyboardMIDIChannel(9);
    locals.EnableMIDIPort2(false);
    locals.SetAftertouch(false);
    locals.SetPotPickup(true);
    // Five different values, so a mix-up between two offsets shows. In the block the order is 1,
    // 2, 3, 5, 4, at offsets 16, 18, 19, 23 and 24.
    locals.SetReservedByte1(11);
    locals.SetReservedByte2(12);
    locals.SetReservedByte3(13);
    locals.SetReservedByte4(14);
    locals.SetReservedByte5(15);
    locals.SetOverrideMIDIChannel(3);
    locals.SetPadXType(2);
    locals.SetPadYType(1);
    const CSysExStream block = locals.ToSysEx();
    EXPECT_EQ(Text(block, 0, 16), "Lead            ");
    EXPECT_EQ(block[16], 11);
    // The channel is stored as given in the low bits, beside the port bits: 9 with 0x10 and 0x20
    // makes 0x39, and 0x40 is clear with MIDI Port 2 off.
    EXPECT_EQ(block[17], 0x09 | 0x10 | 0x20);
    EXPECT_EQ(block[18], 12);
    EXPECT_EQ(block[19], 13);
    // No setter above touches the velocity curve or the octave, so 2 and 4 are the values of a new
    // object.
    EXPECT_EQ(block[20], 2) << "velocity curve";
    EXPECT_EQ(block[21], 4) << "octave";
    EXPECT_EQ(block[22], 0x02 | 0x04);
    EXPECT_EQ(block[23], 15) << "reserved byte 5 before 4";
    EXPECT_EQ(block[24], 14);
    EXPECT_EQ(Text(block, 25, 13), "Maker        ");
    EXPECT_EQ(block[38], 3);
    EXPECT_EQ(block[39], 2);
    EXPECT_EQ(block[40], 1);

    CTrivexLocals back;
    ASSERT_TRUE(Read(back, block.GetBytes()));
    EXPECT_EQ(back.ToSysEx(), block);
    EXPECT_EQ(back.GetNameBytes(), "Lead            ") << "the unit's padding stays part of the name";
    EXPECT_EQ(back.GetName(), "Lead");
    EXPECT_EQ(back.GetKeyboardMIDIChannel(), 9);
    EXPECT_FALSE(back.IsMIDIPort2Enabled());
    EXPECT_FALSE(back.HasAftertouch());
    EXPECT_TRUE(back.HasPotPickup());
}

TEST(TrivexLocals, NamesLongerThanTheirFieldAreCut)
{
    CTrivexLocals locals;
    locals.SetName("A name of twenty-one");
    // Thirteen characters fill the 13-byte field exactly, so the final exclamation mark has to
    // survive and no terminator fits.
    locals.SetMfrName("Manufacturer!");
    const CSysExStream block = locals.ToSysEx();
    EXPECT_EQ(Text(block, 0, 16), "A name of twenty");
    EXPECT_EQ(Text(block, 25, 13), "Manufacturer!");
}

TEST(TrivexJVLocals, BlockLayoutAndPortsByte)
{
    std::vector<unsigned char> bytes = Padded("Pads", 16);
    // These eight bytes fill offsets 16 to 23: velocity curve, override channel, keyboard channel,
    // ports, pad X, pad Y, octave, and a last one that only the comparison of the rewritten block
    // covers.
    for (unsigned char byte : {5, 1, 7, 3, 2, 1, 6, 0})
        bytes.push_back(byte);
    CTrivexJVLocals locals;
    // Set before the read, so that the later check can tell a reader that leaves this field alone
    // from one that resets the object.
    locals.SetMfrName("Someone");
    ASSERT_TRUE(Read(locals, bytes));
    EXPECT_EQ(locals.GetNameBytes(), "Pads            ");
    EXPECT_EQ(locals.GetVelocityCurve(), 5);
    EXPECT_EQ(locals.GetOverrideMIDIChannel(), 1);
    EXPECT_EQ(locals.GetKeyboardMIDIChannel(), 7);
    EXPECT_EQ(locals.GetPortsByte(), 3);
    EXPECT_TRUE(locals.IsUSBPortEnabled());
    EXPECT_TRUE(locals.IsMIDIPort1Enabled());
    EXPECT_EQ(locals.GetPadXType(), 2);
    EXPECT_EQ(locals.GetPadYType(), 1);
    EXPECT_EQ(locals.GetOctave(), 6);
    EXPECT_EQ(locals.GetMfrName(), "Someone") << "the JV holds no maker name";
    EXPECT_EQ(locals.ToSysEx(), RawStream(bytes));

    // The ports byte is a code, not one bit for each port: 3 is both, 0 is USB alone and 1 is MIDI
    // Port 1 alone. A zero therefore does not mean that no port is on.
    locals.EnableMIDIPort1(false);
    EXPECT_EQ(locals.ToSysEx()[19], 0) << "USB Port only";
    locals.EnableUSBPort(false);
    locals.EnableMIDIPort1(true);
    EXPECT_EQ(locals.ToSysEx()[19], 1);
}

TEST(QRackLocals, BlockLayoutAndFlagsByte)
{
    CQRackLocals fresh; // auto snapshot and synth template off, aftertouch on
    CSysExStream block = fresh.ToSysEx();
    EXPECT_EQ(block[36], 0x02);
    EXPECT_EQ(Text(block, 0, 16), "Untitled        ");
    EXPECT_EQ(Text(block, 17, 13), "Unknown      ");
    EXPECT_EQ(block[31], 0x70) << "channel 1, all three ports";

    std::vector<unsigned char> bytes = block.GetBytes();
    // Bit 0x04 works in reverse: the new object has 0x02 with aftertouch on, and adding 0x04 turns
    // aftertouch off.
    bytes[36] = 0x06;
    bytes[16] = 21;
    bytes[30] = 24;
    bytes[32] = 22;
    bytes[33] = 23;
    bytes[31] = 0x2C; // channel 13, MIDI Port 1 only
    // Of the bytes set from here on, only offset 39 is checked through a getter; the comparison of
    // the rewritten block covers the others.
    bytes[34] = 1;
    bytes[35] = 5;
    bytes[37] = 1;
    bytes[38] = 3;
    bytes[39] = 2;
    CQRackLocals locals;
    ASSERT_TRUE(Read(locals, bytes));
    EXPECT_FALSE(locals.HasAutoSnapshot());
    EXPECT_FALSE(locals.IsSynthTemplate());
    EXPECT_FALSE(locals.HasAftertouch());
    EXPECT_EQ(locals.GetReservedByte1(), 21);
    EXPECT_EQ(locals.GetReservedByte2(), 22);
    EXPECT_EQ(locals.GetReservedByte3(), 23);
    EXPECT_EQ(locals.GetReservedByte4(), 24);
    EXPECT_EQ(locals.GetKeyboardMIDIChannel(), 12);
    EXPECT_FALSE(locals.IsUSBPortEnabled());
    EXPECT_TRUE(locals.IsMIDIPort1Enabled());
    EXPECT_FALSE(locals.IsMIDIPort2Enabled());
    EXPECT_EQ(locals.GetPadYType(), 2);
    EXPECT_EQ(locals.ToSysEx(), RawStream(bytes));
}

TEST(BrixelLocals, TransposeFlagsAndRetainedBytes)
{
    CBrixelLocals locals;
    std::vector<unsigned char> bytes = locals.ToSysEx().GetBytes();
    EXPECT_EQ(bytes[35], 0x40) << "transpose 0";
    // Transpose is stored with 64 added, so 0x3D, which is 61, reads as -3.
    bytes[35] = 0x3D;
    // Bit 0 alone counts in this byte and in byte 36: 5 switches the setting on and is written
    // back as 1.
    bytes[32] = 0x05;
    bytes[36] = 0x05;
    bytes[20] = 0x7F; // only bits 4 and 5 count
    const std::size_t retained[] = {17, 18, 25, 29, 30, 33, 34};
    // Retained byte n gets 0x50 + n, so the getter loop below can match numbers to offsets: number
    // 3 is 0x53 at offset 25.
    for (std::size_t i = 0; i < 7; ++i)
        bytes[retained[i]] = static_cast<unsigned char>(0x51 + i);
    bytes[31] = 6;
    ASSERT_TRUE(Read(locals, bytes));
    EXPECT_EQ(locals.GetTranspose(), -3);
    EXPECT_TRUE(locals.IsSynthByMIDI());
    EXPECT_TRUE(locals.IsHybrid());
    EXPECT_EQ(locals.GetSynthByControl(), 6);
    for (std::size_t number = 1; number <= 7; ++number)
        EXPECT_EQ(locals.GetRetainedByte(number), 0x50 + number);
    EXPECT_EQ(locals.GetRetainedByte(0), 0);
    EXPECT_EQ(locals.GetRetainedByte(8), 0);

    // The result cannot be compared whole with the input, because the unused bits of bytes 20, 32
    // and 36 are dropped.
    const CSysExStream written = locals.ToSysEx();
    EXPECT_EQ(written[32], 0x01);
    EXPECT_EQ(written[36], 0x01);
    EXPECT_EQ(written[20], 0x30);
    EXPECT_EQ(written[35], 0x3D);
    for (std::size_t offset : retained)
        EXPECT_EQ(written[offset], bytes[offset]);

    // Adding 64 gives 128, which does not fit a seven-bit SysEx data byte, and the writer puts 0
    // in its place.
    locals.SetTranspose(64);
    EXPECT_EQ(locals.ToSysEx()[35], 0) << "128 has bit 7 set";
    locals.SetDefaults();
    EXPECT_EQ(locals.GetRetainedByte(3), 0);
    EXPECT_EQ(locals.GetTranspose(), 0);
    EXPECT_EQ(locals.GetName(), "Untitled");
}

TEST(TrivexKeyboardZone, RecordLayout)
{
    CTrivexKeyboardZone zone;
    zone.Reset(true);
    zone.SetMIDIChannel(4);
    zone.SetVelocityOffset(3);
    zone.SetBottomNote(36);
    zone.SetTopNote(60);
    zone.SetTranspose(52);
    zone.SetModWheel(false);
    zone.EnableMIDIPort2(false);
    const CSysExStream record = zone.ToSysEx();
    const std::vector<unsigned char> expected = {0x04 | 0x10 | 0x20, 3, 36, 60, 52, 0x01 | 0x04, 0, 0, 0, 0};
    EXPECT_EQ(record, RawStream(expected));

    // The reader sets exactly the record's fields; a range above the old one is taken whole.
    CQRackKeyboardZone back;
    // The group and USB port 3 have no place in the ten-byte record, so they must still be set
    // after the read.
    back.SetMIDIChanGroup(eGroupCommon);
    back.EnableUSBPort3(true);
    // The old top note 20 lies below the new bottom note 70. A reader that held the bottom note to
    // the range of the old state would spoil it.
    back.SetTopNote(20);
    std::vector<unsigned char> bytes = expected;
    bytes[2] = 70;
    bytes[3] = 90;
    bytes[6] = 0x55; // skipped
    ASSERT_TRUE(Read(back, bytes));
    EXPECT_EQ(back.GetBottomNote(), 70);
    EXPECT_EQ(back.GetTopNote(), 90);
    EXPECT_EQ(back.GetMIDIChannel(), 4);
    EXPECT_EQ(back.GetTranspose(), 52);
    EXPECT_TRUE(back.IsUSBPortEnabled());
    EXPECT_FALSE(back.IsMIDIPort2Enabled());
    EXPECT_FALSE(back.HasModWheel());
    EXPECT_EQ(back.GetMIDIChanGroup(), eGroupCommon);
    EXPECT_TRUE(back.IsUSBPort3Enabled());
}

TEST(QRackSettingsBlocks, ParametersStandAtTheirOffsetsAndFillerIsZero)
{
    CQRackAudioSettings audio;
    const CSysExStream audioBlock = audio.ToSysEx();
    const std::vector<unsigned char> audioBytes = {0, 0, 64, 0, 0, 0, 64, 127, 0, 0, 64, 127, 0, 0, 0, 0};
    EXPECT_EQ(audioBlock, RawStream(audioBytes));

    CQRackFXSettings fx;
    std::vector<unsigned char> bytes(64, 0x11); // filler is skipped when read
    const std::size_t offsets[] = {0, 1, 2, 3, 4, 10, 11, 12, 20, 21, 22, 23, 24, 30, 31, 32, 33, 36, 42, 43, 44, 48, 49, 50};
    // No parameter gets 0, so a missing one cannot pass for filler. The index is not the offset:
    // parameter 5 stands at offset 10 and gets 6.
    for (std::size_t i = 0; i < 24; ++i)
        bytes[offsets[i]] = static_cast<unsigned char>(i + 1);
    ASSERT_TRUE(Read(fx, bytes));
    EXPECT_EQ(fx.GetParameter(0), 1);
    EXPECT_EQ(fx.GetParameter(23), 24);
    const CSysExStream written = fx.ToSysEx();
    // Walks the block and the list of offsets side by side, which works because the offsets rise.
    // After the last one, i is 24 and the size test keeps offsets[i] from being read past its end.
    for (std::size_t offset = 0, i = 0; offset < 64; ++offset)
    {
        const bool parameter = i < 24 && offsets[i] == offset;
        EXPECT_EQ(written[offset], parameter ? i + 1 : 0) << offset;
        if (parameter)
            ++i;
    }
    EXPECT_NE(fx, CQRackFXSettings());
    fx.SetDefaults();
    EXPECT_EQ(fx, CQRackFXSettings());
    EXPECT_EQ(fx.GetParameter(7), 90);
    EXPECT_EQ(fx.GetParameter(19), 100);
}

TEST(TrivexJVSysExHeader, SixBytesTravel)
{
    CTrivexJVSysExHeader header;
    EXPECT_EQ(header.ToSysEx(), PushedStream({0xF0, 0x00, 0x20, 0x29, 0x02, 0x04}));
    EXPECT_EQ(header.GetByte(9), 0x11);
    EXPECT_EQ(header.GetByte(12), 0x01);

    std::size_t position = 0;
    EXPECT_TRUE(header.FromSysEx(PushedStream({0xF0, 0x00, 0x20, 0x29, 0x02, 0x04, 0x55}), position));
    EXPECT_EQ(position, 6u);
    position = 0;
    EXPECT_FALSE(header.FromSysEx(PushedStream({0xF0, 0x00, 0x20, 0x29, 0x01, 0x04}), position)) << "family";
    position = 0;
    EXPECT_FALSE(header.FromSysEx(PushedStream({0xF0, 0x00, 0x20, 0x29, 0x02, 0x03}), position)) << "kind";
    position = 0;
    // The kind check above refused its message but had already stored it, which is why byte 5 is
    // 0x03 afterwards and not 0x04. Five bytes are too few for a header, so this read leaves both
    // object and position as they were.
    EXPECT_FALSE(header.FromSysEx(PushedStream({0xF0, 0x00, 0x20, 0x29, 0x02}), position));
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(header.GetByte(5), 0x03) << "the short read changed nothing";
}

TEST(BrixelSysExHeader, HasItsOwnKindBytes)
{
    CBrixelSysExHeader header;
    EXPECT_TRUE(header.IsValid());
    // Thirteen bytes travel here, against six for the JV, and the sixth byte is 0x05 where the JV
    // has 0x04.
    EXPECT_EQ(header.ToSysEx(), PushedStream({0xF0, 0x00, 0x20, 0x29, 0x02, 0x05, 0x7F, 0, 0, 0x11, 0x02, 0, 0x01}));
    std::size_t position = 0;
    EXPECT_TRUE(header.FromSysEx(PushedStream({0xF0, 0x00, 0x20, 0x29, 0x02, 0x05, 0x00, 1, 2, 3, 4, 5, 6}), position))
        << "bytes 6-12 are not examined";
    position = 0;
    EXPECT_FALSE(header.FromSysEx(PushedStream({0xF0, 0x00, 0x20, 0x29, 0x01, 0x05, 0x7F, 0, 0, 0, 0, 0, 0}), position));
}

/*
 * Checks the texts that describe one MIDI message, given its status and two data bytes as numbers.
 * Each row of a table becomes a test of its own: the row's three numbers go through
 * GetMIDIMessageString, and the four texts that come back are compared with the row's.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "midi/MIDIMessageString.h"
#include "support/WxStringPrinter.h"

namespace
{

struct MessageCase
{
    const char* name;
    int status, data1, data2;
    const char* type;
    const char* channel;
    const char* data1Text;
    const char* data2Text;
};

// GoogleTest finds this function through the argument's type and prints the case's name instead of
// the struct's raw bytes.
void PrintTo(const MessageCase& c, std::ostream* out)
{
    *out << c.name;
}

class MIDIMessageTexts : public ::testing::TestWithParam<MessageCase>
{
};

TEST_P(MIDIMessageTexts, DescribeTheMessage)
{
    const MessageCase& c = GetParam();
    const CMIDIMessageString texts = GetMIDIMessageString(c.status, c.data1, c.data2);
    EXPECT_EQ(texts.m_type, c.type);
    EXPECT_EQ(texts.m_channel, c.channel);
    EXPECT_EQ(texts.m_data1, c.data1Text);
    EXPECT_EQ(texts.m_data2, c.data2Text);
}

// The upper half of the status picks the type and the lower half plus one gives the channel, so
// 0xA9 reads as type A0 on channel 10.
const MessageCase kMessageCases[] = {
    // Channel messages with a name; the channel counts from 1
    {"NoteOff", 0x80, 60, 64, "Note off", "Channel: 1", "Note: 60", "Velocity: 64"},
    {"NoteOnWithVelocityZero", 0x93, 60, 0, "Note on", "Channel: 4", "Note: 60", "Velocity: 0"},
    {"ControlChangeOnChannel16", 0xBF, 7, 127, "CC", "Channel: 16", "CC#: 7", "Value: 127"},
    {"ProgramChangeInHexadecimal", 0xC5, 10, 0, "Prog. Change", "Channel: 6", "Data 1: A", ""},
    {"ProgramChangeIgnoresData2", 0xC0, 127, 99, "Prog. Change", "Channel: 1", "Data 1: 7F", ""},
    {"ChannelAftertouch", 0xD2, 100, 0, "Aftertouch", "Channel: 3", "Value: 100", ""},
    {"PitchBendShowsTheHighByte", 0xE1, 0, 64, "Pitchbend", "Channel: 2", "Value: 64", ""},
    {"PitchBendIgnoresTheLowByte", 0xE0, 127, 0, "Pitchbend", "Channel: 1", "Value: 0", ""},
    // System messages have no channel
    {"Clock", 0xF8, 0, 0, "SysEx", "", "Data 1: 0", "Data 2: 0"},
    {"SongPositionInHexadecimal", 0xF2, 0x1A, 0x7F, "SysEx", "", "Data 1: 1A", "Data 2: 7F"},
    // Types without a name: the type in hexadecimal, the data in decimal
    {"PolyAftertouch", 0xA0, 60, 90, "Type: A0", "Channel: 1", "Data 1: 60", "Data 2: 90"},
    {"PolyAftertouchOnChannel10", 0xA9, 1, 2, "Type: A0", "Channel: 10", "Data 1: 1", "Data 2: 2"},
    {"NoStatusByte", 0x05, 12, 13, "Type: 0", "Channel: 6", "Data 1: 12", "Data 2: 13"},
    {"DataByteAsStatus", 0x7F, 0, 0, "Type: 70", "Channel: 16", "Data 1: 0", "Data 2: 0"},
};

// The names become part of the test names, so each must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(StatusBar, MIDIMessageTexts, ::testing::ValuesIn(kMessageCases),
                         [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

} // namespace

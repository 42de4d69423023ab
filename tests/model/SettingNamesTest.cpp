/*
 * Pins the display texts for notes, message types, MMC commands and spring modes, including what
 * numbers outside the known ranges give. The name functions are called directly and need no setup.
 * Each loop prints the number that failed.
 */
#include <gtest/gtest.h>

#include "model/SettingNames.h"

TEST(SettingNames, NoteNames)
{
    // The octave is note / 12 - 2: 60 / 12 is 5, which gives C3, and 127 gives G8. Negative notes
    // get no letter, and as the division truncates towards zero, -1 gives -2 and -13 gives -3.
    const struct
    {
        int note;
        const char* name;
    } cases[] = {{60, "C3"}, {61, "C#3"}, {63, "Eb3"}, {0, "C-2"}, {127, "G8"}, {11, "B-2"},
                 {12, "C-1"}, {70, "Bb3"}, {-1, "-2"}, {-13, "-3"}};
    for (const auto& c : cases)
        EXPECT_EQ(GetNoteName(c.note), c.name) << c.note;
}

TEST(SettingNames, MessageTypeNames)
{
    // The position in the list is the type number. Types 6 and 7 share one text.
    const char* const names[] = {"Disabled", "CC", "NRPN", "RPN", "SysEx", "MMC", "Note On/Off",
                                 "Note On/Off", "Bank Select", "Program Change", "Pitch Bend",
                                 "Drum Note", "Aftertouch"};
    for (int type = 0; type <= 12; ++type)
        EXPECT_EQ(GetMIDIControlTypeName(type), names[type]) << type;
    EXPECT_EQ(GetMIDIControlTypeName(13), "Unknown!");
    EXPECT_EQ(GetMIDIControlTypeName(-1), "Unknown!");
}

TEST(SettingNames, MMCCommandNames)
{
    const char* const names[] = {"Stop", "Play", "Def. Play", "Forward", "Rewind", "Record", "Record Exit",
                                 "Record Pause", "Pause", "Eject", "Chase", "Err. Reset", "MMC Reset"};
    // Commands count from 1, hence the shift by one; 0 is already outside the range.
    for (int command = 1; command <= 13; ++command)
        EXPECT_EQ(GetMMCControlName(command), names[command - 1]) << command;
    EXPECT_EQ(GetMMCControlName(0), "Unknown!");
    EXPECT_EQ(GetMMCControlName(14), "Unknown!");
}

// The flag matters for modes 1 and 3, where it chooses Left and Right over Down and Up.
TEST(SettingNames, SpringModeNames)
{
    EXPECT_EQ(GetSpringModeName(0, true), "No Spring / Hold");
    EXPECT_EQ(GetSpringModeName(1, true), "Spring Left");
    EXPECT_EQ(GetSpringModeName(1, false), "Spring Down");
    EXPECT_EQ(GetSpringModeName(2, false), "Spring Centre");
    EXPECT_EQ(GetSpringModeName(3, true), "Spring Right");
    EXPECT_EQ(GetSpringModeName(3, false), "Spring Up");
    EXPECT_EQ(GetSpringModeName(4, true), "!!!!");
    EXPECT_EQ(GetSpringModeName(-1, false), "!!!!");
}

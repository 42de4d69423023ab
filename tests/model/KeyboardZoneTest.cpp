/*
 * Checks a keyboard zone as a value object: its defaults, its note range, when it counts as
 * active, and its comparison. Each test builds its own zones, but the port expectations also
 * depend on the shared device profile, which says whether the unit has MIDI Port 2 and USB Port 2.
 * Setters for notes answer true or false, and the tests use zone comparison to show that a refused
 * call changed nothing.
 */
#include <gtest/gtest.h>

#include "model/DeviceProfile.h"
#include "model/KeyboardZone.h"
#include "model/ModelServices.h"

TEST(KeyboardZone, ResetWithAndWithoutPorts)
{
    CKeyboardZone zone;
    EXPECT_FALSE(zone.IsMIDIPort1Enabled());
    EXPECT_FALSE(zone.IsMIDIPort2Enabled());
    EXPECT_FALSE(zone.IsUSBPortEnabled());
    EXPECT_FALSE(zone.IsActive());
    EXPECT_EQ(zone.GetTranspose(), 64);
    EXPECT_EQ(zone.GetVelocityOffset(), 2);
    EXPECT_EQ(zone.GetBottomNote(), 0);
    EXPECT_EQ(zone.GetTopNote(), 127);
    EXPECT_TRUE(zone.HasAftertouch() && zone.HasPitchBend() && zone.HasModWheel());

    // Transpose and USB Port 3 are moved off their defaults first, so the checks below show that
    // Reset clears old values: transpose goes from 70 back to 64. With true it also switches on
    // the ports, but not USB Port 2 or 3.
    zone.SetTranspose(70);
    zone.EnableUSBPort3(true);
    zone.Reset(true);
    EXPECT_TRUE(zone.IsMIDIPort1Enabled());
    EXPECT_EQ(zone.IsMIDIPort2Enabled(), GetDeviceProfile().HasMIDIPort2());
    EXPECT_TRUE(zone.IsUSBPortEnabled());
    EXPECT_FALSE(zone.IsUSBPort2Enabled());
    EXPECT_FALSE(zone.IsUSBPort3Enabled());
    EXPECT_EQ(zone.GetTranspose(), 64);
    EXPECT_TRUE(zone.IsActive());
}

TEST(KeyboardZone, NoteRangeChecks)
{
    CKeyboardZone zone;
    ASSERT_TRUE(zone.SetTopNote(50));
    const CKeyboardZone before = zone;
    // With the top at 50, a bottom of 60 would turn the range upside down; -1 and 128 lie outside
    // 0 to 127. Each is refused without being clamped, so the zone still equals its copy.
    EXPECT_FALSE(zone.SetBottomNote(60));
    EXPECT_FALSE(zone.SetBottomNote(-1));
    EXPECT_FALSE(zone.SetTopNote(128));
    EXPECT_EQ(zone, before);

    // Bottom and top may be equal, which leaves a zone of one note. After that a top of 49 would
    // fall below the bottom and is refused.
    EXPECT_TRUE(zone.SetBottomNote(50));
    EXPECT_FALSE(zone.SetTopNote(49));
    EXPECT_TRUE(zone.SetTopNote(127));
    EXPECT_EQ(zone.GetBottomNote(), 50);
    EXPECT_EQ(zone.GetTopNote(), 127);
}

TEST(KeyboardZone, ActiveWhenSendingToAPortTheUnitHas)
{
    // This edition has MIDI Port 2 and USB Port 2; USB Port 3 never makes a zone active.
    const struct
    {
        const char* name;
        void (CKeyboardZone::*enable)(bool);
        bool active;
    } cases[] = {
        {"MIDI Port 1", &CKeyboardZone::EnableMIDIPort1, true},
        {"MIDI Port 2", &CKeyboardZone::EnableMIDIPort2, true},
        {"USB Port", &CKeyboardZone::EnableUSBPort, true},
        {"USB Port 2", &CKeyboardZone::EnableUSBPort2, true},
        {"USB Port 3", &CKeyboardZone::EnableUSBPort3, false},
    };
    // The two rows for the second ports expect true only because the profile has those ports; stop
    // here if it does not.
    ASSERT_TRUE(GetDeviceProfile().HasMIDIPort2() && GetDeviceProfile().HasUSBPort2());
    for (const auto& c : cases)
    {
        CKeyboardZone zone;
        (zone.*c.enable)(true);
        EXPECT_EQ(zone.IsActive(), c.active) << c.name;
    }
}

TEST(KeyboardZone, ComparisonSeesEveryField)
{
    // Every row must move its field away from the default, otherwise the zones stay equal:
    // velocity offset goes from 2 to 0, aftertouch from on to off. A new field in the zone needs a
    // row here.
    const CKeyboardZone base;
    const struct
    {
        const char* name;
        void (*change)(CKeyboardZone&);
    } cases[] = {
        {"transpose", [](CKeyboardZone& z) { z.SetTranspose(65); }},
        {"velocity offset", [](CKeyboardZone& z) { z.SetVelocityOffset(0); }},
        {"channel group", [](CKeyboardZone& z) { z.SetMIDIChanGroup(eGroupCommon); }},
        {"channel", [](CKeyboardZone& z) { z.SetMIDIChannel(3); }},
        {"port group", [](CKeyboardZone& z) { z.SetMIDIPortGroup(eGroupKeyboard); }},
        {"MIDI Port 1", [](CKeyboardZone& z) { z.EnableMIDIPort1(true); }},
        {"MIDI Port 2", [](CKeyboardZone& z) { z.EnableMIDIPort2(true); }},
        {"USB Port", [](CKeyboardZone& z) { z.EnableUSBPort(true); }},
        {"USB Port 2", [](CKeyboardZone& z) { z.EnableUSBPort2(true); }},
        {"USB Port 3", [](CKeyboardZone& z) { z.EnableUSBPort3(true); }},
        {"aftertouch", [](CKeyboardZone& z) { z.SetAftertouch(false); }},
        {"pitch bend", [](CKeyboardZone& z) { z.SetPitchBend(false); }},
        {"mod wheel", [](CKeyboardZone& z) { z.SetModWheel(false); }},
        {"bottom note", [](CKeyboardZone& z) { z.SetBottomNote(1); }},
        {"top note", [](CKeyboardZone& z) { z.SetTopNote(100); }},
    };
    for (const auto& c : cases)
    {
        CKeyboardZone zone;
        c.change(zone);
        EXPECT_TRUE(zone != base) << c.name;
        EXPECT_FALSE(zone == base) << c.name;
    }
    EXPECT_FALSE(CKeyboardZone() != base);
}

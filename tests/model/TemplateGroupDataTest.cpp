/*
 * Checks the default bytes of the group data and how the keyboard group's effective channel and
 * ports are chosen. Two separate flags make the keyboard follow the common group, one for the
 * channel and one for the ports, and the group's own channel stays stored while it is overridden.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/ControlTypes.h"
#include "model/TemplateGroupData.h"

TEST(TemplateGroupData, DefaultBytes)
{
    const CTemplateGroupData groups;
    const unsigned char expected[CTemplateGroupData::kSize] = {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0};
    for (int i = 0; i < CTemplateGroupData::kSize; ++i)
        EXPECT_EQ(groups.GetByte(i), expected[i]) << i;
    // An index one past the end reads as 0.
    EXPECT_EQ(groups.GetByte(CTemplateGroupData::kSize), 0);
}

TEST(TemplateGroupData, KeyboardGroupTakesTheCommonChannelWhenSharing)
{
    CTemplateGroupData groups;
    groups.SetKeyboardGroupChannel(9);
    groups.SetCommonChannel(5);
    EXPECT_EQ(groups.GetKeyboardChannel(), 9);
    groups.SetKeyboardUsesCommonChannel(true);
    EXPECT_EQ(groups.GetKeyboardChannel(), 5);
    // The own channel 9 survives while the effective one is 5, so sharing hides the value and does
    // not overwrite it.
    EXPECT_EQ(groups.GetKeyboardGroupChannel(), 9);
}

TEST(TemplateGroupData, KeyboardGroupTakesTheCommonPortsWhenSharing)
{
    CTemplateGroupData groups;
    // Keyboard group: only USB Port 3; common group: only MIDI Port 2.
    for (int port = 0; port < kNumMIDIPorts; ++port)
    {
        groups.EnableKeyboardGroupPort(port, port == ePortUSB3);
        groups.EnableCommonPort(port, port == ePortMIDI2);
    }
    // Captures by reference, so the second call sees the sharing flag set in between.
    auto effective = [&groups]() {
        return std::vector<bool>{groups.GetKeyboardMIDIPort1(), groups.GetKeyboardMIDIPort2(),
                                 groups.GetKeyboardUSBPort(), groups.GetKeyboardUSBPort2(),
                                 groups.GetKeyboardUSBPort3()};
    };
    EXPECT_EQ(effective(), (std::vector<bool>{false, false, false, false, true}));
    groups.SetKeyboardUsesCommonPorts(true);
    EXPECT_EQ(effective(), (std::vector<bool>{false, true, false, false, false}));
    // Sharing the ports leaves the channel alone.
    EXPECT_EQ(groups.GetKeyboardChannel(), groups.GetKeyboardGroupChannel());
}

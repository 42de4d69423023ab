/*
 * Runs commands that edit template-wide data through a template's undo history and compares the
 * encoded message at each stop. Apart from the zone switch, a test edits a copy of the settings
 * and gives that copy to a command. The fixture's helper submits the command, undoes it and redoes
 * it, so it returns with the edit applied; the tests rely on this when they check the live object
 * and then undo once more. Calls to the frame are read from the shared fake host.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/TemplateDataCommands.h"
#include "model/TrivexQXTemplate.h"
#include "support/FakeModelHost.h"
#include "support/WxStringPrinter.h"

class TemplateDataCommands : public ::testing::Test
{
protected:
    void SetUp() override { GetFakeHost().ClearFrameCalls(); }
    bool Called(const std::string& call) const { return GetFakeHost().CountFrameCalls(call) > 0; }

    // Submits, then checks that Undo and Redo give the encoded message as it was before and after,
    // and that both hide the settings window.
    void SubmitAndCheckUndoRedo(std::unique_ptr<ICommand> command, const wxString& name)
    {
        // Comparing whole messages catches a change anywhere in the encoding, but the edit must
        // alter it: a command that sets what is already there fails the inequality check below.
        const CSysExStream before = templ.BuildSysEx();
        templ.SubmitCommand(std::move(command));
        EXPECT_EQ(templ.GetUndoName(), name);
        const CSysExStream after = templ.BuildSysEx();
        EXPECT_FALSE(before == after);

        // The log is emptied before each step, so that a call logged during an earlier one cannot
        // satisfy the check.
        GetFakeHost().ClearFrameCalls();
        templ.Undo();
        EXPECT_TRUE(templ.BuildSysEx() == before);
        EXPECT_TRUE(Called("HideControlSettings"));
        EXPECT_EQ(templ.GetRedoName(), name);
        GetFakeHost().ClearFrameCalls();
        templ.Redo();
        EXPECT_TRUE(templ.BuildSysEx() == after);
        EXPECT_TRUE(Called("HideControlSettings"));
    }

    CTrivexQXTemplate templ;
};

TEST_F(TemplateDataCommands, ZonesSwitch)
{
    ASSERT_FALSE(templ.GetZonesEnabled());
    SubmitAndCheckUndoRedo(std::make_unique<CEnableZonesCommand>(&templ, true), "Enable Keyboard Zones");
    EXPECT_TRUE(templ.GetZonesEnabled());
    // Starts from the enabled state the first helper call left, so the extra Undo below takes back
    // just the disabling and zones are on again.
    SubmitAndCheckUndoRedo(std::make_unique<CEnableZonesCommand>(&templ, false), "Disable Keyboard Zones");
    EXPECT_FALSE(templ.GetZonesEnabled());
    templ.Undo();
    EXPECT_TRUE(templ.GetZonesEnabled());
}

TEST_F(TemplateDataCommands, OneKeyboardZone)
{
    // A reference to the template's own zone, so later comparisons see what the command did, while
    // the copies below stay fixed.
    CKeyboardZone& zone = *templ.GetKeyboardZone(1);
    const CKeyboardZone original = zone;
    const CKeyboardZone neighbour = *templ.GetKeyboardZone(2);
    CKeyboardZone edited = zone;
    edited.SetTopNote(72);
    edited.SetBottomNote(48);
    edited.SetTranspose(76);
    edited.SetMIDIChannel(5);
    edited.EnableUSBPort(!zone.IsUSBPortEnabled());
    SubmitAndCheckUndoRedo(std::make_unique<CSetKeyboardZoneCommand>(zone, edited), "Edit Keyboard Zone");
    EXPECT_TRUE(zone == edited);
    EXPECT_TRUE(*templ.GetKeyboardZone(2) == neighbour);
    templ.Undo();
    EXPECT_TRUE(zone == original);
}

TEST_F(TemplateDataCommands, TemplateSettingsRefreshTheFrameThroughItsTemplate)
{
    CTemplateLocalData edited = templ.GetLocalData();
    edited.SetName("Strings");
    edited.SetMfrName("Orvanta");
    edited.SetVelocityCurve(4);
    edited.SetPotPickup(true);
    const wxString titleBefore = templ.GetTitle();
    // The command receives the address of the live settings and no template, yet its undo must
    // still update the title and reselect the template in the frame.
    SubmitAndCheckUndoRedo(std::make_unique<CSetTemplateLocalsCommand>(&templ.GetLocalData(), edited),
                           "Edit Template Settings");
    EXPECT_EQ(templ.GetTitle(), "Orvanta - Strings");
    EXPECT_EQ(templ.GetLocalData().GetVelocityCurve(), 4);

    GetFakeHost().ClearFrameCalls();
    templ.Undo();
    EXPECT_EQ(templ.GetTitle(), titleBefore);
    EXPECT_TRUE(Called("ReselectCurrentTemplate"));
    EXPECT_TRUE(Called("HideControlSettings"));
    EXPECT_TRUE(Called("UpdateTitle"));
}

TEST_F(TemplateDataCommands, PortGroups)
{
    CTemplateGroupData& groups = *templ.GetGroupData();
    const CTemplateGroupData original = groups;
    CTemplateGroupData edited = groups;
    edited.SetCommonChannel(9);
    edited.EnableCommonPort(ePortMIDI2, !groups.IsCommonPortEnabled(ePortMIDI2));
    edited.SetKeyboardGroupChannel(3);
    edited.SetKeyboardUsesCommonPorts(true);
    SubmitAndCheckUndoRedo(std::make_unique<CSetTemplateGroupsCommand>(&groups, edited), "Edit Port Groups");
    EXPECT_TRUE(groups == edited);
    templ.Undo();
    EXPECT_TRUE(groups == original);
}

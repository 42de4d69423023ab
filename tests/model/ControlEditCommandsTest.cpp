/*
 * Tests the commands that change a single setting of one control, run through the template's undo
 * history. A test prepares a control, submits a command, and compares snapshots of the whole
 * template before and after with those following Undo and Redo, so settings changed as a side
 * effect are covered too. Calls recorded by the fake host show what happens to the settings
 * window, the selection and the observers. The last test leaves the history out and runs the
 * commands made by the number field creators directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/CommandCreator.h"
#include "model/ControlSettingCommands.h"
#include "model/ControlValueCommands.h"
#include "model/PanelBuilder.h"
#include "model/PlacedControl.h"
#include "model/PortEnableCommands.h"
#include "model/TrivexQXTemplate.h"
#include "support/FakeModelHost.h"
#include "support/WxStringPrinter.h"
#include "TemplateSnapshot.h"

namespace
{
// Indexes of this edition: 0 a pot, 8 an encoder, 24 a button, 70 a drum pad.
const int kPot = 0;
const int kEncoder = 8;
const int kButton = 24;
const int kDrumPad = 70;

using StateSetup = std::function<void(CBaseControlState&)>;

// The range 10..120 with the snapshot at 64 leaves room for the edits in the tests: a new high of
// 90 or low of 20 does not move the snapshot.
void MakeCC(CBaseControlState& state)
{
    state.SetControlType(eMIDICC, false);
    state.SetMIDIControlLSBNum(7);
    state.SetOffValue(10, false);
    state.SetOnValue(120, false);
    state.SetSnapshotValue(64);
}
} // namespace

class ControlEditCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetFakeHost().ClearFrameCalls();
        // An index of -1 means that no control's settings are shown, the state most tests here
        // start from.
        GetFakeHost().SetShownSettingsIndex(-1);
    }
    // The host is shared, so a control left as shown would change how later tests see the window
    // being refreshed.
    void TearDown() override { GetFakeHost().SetShownSettingsIndex(-1); }

    // The template's control, with its state set up as a loaded template holds it.
    CPlacedControl Control(int index, const StateSetup& setup = MakeCC)
    {
        CPlacedControl control(index);
        // Writes to the state directly and not through a command, so the preparation leaves
        // nothing in the undo history. Snapshots have to be taken after this call.
        setup(*templ.GetControlState(index));
        control.SetState(templ.GetControlState(index));
        return control;
    }
    CBaseControlState& State(int index) { return *templ.GetControlState(index); }
    bool Called(const std::string& call) const { return GetFakeHost().CountFrameCalls(call) > 0; }

    CTrivexQXTemplate templ;
};

// Each command: its menu name, what Do sets, and that Undo and Redo leave every field of every
// state and the encoded message as they were before and after.
TEST_F(ControlEditCommands, DoUndoRedoOfEverySetting)
{
    using Maker = std::function<std::unique_ptr<ICommand>(CPlacedControl*)>;
    using Check = std::function<bool(const CBaseControlState&)>;
    // A row gives the name expected in the undo menu, the control to prepare, the factory for the
    // command and a check of the state after Do.
    struct Case
    {
        const char* name;
        int index;
        StateSetup setup;
        Maker make;
        Check applied;
    };
    // Prepared outside the table and captured by value, so the factory and the check in its row
    // work with equal records.
    CSysExControlData sysEx;
    sysEx.SetFlag(1);
    sysEx.SetLength(4);
    sysEx.SetPosition(2);
    sysEx.SetDataByte(0, 0x43);
    sysEx.SetDataByte(1, CSysExControlData::kValueByte);
    sysEx.SetDataByte(2, 0x10);
    const auto sysExType = [](CBaseControlState& s) { s.SetControlType(eMIDISysEx, false); };
    // Goes through CC first to get the range and snapshot, then turns to NRPN, a type whose
    // description shows both an LSB and an MSB.
    const auto nrpn = [](CBaseControlState& s) { MakeCC(s); s.SetControlType(eMIDINRPN, false); };
    const auto mmc = [](CBaseControlState& s) { s.SetControlType(eMIDIMMC, false); };
    const auto stepButton = [](CBaseControlState& s) { MakeCC(s); s.SetAction(eActionStep); };
    const auto drumNote = [](CBaseControlState& s) {
        s.SetControlType(eMIDIDrumNote, false);
        // A drum note is kept in the off value: 36 is 3 * 12 + 0, a C in octave 3 - 2 = 1.
        s.SetOffValue(36, false);
    };
    const auto ports = [](CBaseControlState& s) {
        MakeCC(s);
        // These ports are switched off first so that enabling them is a real change. Port 1 and
        // USB are not touched, because their rows disable them.
        s.EnableMIDIPort2(false);
        s.EnableMIDIPortUSB2(false);
        s.EnableMIDIPortUSB3(false);
    };

    const std::vector<Case> cases = {
        {"Set High Value", kPot, MakeCC, [](CPlacedControl* c) { return std::make_unique<CSetOnValueCommand>(c, 90); },
         [](const CBaseControlState& s) { return s.GetOnValue() == 90; }},
        {"Set Low Value", kPot, MakeCC, [](CPlacedControl* c) { return std::make_unique<CSetOffValueCommand>(c, 20); },
         [](const CBaseControlState& s) { return s.GetOffValue() == 20; }},
        {"Set Snapshot Value", kPot, MakeCC,
         [](CPlacedControl* c) { return std::make_unique<CSetSnapshotValueCommand>(c, 77); },
         [](const CBaseControlState& s) { return s.GetSnapshotValue() == 77; }},
        {"Set Control MSB", kPot, nrpn,
         [](CPlacedControl* c) { return std::make_unique<CSetMIDIControlMSBNumCommand>(c, 5); },
         [](const CBaseControlState& s) { return s.GetMIDIControlMSBNum() == 5; }},
        {"Set Control LSB", kPot, MakeCC,
         [](CPlacedControl* c) { return std::make_unique<CSetMIDIControlLSBNumCommand>(c, 74); },
         [](const CBaseControlState& s) { return s.GetMIDIControlLSBNum() == 74; }},
        {"Set Control MIDIChannel / MMC Device", kPot, MakeCC,
         [](CPlacedControl* c) { return std::make_unique<CSetMIDIChannelOrMMCDeviceNumCommand>(c, 10); },
         [](const CBaseControlState& s) { return s.GetMIDIChannelOrMMCDeviceNum() == 10; }},
        {"Set Drum Auto Off Time", kDrumPad, drumNote,
         [](CPlacedControl* c) { return std::make_unique<CSetDrumAutoOffTimeCommand>(c, 300); },
         [](const CBaseControlState& s) { return s.GetDrumAutoOffTime() == 300; }},
        {"Set Drum Off Sync", kDrumPad, drumNote,
         [](CPlacedControl* c) { return std::make_unique<CSetDrumOffSyncCommand>(c, 1); },
         [](const CBaseControlState& s) { return s.GetDrumOffSync() == 1; }},
        {"Set Control Name", kPot, MakeCC,
         [](CPlacedControl* c) { return std::make_unique<CSetNameCommand>(c, "Cutoff", true); },
         [](const CBaseControlState& s) { return s.GetName() == "Cutoff"; }},
        {"Set Control Type", kPot, MakeCC,
         [](CPlacedControl* c) { return std::make_unique<CSetControlTypeCommand>(c, eMIDINRPN, true); },
         [](const CBaseControlState& s) { return s.GetType() == eMIDINRPN && !s.IsOptionFlagC(); }},
        {"Set Control MIDI Port Group", kPot, MakeCC,
         [](CPlacedControl* c) { return std::make_unique<CSetMIDIPortGroupCommand>(c, eGroupCommon); },
         [](const CBaseControlState& s) { return s.GetMIDIPortGroup() == eGroupCommon; }},
        {"Set Control MIDI Channel Group", kPot, MakeCC,
         [](CPlacedControl* c) { return std::make_unique<CSetMIDIChanGroupCommand>(c, eGroupKeyboard); },
         [](const CBaseControlState& s) { return s.GetMIDIChanGroup() == eGroupKeyboard; }},
        {"Set Control MMC Command", kButton, mmc,
         [](CPlacedControl* c) { return std::make_unique<CSetMMCControlTypeCommand>(c, eMMCRecord); },
         [](const CBaseControlState& s) { return s.GetMMCControlType() == eMMCRecord; }},
        {"Edit Control Pot Strategy", kPot, MakeCC,
         [](CPlacedControl* c) { return std::make_unique<CSetPotCatchupCommand>(c, eCatchupOn); },
         [](const CBaseControlState& s) { return s.GetPotCatchup() == eCatchupOn; }},
        {"Set Control Display Format", kPot, MakeCC,
         [](CPlacedControl* c) { return std::make_unique<CSetDisplayFormatCommand>(c, eDisplayMinus64To63); },
         [](const CBaseControlState& s) { return s.GetDisplayFormat() == eDisplayMinus64To63; }},
        {"Set Control SysEx Data", kPot, sysExType,
         [sysEx](CPlacedControl* c) { return std::make_unique<CSetSysExDataCommand>(c, sysEx); },
         [sysEx](const CBaseControlState& s) { return s.GetSysExData() == sysEx; }},
        {"Set Button Action", kButton, MakeCC,
         [](CPlacedControl* c) { return std::make_unique<CSetActionCommand>(c, eActionToggle); },
         [](const CBaseControlState& s) { return s.GetAction() == eActionToggle; }},
        {"Set Button Step Size", kButton, stepButton,
         [](CPlacedControl* c) { return std::make_unique<CSetMultiStepCommand>(c, 4); },
         [](const CBaseControlState& s) { return s.GetMultiStep() == 4; }},
        {"Disable Control MIDI Port 1", kPot, ports,
         [](CPlacedControl* c) { return std::make_unique<CEnableMIDIPort1Command>(c, false); },
         [](const CBaseControlState& s) { return !s.IsMIDIPort1Enabled(); }},
        {"Enable Control MIDI Port 2", kPot, ports,
         [](CPlacedControl* c) { return std::make_unique<CEnableMIDIPort2Command>(c, true); },
         [](const CBaseControlState& s) { return s.IsMIDIPort2Enabled(); }},
        {"Disable Control MIDI Port USB", kPot, ports,
         [](CPlacedControl* c) { return std::make_unique<CEnableMIDIPortUSBCommand>(c, false); },
         [](const CBaseControlState& s) { return !s.IsMIDIPortUSBEnabled(); }},
        {"Enable Control MIDI Port USB 2", kPot, ports,
         [](CPlacedControl* c) { return std::make_unique<CEnableMIDIPortUSB2Command>(c, true); },
         [](const CBaseControlState& s) { return s.IsMIDIPortUSB2Enabled(); }},
        {"Enable Control MIDI Port USB 3", kPot, ports,
         [](CPlacedControl* c) { return std::make_unique<CEnableMIDIPortUSB3Command>(c, true); },
         [](const CBaseControlState& s) { return s.IsMIDIPortUSB3Enabled(); }},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Empties the history so that the names and steps below belong to this row's command.
        templ.ResetHistory();
        CPlacedControl control = Control(c.index, c.setup);
        // Taken after the setup, since Undo must return to the prepared control and not to the
        // blank one.
        const TemplateSnapshot before = TakeSnapshot(templ);

        templ.SubmitCommand(c.make(&control));
        EXPECT_TRUE(c.applied(State(c.index)));
        EXPECT_EQ(templ.GetUndoName(), c.name);
        const TemplateSnapshot after = TakeSnapshot(templ);
        // Guards the checks below: with a command that changed nothing, Undo and Redo would seem
        // to work without doing anything.
        EXPECT_FALSE(SameTemplate(before, after));

        templ.Undo();
        EXPECT_TRUE(SameTemplate(before, TakeSnapshot(templ)));
        EXPECT_EQ(templ.GetRedoName(), c.name);
        templ.Redo();
        EXPECT_TRUE(SameTemplate(after, TakeSnapshot(templ)));
        // A second Undo shows that Redo left the command able to go back once more. It also
        // returns the template to its prepared state before the next row.
        templ.Undo();
        EXPECT_TRUE(SameTemplate(before, TakeSnapshot(templ)));
    }
}

TEST_F(ControlEditCommands, UndoOfARangeBringsBackTheClampedSnapshotValue)
{
    // Off 0 and the default on value 127 leave 100 inside the range, so the drop of the snapshot
    // below comes from the command.
    CPlacedControl pot = Control(kPot, [](CBaseControlState& s) {
        s.SetControlType(eMIDICC, false);
        s.SetOffValue(0, false);
        s.SetSnapshotValue(100);
    });
    const TemplateSnapshot before = TakeSnapshot(templ);

    templ.SubmitCommand(std::make_unique<CSetOnValueCommand>(&pot, 50));
    // The range is now 0..50 and the pot is continuous, so 100 is cut to 50. Undo has to restore
    // two values: putting 127 back alone would leave the snapshot at 50.
    EXPECT_EQ(State(kPot).GetSnapshotValue(), 50);
    EXPECT_TRUE(Called("NotifyValueObserver"));
    const TemplateSnapshot after = TakeSnapshot(templ);

    // Cleared so that the notification checked below can come from the Undo alone, not from the Do
    // before it.
    GetFakeHost().ClearFrameCalls();
    templ.Undo();
    EXPECT_EQ(State(kPot).GetOnValue(), 127);
    EXPECT_EQ(State(kPot).GetSnapshotValue(), 100);
    EXPECT_TRUE(SameTemplate(before, TakeSnapshot(templ)));
    EXPECT_TRUE(Called("NotifyValueObserver"));
    templ.Redo();
    EXPECT_EQ(State(kPot).GetSnapshotValue(), 50);
    EXPECT_TRUE(SameTemplate(after, TakeSnapshot(templ)));

    // The low value clamps from below in the same way.
    templ.SubmitCommand(std::make_unique<CSetSnapshotValueCommand>(&pot, 5));
    // At this point the range is 0..50 with the snapshot at 5, and the first command is in force
    // again after its Redo.
    const TemplateSnapshot lowSnapshot = TakeSnapshot(templ);
    // A low of 80 above the high of 50 inverts the range. The allowed values become 50..80, so 5
    // is raised to 50. Undo has to take back the low value, the inverted flag and the snapshot
    // together.
    templ.SubmitCommand(std::make_unique<CSetOffValueCommand>(&pot, 80));
    EXPECT_EQ(State(kPot).GetSnapshotValue(), 50);
    EXPECT_TRUE(State(kPot).IsRangeInverted());
    templ.Undo();
    EXPECT_EQ(State(kPot).GetSnapshotValue(), 5);
    EXPECT_FALSE(State(kPot).IsRangeInverted());
    EXPECT_TRUE(SameTemplate(lowSnapshot, TakeSnapshot(templ)));
}

TEST_F(ControlEditCommands, TypeChangeOnA14BitEncoderIsUndoneWithItsFormatAndFlag)
{
    CPlacedControl encoder = Control(kEncoder, [](CBaseControlState& s) {
        s.SetControlType(eMIDINRPN, false);
        s.SetMIDIControlMSBNum(3);
        s.SetMIDIControlLSBNum(9);
        s.SetOffValue(0, false);
        // High and snapshot are far above 127 and fit a 14-bit value, which ends at 16383. A
        // restore cut down to 7 bits would therefore show up in the comparison.
        s.SetOnValue(16000, false);
        s.SetSnapshotValue(9000);
        s.SetDisplayFormat(eDisplay14Bit);
    });
    // Flag C must start cleared, as NRPN leaves it, or its change under MMC would prove nothing.
    ASSERT_FALSE(State(kEncoder).IsOptionFlagC());
    const TemplateSnapshot before = TakeSnapshot(templ);

    // The new type also replaces the 14-bit format and sets flag C. Undo must restore these as
    // well: going back to NRPN by type alone would leave the format at 0..127.
    templ.SubmitCommand(std::make_unique<CSetControlTypeCommand>(&encoder, eMIDIMMC, true));
    EXPECT_EQ(State(kEncoder).GetType(), eMIDIMMC);
    EXPECT_EQ(State(kEncoder).GetDisplayFormat(), eDisplayMMC);
    EXPECT_TRUE(State(kEncoder).IsOptionFlagC());
    // The settings window is emptied now and rebuilt for the control at the next idle pass.
    const std::vector<std::string> editLater = {"ClearControlSettings", "SetPendingEdit 8", "SelectControl 8 1"};
    // The search looks for the three calls next to each other and in this order; other calls may
    // come before or after them.
    auto calls = GetFakeHost().GetFrameCalls();
    EXPECT_NE(std::search(calls.begin(), calls.end(), editLater.begin(), editLater.end()), calls.end());
    const TemplateSnapshot after = TakeSnapshot(templ);

    GetFakeHost().ClearFrameCalls();
    templ.Undo();
    EXPECT_TRUE(SameTemplate(before, TakeSnapshot(templ)));
    EXPECT_EQ(State(kEncoder).GetDisplayFormat(), eDisplay14Bit);
    EXPECT_FALSE(State(kEncoder).IsOptionFlagC());
    calls = GetFakeHost().GetFrameCalls();
    EXPECT_NE(std::search(calls.begin(), calls.end(), editLater.begin(), editLater.end()), calls.end());
    EXPECT_FALSE(Called("HideControlSettings"));
    // The panel that fits the restored NRPN type must not be built during the Undo itself; the
    // pending edit takes care of it later.
    EXPECT_FALSE(Called("RebuildControlSettings 8 " + std::to_string(ChoosePanelBuilder(kEncoder, eMIDINRPN))));

    templ.Redo();
    EXPECT_TRUE(SameTemplate(after, TakeSnapshot(templ)));

    // Without the edit flag the settings window is left alone.
    GetFakeHost().ClearFrameCalls();
    // The last argument is the edit flag; with false the type changes but no edit is left pending.
    templ.SubmitCommand(std::make_unique<CSetControlTypeCommand>(&encoder, eMIDICC, false));
    EXPECT_FALSE(Called("SetPendingEdit 8"));
}

TEST_F(ControlEditCommands, ActionObserversAreToldOnDoAndOnUndo)
{
    CPlacedControl button = Control(kButton);
    templ.SubmitCommand(std::make_unique<CSetActionCommand>(&button, eActionMomentary));
    EXPECT_EQ(GetFakeHost().CountFrameCalls("NotifyActionObservers"), 1);
    templ.Undo();
    // The record is not cleared after the Do, so 2 means one call from the Do and one from the
    // Undo. Preparing the button adds none, because MakeCC does not set the action.
    EXPECT_EQ(GetFakeHost().CountFrameCalls("NotifyActionObservers"), 2);
    EXPECT_EQ(State(kButton).GetAction(), eActionNormal);
}

TEST_F(ControlEditCommands, RefreshShowsTheControlAndKeepsTheWindowOpen)
{
    CPlacedControl pot = Control(kPot);
    templ.SubmitCommand(std::make_unique<CSetOnValueCommand>(&pot, 90));
    templ.Undo();
    // The second number in the call is the panel builder chosen from the control's index and type,
    // so the expected text is computed and not written out. The record covers both Do and Undo
    // here.
    EXPECT_TRUE(Called("RebuildControlSettings 0 " + std::to_string(ChoosePanelBuilder(kPot, eMIDICC))));
    EXPECT_TRUE(Called("SelectControl 0 1"));
    EXPECT_FALSE(Called("HideControlSettings"));

    // Renaming a control whose settings are shown refreshes the window in place.
    GetFakeHost().SetShownSettingsIndex(kPot);
    GetFakeHost().ClearFrameCalls();
    templ.SubmitCommand(std::make_unique<CSetNameCommand>(&pot, "Reso", true));
    templ.Undo();
    EXPECT_TRUE(Called("RefreshControlSettings 0"));
    EXPECT_EQ(templ.GetRedoName(), "Set Control Name");

    // A rename without refresh leaves the window as it is.
    GetFakeHost().ClearFrameCalls();
    // The pot is still the shown control, so the missing refresh comes from the false argument and
    // not from the window being closed.
    templ.SubmitCommand(std::make_unique<CSetNameCommand>(&pot, "Reso", false));
    templ.Undo();
    EXPECT_FALSE(Called("RefreshControlSettings 0"));
    EXPECT_FALSE(Called("HideControlSettings"));
}

TEST_F(ControlEditCommands, PortCommandKeepsItsNameOverUndo)
{
    CPlacedControl pot = Control(kPot);
    templ.SubmitCommand(std::make_unique<CEnableMIDIPort1Command>(&pot, false));
    EXPECT_EQ(templ.GetUndoName(), "Disable Control MIDI Port 1");
    templ.Undo();
    EXPECT_TRUE(State(kPot).IsMIDIPort1Enabled());
    // The name follows the value the command was asked to set, not the port's current state. After
    // the Undo the port is on again, yet the step to redo is still called "Disable".
    EXPECT_EQ(templ.GetRedoName(), "Disable Control MIDI Port 1");
}

TEST_F(ControlEditCommands, TypedNamesFollowTheUnitTextRule)
{
    CPlacedControl pot = Control(kPot);
    // The text is "Caf", an e with acute accent, a space and the euro sign. Each of the two
    // characters outside ASCII becomes one question mark, however many bytes it takes in UTF-8, so
    // six characters stay six.
    templ.SubmitCommand(std::make_unique<CSetNameCommand>(&pot, wxString::FromUTF8("Caf\xC3\xA9 \xE2\x82\xAC"), true));
    EXPECT_EQ(State(kPot).GetName(), "Caf? ?");

    // What the state holds is what the unit gives back.
    CTrivexQXTemplate reloaded;
    std::size_t position = 0;
    // A round trip through the encoded message. Since the name was converted when it was set, the
    // state already holds what comes back, and the name does not change on a reload.
    ASSERT_TRUE(reloaded.FromSysEx(templ.ToSysEx(), position));
    EXPECT_EQ(reloaded.GetControlState(kPot)->GetName(), State(kPot).GetName());
}

TEST_F(ControlEditCommands, NumberFieldCreatorsMakeTheirCommands)
{
    struct Case
    {
        ICommandCreator* creator;
        const char* name;
        // Returns int for each setting, so that one comparison serves the value fields and the LSB
        // and MSB alike.
        std::function<int(const CBaseControlState&)> read;
    };
    static CommandCreator<CSetOnValueCommand> onValue;
    static CommandCreator<CSetOffValueCommand> offValue;
    static CommandCreator<CSetMIDIControlMSBNumCommand> msb;
    static CommandCreator<CSetMIDIControlLSBNumCommand> lsb;
    static CommandCreator<CSetSnapshotValueCommand> snapshot;
    static CommandCreator<CSetMIDIChannelOrMMCDeviceNumCommand> channel;
    static CommandCreator<CSetDrumAutoOffTimeCommand> autoOff;
    const std::vector<Case> cases = {
        {&onValue, "Set High Value", [](const CBaseControlState& s) { return s.GetOnValue(); }},
        {&offValue, "Set Low Value", [](const CBaseControlState& s) { return s.GetOffValue(); }},
        {&msb, "Set Control MSB", [](const CBaseControlState& s) { return int(s.GetMIDIControlMSBNum()); }},
        {&lsb, "Set Control LSB", [](const CBaseControlState& s) { return int(s.GetMIDIControlLSBNum()); }},
        {&snapshot, "Set Snapshot Value", [](const CBaseControlState& s) { return s.GetSnapshotValue(); }},
        {&channel, "Set Control MIDIChannel / MMC Device",
         [](const CBaseControlState& s) { return s.GetMIDIChannelOrMMCDeviceNum(); }},
        {&autoOff, "Set Drum Auto Off Time", [](const CBaseControlState& s) { return s.GetDrumAutoOffTime(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Prepares the pot afresh for each row, so the value read next does not depend on the row
        // before.
        CPlacedControl pot = Control(kPot);
        const int before = c.read(State(kPot));
        // The value 11 suits each of these fields, including the channel with its 1..16, and
        // differs from what MakeCC sets: 7, 10, 120 and 64.
        std::unique_ptr<ICommand> command = c.creator->Create(&pot, 11);
        EXPECT_EQ(command->GetName(), c.name);
        // Do and Undo are called on the command itself, so the template's history is not involved
        // and the test keeps the command until the end of the row.
        command->Do();
        EXPECT_EQ(c.read(State(kPot)), 11);
        command->Undo();
        EXPECT_EQ(c.read(State(kPot)), before);
    }
}

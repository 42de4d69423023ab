/*
 * Checks CBaseControlState by itself, with no template around it: its defaults, how its setters
 * affect one another, how the snapshot value is clamped, and which texts and comparisons it
 * yields. Two builders fill a state through setters called with a false last argument, so a value
 * outside the range survives until a test asks for the clamp. Side effects are seen through the
 * fake host, which records notifications as named frame calls. The fixture empties that record
 * before each test, and a test that needs a count for one call clears it again just before that
 * call.
 */
#include <gtest/gtest.h>

#include "model/BaseControlState.h"
#include "support/FakeModelHost.h"

namespace
{
// A state built through the decoders' path (no clamp), so the test sets up exactly what it names.
CBaseControlState MakeState(int type, int action, bool continuous, int on, int off, int snapshot)
{
    // The type goes in first because SetControlType also touches the display format and option
    // flag C. The false arguments hold back the clamp, which would otherwise replace the snapshot.
    CBaseControlState state;
    state.SetControlType(static_cast<eMIDIControlType>(type), false);
    state.SetAction(static_cast<eButtonAction>(action));
    state.SetContinuous(continuous);
    state.SetOnValue(on, false);
    state.SetOffValue(off, false);
    // Stored as given, even outside the range set above: a 120 with the range 10..100 must still
    // be 120 when ClampValue runs.
    state.SetSnapshotValue(snapshot);
    return state;
}

// Gives the fields that GetDescription prints clearly different values, so a line built from the
// wrong field shows in the text: channel 3, LSB 74, MSB 5, high 100 and low 10.
CBaseControlState MakeDescribedState(int type)
{
    CBaseControlState state;
    state.SetName("Filter");
    state.SetControlType(static_cast<eMIDIControlType>(type), false);
    state.SetMIDIChannelOrMMCDeviceNum(3);
    state.SetMIDIControlLSBNum(74);
    state.SetMIDIControlMSBNum(5);
    state.SetOnValue(100, false);
    state.SetOffValue(10, false);
    state.SetMMCControlType(eMMCReset);
    CSysExControlData data;
    // The text expected for this record is "0F DV 10 ": three bytes for a length of 4, with DV in
    // the place of byte 1, which holds 0x7F while the position is 2.
    data.SetLength(4);
    data.SetPosition(2);
    data.SetDataByte(0, 0x0F);
    data.SetDataByte(1, 0x7F);
    data.SetDataByte(2, 0x10);
    state.SetSysExData(data);
    return state;
}
} // namespace

class BaseControlState : public ::testing::Test
{
protected:
    // The host is shared by the tests and outlives each state, so calls recorded by an earlier
    // test would otherwise be counted here.
    void SetUp() override { GetFakeHost().ClearFrameCalls(); }
    // Counts since the last ClearFrameCalls, not since the last setter. A test that clamps twice
    // sees 2 unless it clears the record in between.
    int ValueNotifications() const { return GetFakeHost().CountFrameCalls("NotifyValueObserver"); }
};

// These values matter beyond this test: Reset goes back to them, and the equality tests use a
// default state as their base.
TEST_F(BaseControlState, Defaults)
{
    const CBaseControlState state;
    EXPECT_EQ(state.GetType(), eMIDIDisabled);
    EXPECT_TRUE(state.IsMIDIPort1Enabled());
    EXPECT_FALSE(state.IsMIDIPort2Enabled());
    EXPECT_TRUE(state.IsMIDIPortUSBEnabled());
    EXPECT_FALSE(state.IsMIDIPortUSB2Enabled());
    EXPECT_FALSE(state.IsMIDIPortUSB3Enabled());
    EXPECT_TRUE(state.IsOptionFlagE());
    EXPECT_TRUE(state.IsOptionFlagG());
    EXPECT_FALSE(state.IsOptionFlagF());
    EXPECT_EQ(state.GetPotCatchup(), eCatchupDefault);
    EXPECT_EQ(state.GetMIDIChannelOrMMCDeviceNum(), 1);
    EXPECT_EQ(state.GetMMCControlType(), eMMCStop);
    EXPECT_EQ(state.GetOnValue(), 127);
    EXPECT_EQ(state.GetOffValue(), 0);
    EXPECT_EQ(state.GetMultiStep(), 1);
    EXPECT_EQ(state.GetAction(), eActionNormal);
    // An index of -1 is what a state reports that was never given a plugin parameter, and what
    // Reset brings back.
    EXPECT_EQ(state.GetPluginParam().index, -1);
    EXPECT_EQ(state.GetSysExData(), CSysExControlData());
    EXPECT_FALSE(state.IsContinuous());
}

// Reset returns the settings to their defaults but carries option flag F over. The state starts
// with changed fields of several kinds, so that a field Reset forgets stands out against a fresh
// state.
TEST_F(BaseControlState, ResetKeepsOptionFlagF)
{
    CBaseControlState state = MakeDescribedState(eMIDICC);
    state.SetOptionFlagF(true);
    state.SetContinuous(true);
    state.SetRawByte(4, 9);
    state.SetPluginParam({"Cutoff", "Cut", 2});
    state.Reset();
    // Flag F, the continuous flag and raw byte 4 take no part in operator==, so they are read one
    // by one; the comparison with a fresh state below would not notice them.
    EXPECT_TRUE(state.IsOptionFlagF());
    EXPECT_FALSE(state.IsContinuous());
    EXPECT_EQ(state.GetRawByte(4), 0);
    EXPECT_TRUE(state.GetName().empty());
    EXPECT_EQ(state.GetPluginParam().index, -1);
    CBaseControlState fresh;
    fresh.SetOptionFlagF(true);
    EXPECT_EQ(state, fresh);
    EXPECT_EQ(state.GetOnValue(), 127);
}

// The rows fix how ClampValue chooses the new snapshot. A normal button that is not continuous
// goes to its off value, whatever the snapshot was. Any other Note On goes to 0. The other clamped
// rows are pulled to the nearer end of the range, or stay if they are inside. Disabled and Drum
// Note states are left as they are and no observer is told.
TEST_F(BaseControlState, ClampRules)
{
    const struct
    {
        const char* name;
        int type, action;
        bool continuous;
        // On may be smaller than off. With on 20 and off 100 the allowed values are still 20..100,
        // so 150 comes down to 100 and 5 goes up to 20.
        int on, off, snapshot;
        int expected;
        // Kept apart from the expected value because a clamp that changes nothing still notifies:
        // a normal button already at its off value 10 stays at 10, yet one call is recorded.
        bool notified;
    } cases[] = {
        {"normal button takes its off value", eMIDICC, eActionNormal, false, 127, 10, 50, 10, true},
        {"normal button at its off value", eMIDICC, eActionNormal, false, 127, 10, 10, 10, true},
        {"normal button, Note On", eMIDINoteOn, eActionNormal, false, 127, 90, 5, 90, true},
        {"normal button, MMC", eMIDIMMC, eActionNormal, false, 127, 0, 30, 0, true},
        {"continuous inside the range", eMIDICC, eActionNormal, true, 127, 10, 50, 50, true},
        {"continuous above the range", eMIDICC, eActionNormal, true, 100, 10, 120, 100, true},
        {"continuous below the range", eMIDINRPN, eActionNormal, true, 100, 10, 5, 10, true},
        {"inverted range above", eMIDICC, eActionNormal, true, 20, 100, 150, 100, true},
        {"inverted range below", eMIDICC, eActionNormal, true, 20, 100, 5, 20, true},
        {"toggle button into its range", eMIDICC, eActionToggle, false, 100, 10, 120, 100, true},
        {"momentary Note On goes to 0", eMIDINoteOn, eActionMomentary, false, 127, 90, 64, 0, true},
        {"continuous Note On goes to 0", eMIDINoteOn, eActionNormal, true, 127, 90, 64, 0, true},
        {"Note Off keeps to its range", eMIDINoteOff, eActionToggle, false, 127, 0, 64, 64, true},
        {"step button into its range", eMIDIProgramChange, eActionStep, false, 50, 10, 60, 50, true},
        {"Disabled untouched", eMIDIDisabled, eActionNormal, false, 127, 10, 500, 500, false},
        {"Drum Note untouched", eMIDIDrumNote, eActionNormal, false, 127, 10, 50, 50, false},
        {"continuous Drum Note untouched", eMIDIDrumNote, eActionNormal, true, 20, 10, 50, 50, false},
    };
    for (const auto& c : cases)
    {
        CBaseControlState state = MakeState(c.type, c.action, c.continuous, c.on, c.off, c.snapshot);
        // Drops whatever building the state recorded, so the count below belongs to ClampValue
        // alone.
        GetFakeHost().ClearFrameCalls();
        // The result tells whether the snapshot changed: 120 in 10..100 becomes 100 and gives
        // true, while 50 in 10..127 stays and gives false.
        EXPECT_EQ(state.ClampValue(), c.expected != c.snapshot) << c.name;
        EXPECT_EQ(state.GetSnapshotValue(), c.expected) << c.name;
        EXPECT_EQ(ValueNotifications(), c.notified ? 1 : 0) << c.name;
    }
}

TEST_F(BaseControlState, ValueSettersSetTheRangeInvertedFlagAndClampOnRequest)
{
    // Toggle and continuous, so the clamp pulls the snapshot into the range instead of sending it
    // to the off value. The snapshot 150 starts above the range on purpose.
    CBaseControlState state = MakeState(eMIDICC, eActionToggle, true, 127, 0, 150);
    EXPECT_FALSE(state.IsRangeInverted());
    // Without the clamp the setters return false and leave 150 alone, but they still work out the
    // inverted flag: on 20 with off 100 turns it on.
    EXPECT_FALSE(state.SetOnValue(20, false));
    EXPECT_FALSE(state.SetOffValue(100, false));
    EXPECT_TRUE(state.IsRangeInverted());
    EXPECT_EQ(state.GetSnapshotValue(), 150);
    EXPECT_EQ(ValueNotifications(), 0);

    // The same on value is set again; just the clamp request is new. The range is 20..100, so 150
    // becomes 100 and the result is true.
    EXPECT_TRUE(state.SetOnValue(20, true));
    EXPECT_EQ(state.GetSnapshotValue(), 100);
    EXPECT_EQ(ValueNotifications(), 1);
    EXPECT_FALSE(state.SetOffValue(100, true)); // already inside
    EXPECT_TRUE(state.IsRangeInverted());

    state.SetOffValue(20, false);
    EXPECT_FALSE(state.IsRangeInverted()); // equal values are not inverted
    state.SetOffValue(0, false);
    EXPECT_FALSE(state.IsRangeInverted());
}

// SetControlType changes more than the type. MMC brings its own display format, and that format
// falls back to 0..127 for the other types, while 14-bit, relative and on-stroke formats stay.
// Flag C ends up false for NRPN and RPN and true for the other types tried here.
TEST_F(BaseControlState, TypeSideEffects)
{
    const struct
    {
        const char* name;
        int fromType, fromFormat, toType;
        int format;
        bool flagC;
    } cases[] = {
        {"MMC forces format 2", eMIDICC, eDisplay0To127, eMIDIMMC, eDisplayMMC, true},
        {"leaving MMC drops format 2", eMIDIMMC, eDisplayMMC, eMIDICC, eDisplay0To127, true},
        {"format 2 on a CC drops too", eMIDICC, eDisplayMMC, eMIDIPitchBend, eDisplay0To127, true},
        {"14-bit kept to NRPN", eMIDICC, eDisplay14Bit, eMIDINRPN, eDisplay14Bit, false},
        {"relative kept to RPN", eMIDICC, eDisplayRelative1, eMIDIRPN, eDisplayRelative1, false},
        {"NRPN to SysEx sets flag C", eMIDINRPN, eDisplay0To127, eMIDISysEx, eDisplay0To127, true},
        {"on stroke kept to Disabled", eMIDICC, eDisplayOnStrokeOff, eMIDIDisabled, eDisplayOnStrokeOff, true},
    };
    for (const auto& c : cases)
    {
        CBaseControlState state;
        state.SetControlType(static_cast<eMIDIControlType>(c.fromType), false);
        // Must come after the first type. Set earlier, the MMC format would already be dropped by
        // the change to CC, and the third row would no longer test the second change.
        state.SetDisplayFormat(static_cast<eDisplayFormat>(c.fromFormat));
        state.SetControlType(static_cast<eMIDIControlType>(c.toType), false);
        EXPECT_EQ(state.GetType(), c.toType) << c.name;
        EXPECT_EQ(state.GetDisplayFormat(), c.format) << c.name;
        EXPECT_EQ(state.IsOptionFlagC(), c.flagC) << c.name;
    }
}

TEST_F(BaseControlState, SetControlTypeClampsOnlyOnRequest)
{
    CBaseControlState state = MakeState(eMIDIDisabled, eActionNormal, false, 127, 10, 50);
    state.SetControlType(eMIDICC, false);
    EXPECT_EQ(state.GetSnapshotValue(), 50);
    EXPECT_EQ(ValueNotifications(), 0);
    // The type is CC already, so the clamp follows from the argument and not from a change of
    // type. The state is a normal button, hence its off value 10 instead of 50.
    state.SetControlType(eMIDICC, true);
    EXPECT_EQ(state.GetSnapshotValue(), 10);
    EXPECT_EQ(ValueNotifications(), 1);
}

TEST_F(BaseControlState, SetActionTellsTheActionObservers)
{
    CBaseControlState state;
    state.SetAction(eActionStep);
    EXPECT_EQ(state.GetAction(), eActionStep);
    // Comparing the whole list also rules out a value notification: setting the action does not
    // clamp the snapshot.
    EXPECT_EQ(GetFakeHost().GetFrameCalls(), std::vector<std::string>{"NotifyActionObservers"});
}

// Having no value range is not the same as being exempt from ClampValue. A Program Change step
// button reports none, yet ClampRules pulls it from 60 to 50; a Drum Note reports one but is not
// clamped.
TEST_F(BaseControlState, HasValueRange)
{
    // Runs over plain numbers instead of names, so a new type numbered within -1..14 is expected
    // to have a range until it is added to the fixed ones below.
    for (int type = -1; type <= 14; ++type)
    {
        CBaseControlState state;
        state.SetControlType(static_cast<eMIDIControlType>(type), false);
        const bool fixed = type == eMIDIMMC || type == eMIDINoteOn || type == eMIDINoteOff ||
                           type == eMIDIProgramChange;
        EXPECT_EQ(state.HasValueRange(), !fixed) << type;
    }
}

TEST_F(BaseControlState, DescriptionOfEveryMessageType)
{
    const char* const kRule = "-------------------------";
    // Octaves are counted from -2: note 74 is 6 * 12 + 2, a D in octave 6 - 2 = 4. Velocity,
    // program and drum note are read from the off value, so 10 appears as "Velocity: 10", "PG: 10"
    // and Bb in octave -2. An MMC state shows its command in place of its name and the channel
    // number as a device.
    const struct
    {
        int type;
        CControlDescription lines; // name, channel, type, first, second, high, low
    } cases[] = {
        {eMIDIDisabled, {"Filter", "", "Disabled", "", "", "", ""}},
        {eMIDICC, {"Filter", "Channel: 3", "CC", "CC#: 74", "", "", ""}},
        {eMIDINRPN, {"Filter", "Channel: 3", "NRPN", "LSB: 74", "MSB: 5", "", ""}},
        {eMIDIRPN, {"Filter", "Channel: 3", "RPN", "LSB: 74", "MSB: 5", "", ""}},
        {eMIDISysEx, {"Filter", "", "SysEx", "0F DV 10 ", "", "", ""}},
        {eMIDIMMC, {"MMC Reset", "", "MMC", "Device: 3", "Command: MMC Reset", "", ""}},
        {eMIDINoteOn, {"Filter", "Channel: 3", "Note On/Off", "Note: D4", "Velocity: 10", "", ""}},
        {eMIDINoteOff, {"Filter", "Channel: 3", "Note On/Off", "Note: D4", "Velocity: 10", "", ""}},
        {eMIDIBankSelect, {"Filter", "Channel: 3", "Bank Select", "", "", "High: 100", "Low: 10"}},
        {eMIDIProgramChange, {"Filter", "Channel: 3", "Program Change", "PG: 10", "", "", ""}},
        {eMIDIPitchBend, {"Filter", "Channel: 3", "Pitch Bend", "", "", "High: 100", "Low: 10"}},
        {eMIDIDrumNote, {"Filter", "Channel: 3", "Drum Note", "Note: Bb-2", "", "", ""}},
        {eMIDIAftertouch, {"Filter", "Channel: 3", "Aftertouch", "", "", "", ""}},
        {20, {"Filter", "Channel: 3", "Unknown!", "", "", "High: 100", "Low: 10"}},
    };
    for (const auto& c : cases)
    {
        const CControlDescription d = MakeDescribedState(c.type).GetDescription();
        EXPECT_EQ(d.nameLine, c.lines.nameLine) << c.type;
        EXPECT_EQ(d.channelLine, c.lines.channelLine) << c.type;
        EXPECT_EQ(d.typeLine, c.lines.typeLine) << c.type;
        EXPECT_EQ(d.firstDetailLine, c.lines.firstDetailLine) << c.type;
        EXPECT_EQ(d.secondDetailLine, c.lines.secondDetailLine) << c.type;
        EXPECT_EQ(d.highLine, c.lines.highLine) << c.type;
        EXPECT_EQ(d.lowLine, c.lines.lowLine) << c.type;

        // The tool tip puts the type right under the rule and the channel after it, unlike the
        // order of the record's fields. Empty lines are skipped, so a Disabled state ends with its
        // type.
        wxString expected = c.lines.nameLine + "\n" + kRule + "\n" + c.lines.typeLine;
        for (const wxString& line : {c.lines.channelLine, c.lines.firstDetailLine, c.lines.secondDetailLine,
                                     c.lines.highLine, c.lines.lowLine})
            if (!line.empty())
                expected += "\n" + line;
        EXPECT_EQ(d.GetToolTipText(), expected) << c.type;
    }
}

// A state without a name is shown as "Unnamed", so the first line of the tool tip is not left
// blank.
TEST_F(BaseControlState, ToolTipOfAnUnnamedCC)
{
    CBaseControlState state;
    state.SetControlType(eMIDICC, false);
    state.SetMIDIControlLSBNum(7);
    EXPECT_EQ(state.GetDescription().GetToolTipText(),
              "Unnamed\n-------------------------\nCC\nChannel: 1\nCC#: 7");
}

TEST_F(BaseControlState, SysExDescriptionReadsOnlyTheBytesTheRecordHolds)
{
    CBaseControlState state;
    state.SetControlType(eMIDISysEx, false);
    // Slot i holds i + 1, so the text shows which slots were read: 01 to 0C are the twelve that
    // exist, and anything after 0C would come from beyond the record.
    CSysExControlData data;
    for (int i = 0; i < data.GetDataSize(); ++i)
        data.SetDataByte(i, static_cast<unsigned char>(i + 1));
    data.SetLength(128); // as a decoder may read it
    state.SetSysExData(data);
    EXPECT_EQ(state.GetDescription().firstDetailLine, "01 02 03 04 05 06 07 08 09 0A 0B 0C ");
    EXPECT_EQ(state.GetSysExData().GetLength(), 128); // kept, so the template saves as loaded

    // With a length of 0 no byte is printed, although the slots still hold their values.
    data.SetLength(0);
    state.SetSysExData(data);
    EXPECT_EQ(state.GetDescription().firstDetailLine, "");
}

// An MMC state shows its command and ignores its name. For other types the long name is added in
// brackets when it is set and differs from the name, so "Cutoff" is not shown twice.
TEST_F(BaseControlState, DisplayName)
{
    CBaseControlState mmc;
    mmc.SetName("Stopper");
    mmc.SetControlType(eMIDIMMC, false);
    mmc.SetMMCControlType(eMMCReset);
    EXPECT_EQ(mmc.GetDisplayName(), "MMC Reset");

    CBaseControlState state;
    state.SetName("Cutoff");
    EXPECT_EQ(state.GetDisplayName(), "Cutoff");
    EXPECT_EQ(state.GetLongName(), "Cutoff");
    state.SetLongName("Cutoff");
    EXPECT_EQ(state.GetDisplayName(), "Cutoff");
    state.SetLongName("Cutoff Frequency");
    EXPECT_EQ(state.GetDisplayName(), "Cutoff (Cutoff Frequency)");
}

// Linking a parameter overwrites settings made before: the short name becomes the name, the full
// name the long name, the type turns to CC and the LSB goes back to 0.
TEST_F(BaseControlState, PluginParameterLinksNameAndType)
{
    CBaseControlState state;
    state.SetMIDIControlLSBNum(74);
    state.SetPluginParam({"Cutoff Frequency", "Cutoff", 3});
    EXPECT_EQ(state.GetName(), "Cutoff");
    EXPECT_EQ(state.GetLongName(), "Cutoff Frequency");
    EXPECT_EQ(state.GetType(), eMIDICC);
    EXPECT_EQ(state.GetMIDIControlLSBNum(), 0);
    EXPECT_EQ(state.GetPluginParam().index, 3);
    EXPECT_EQ(ValueNotifications(), 1); // the type was set with a clamp

    // The link works in the other direction too: renaming the state rewrites the parameter's short
    // name and leaves its full name alone.
    state.SetName("Cut");
    EXPECT_EQ(state.GetPluginParam().shortName, "Cut");
    EXPECT_EQ(state.GetPluginParam().name, "Cutoff Frequency");

    state.SetMIDIControlLSBNum(10);
    // An empty parameter undoes the link, clearing both names, the type and the LSB.
    state.SetPluginParam(CPluginData::Param());
    EXPECT_TRUE(state.GetName().empty());
    EXPECT_TRUE(state.GetLongName().empty());
    EXPECT_EQ(state.GetType(), eMIDIDisabled);
    EXPECT_EQ(state.GetMIDIControlLSBNum(), 0);
}

TEST_F(BaseControlState, CopyCarriesEverything)
{
    CBaseControlState original = MakeDescribedState(eMIDISysEx);
    original.SetPluginParam({"Drive", "Drive", 1});
    original.SetContinuous(true);
    original.SetRawByte(3, 0x22);
    // Set after the parameter, because SetPluginParam writes the long name itself and would
    // replace this one.
    original.SetLongName("Drive Amount");
    const CBaseControlState copy = original;
    EXPECT_EQ(copy, original);
    // Equality skips the continuous flag, this raw byte and the long name, so a copy that lost
    // them would still compare equal. They are therefore read from the copy directly.
    EXPECT_TRUE(copy.IsContinuous());
    EXPECT_EQ(copy.GetRawByte(3), 0x22);
    EXPECT_EQ(copy.GetLongName(), "Drive Amount");
    EXPECT_EQ(copy.GetPluginParam().index, 1);
}

// Splits the settings into those that make two states differ and those that operator== passes
// over. A change to operator== has to be matched by moving or adding a row here.
TEST_F(BaseControlState, EqualityComparesWhatTheUnitSends)
{
    using Change = void (*)(CBaseControlState&);
    const struct
    {
        const char* name;
        Change change;
    } compared[] = {
        {"name", [](CBaseControlState& s) { s.SetName("x"); }},
        {"type", [](CBaseControlState& s) { s.SetControlType(eMIDICC, false); }},
        {"flag A", [](CBaseControlState& s) { s.SetOptionFlagA(true); }},
        {"flag B", [](CBaseControlState& s) { s.SetOptionFlagB(true); }},
        {"MIDI Port 2", [](CBaseControlState& s) { s.EnableMIDIPort2(true); }},
        {"USB Port 3", [](CBaseControlState& s) { s.EnableMIDIPortUSB3(true); }},
        {"port group", [](CBaseControlState& s) { s.SetMIDIPortGroup(eGroupCommon); }},
        {"channel group", [](CBaseControlState& s) { s.SetMIDIChanGroup(eGroupKeyboard); }},
        {"flag C", [](CBaseControlState& s) { s.SetOptionFlagC(true); }},
        {"flag D", [](CBaseControlState& s) { s.SetOptionFlagD(true); }},
        {"flag E", [](CBaseControlState& s) { s.SetOptionFlagE(false); }},
        {"range inverted", [](CBaseControlState& s) { s.SetRangeInverted(true); }},
        {"catch-up", [](CBaseControlState& s) { s.SetPotCatchup(eCatchupOff); }},
        {"LSB", [](CBaseControlState& s) { s.SetMIDIControlLSBNum(1); }},
        {"MSB", [](CBaseControlState& s) { s.SetMIDIControlMSBNum(1); }},
        {"channel", [](CBaseControlState& s) { s.SetMIDIChannelOrMMCDeviceNum(2); }},
        {"MMC command", [](CBaseControlState& s) { s.SetMMCControlType(eMMCPlay); }},
        {"display format", [](CBaseControlState& s) { s.SetDisplayFormat(eDisplayAPot); }},
        {"flag G", [](CBaseControlState& s) { s.SetOptionFlagG(false); }},
        {"off value", [](CBaseControlState& s) { s.SetOffValue(1, false); s.SetRangeInverted(false); }},
        {"on value", [](CBaseControlState& s) { s.SetOnValue(126, false); }},
        {"action", [](CBaseControlState& s) { s.SetAction(eActionToggle); }},
        {"step", [](CBaseControlState& s) { s.SetMultiStep(2); }},
        {"byte H", [](CBaseControlState& s) { s.SetOptionByteH(1); }},
        {"SysEx data", [](CBaseControlState& s) { CSysExControlData d; d.SetFlag(1); s.SetSysExData(d); }},
        {"parameter", [](CBaseControlState& s) { s.SetPluginParam({"", "", 5}); }},
        {"raw byte 1", [](CBaseControlState& s) { s.SetRawByte(0, 1); }},
    };
    // States that differ in these settings still count as equal, so code that cares about them has
    // to read them itself. The raw bytes are named from 1 but indexed from 0: bytes 2-5 are
    // indexes 1 to 4.
    const struct
    {
        const char* name;
        Change change;
    } ignored[] = {
        {"long name", [](CBaseControlState& s) { s.SetLongName("Long"); }},
        {"snapshot", [](CBaseControlState& s) { s.SetSnapshotValue(64); }},
        {"flag F", [](CBaseControlState& s) { s.SetOptionFlagF(true); }},
        {"raw bytes 2-5", [](CBaseControlState& s) { for (int i = 1; i < 5; ++i) s.SetRawByte(i, 7); }},
        {"continuous", [](CBaseControlState& s) { s.SetContinuous(true); }},
        {"drum timing", [](CBaseControlState& s) { s.SetDrumAutoOffTime(3); s.SetDrumOffSync(1); }},
    };
    const CBaseControlState base;
    for (const auto& c : compared)
    {
        // Each row starts from a new default state, so a change made by one row cannot hide that
        // the next one has no effect.
        CBaseControlState state;
        c.change(state);
        EXPECT_NE(state, base) << c.name;
    }
    for (const auto& c : ignored)
    {
        CBaseControlState state;
        c.change(state);
        EXPECT_EQ(state, base) << c.name;
    }
}

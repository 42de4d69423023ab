/*
 * Checks how a control on the panel binds a state, fits it to its own kind and asks the host to
 * select it or show its settings. The fake host is shared by the tests and logs its calls as text,
 * so the tests compare both which calls were made and their order. The settings index set on the
 * host decides whether Edit() refreshes or rebuilds. The last test calls the panel choice
 * directly, over control kinds and message types.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/BaseControlState.h"
#include "model/PanelBuilder.h"
#include "model/PlacedControl.h"
#include "support/FakeModelHost.h"

namespace
{
// Indexes of this edition: 0 a pot, 24 a button, 70 a drum pad (button), 78 a continuous drum
// control, 86 an imported state (neither kind).
const int kPot = 0;
const int kButton = 24;
const int kImported = 86;

// The off value is a parameter because it is what a button's snapshot falls back to in the tests
// below.
CBaseControlState MakeCC(int off, int snapshot)
{
    CBaseControlState state;
    state.SetControlType(eMIDICC, false);
    state.SetOffValue(off, false);
    state.SetSnapshotValue(snapshot);
    return state;
}
} // namespace

class PlacedControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The host outlives a single test, so calls logged earlier would otherwise show up in the
        // next comparison.
        GetFakeHost().ClearFrameCalls();
        // -1 means that no control's settings are shown.
        GetFakeHost().SetShownSettingsIndex(-1);
    }
    void TearDown() override { GetFakeHost().SetShownSettingsIndex(-1); }
    const std::vector<std::string>& Calls() const { return GetFakeHost().GetFrameCalls(); }
};

TEST_F(PlacedControl, SetStateTakesTheKindFromTheProfileAndClamps)
{
    // States are declared before the controls that bind them, since a control keeps the pointer
    // and not a copy.
    CBaseControlState potState = MakeCC(10, 50);
    CPlacedControl pot(kPot);
    pot.SetState(&potState);
    EXPECT_EQ(pot.GetState(), &potState);
    EXPECT_TRUE(potState.IsContinuous());
    EXPECT_EQ(potState.GetSnapshotValue(), 50);

    CBaseControlState buttonState = MakeCC(10, 50);
    // Set to the wrong kind on purpose: binding has to overrule it from the control's index.
    buttonState.SetContinuous(true);
    CPlacedControl button(kButton);
    button.SetState(&buttonState);
    EXPECT_FALSE(buttonState.IsContinuous());
    // A pot keeps 50, but on the button this value is replaced by the off value, 10.
    EXPECT_EQ(buttonState.GetSnapshotValue(), 10);
    // One notification for each of the two bindings so far.
    EXPECT_EQ(GetFakeHost().CountFrameCalls("NotifyValueObserver"), 2);

    button.SetState(nullptr);
    EXPECT_EQ(button.GetState(), nullptr);
}

TEST_F(PlacedControl, PasteStateCopiesIntoTheBoundStateAndRecomputesItsKind)
{
    CBaseControlState source = MakeCC(10, 50);
    source.SetName("Sweep");
    source.SetContinuous(true);
    CBaseControlState target;
    CPlacedControl button(kButton);
    button.SetState(&target);
    button.PasteState(&source);
    // Pasting keeps the bound pointer and changes the contents behind it, so others holding that
    // state see the new values.
    EXPECT_EQ(button.GetState(), &target);
    EXPECT_EQ(target.GetName(), "Sweep");
    EXPECT_FALSE(target.IsContinuous());
    EXPECT_EQ(target.GetSnapshotValue(), 10);
    // The kind and the snapshot are adjusted on the copy; the source still holds its own 50.
    EXPECT_TRUE(source.IsContinuous());
    EXPECT_EQ(source.GetSnapshotValue(), 50);

    CPlacedControl unbound(kButton);
    unbound.PasteState(&source); // nothing to paste into
    // A null source is ignored and leaves the earlier paste in place.
    button.PasteState(nullptr);
    EXPECT_EQ(target.GetName(), "Sweep");
}

TEST_F(PlacedControl, CloneBindsTheSameState)
{
    CBaseControlState state = MakeCC(10, 50);
    const CPlacedControl pot(kPot, &state);
    // The caller owns the clone, but the state is shared: a change made through either control
    // reaches both.
    const std::unique_ptr<CPlacedControl> clone(pot.Clone());
    EXPECT_EQ(clone->GetIndex(), kPot);
    EXPECT_EQ(clone->GetState(), &state);
    EXPECT_TRUE(state.IsContinuous());
}

TEST_F(PlacedControl, SelectAsksThePanel)
{
    // No state is bound, so selecting works from the index alone. The logged 1 or 0 is the flag
    // passed in.
    CPlacedControl control(12);
    control.Select(true);
    control.Select(false);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SelectControl 12 1", "SelectControl 12 0"}));
}

TEST_F(PlacedControl, DeferredEditEmptiesTheWindowAndLeavesThePendingEdit)
{
    CBaseControlState state = MakeCC(0, 0);
    CPlacedControl button(kButton, &state);
    // The button's own settings are shown, which would lead to a refresh if the edit were not
    // deferred. The deferred path has to win, and it clears the window before it leaves the
    // pending index.
    GetFakeHost().SetShownSettingsIndex(kButton);
    button.Edit(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ClearControlSettings", "SetPendingEdit 24", "SelectControl 24 1"}));
}

TEST_F(PlacedControl, EditOfTheShownControlRefreshesInPlace)
{
    CBaseControlState state = MakeCC(0, 0);
    CPlacedControl button(kButton, &state);
    GetFakeHost().SetShownSettingsIndex(kButton);
    button.Edit(false);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"RefreshControlSettings 24", "SelectControl 24 1"}));
}

TEST_F(PlacedControl, EditOfAnotherControlRebuildsWithItsPanels)
{
    CBaseControlState state = MakeCC(0, 0);
    CPlacedControl pot(kPot, &state);
    // Another control's settings are shown, so a refresh in place is not enough and the panels are
    // chosen anew from the pot's kind and CC type.
    GetFakeHost().SetShownSettingsIndex(kButton);
    pot.Edit(false);
    const std::string rebuild = "RebuildControlSettings 0 " + std::to_string(eCCPanels);
    EXPECT_EQ(Calls(), (std::vector<std::string>{rebuild, "SelectControl 0 1"}));

    GetFakeHost().ClearFrameCalls();
    CPlacedControl unbound(kButton);
    GetFakeHost().SetShownSettingsIndex(-1);
    unbound.Edit(false);
    // Without a state there is no type to choose by, so the result is eNoPanels, unlike a bound
    // button of type eMIDIDisabled, which gets eButtonDisabledPanels.
    EXPECT_EQ(Calls().front(), "RebuildControlSettings 24 " + std::to_string(eNoPanels));
}

// Kind decides, not the place on the panel: 70 and 78 both belong to the drums, yet 70 follows the
// button column and 78 the pot.
TEST(PanelBuilderChoice, ByKindAndType)
{
    // Rows: type; columns: a button (24), a drum pad (70, button), a pot (0), a continuous drum
    // control (78), an imported state (86).
    const struct
    {
        // A plain int, so that the last two rows can pass 13 and -1, which have to give no panels.
        int type;
        ePanelBuilder button, drumPad, pot, continuousDrum, imported;
    } cases[] = {
        {eMIDIDisabled, eButtonDisabledPanels, eButtonDisabledPanels, eDisabledPanels, eDisabledPanels, eNoPanels},
        {eMIDICC, eButtonCCPanels, eButtonCCPanels, eCCPanels, eCCPanels, eNoPanels},
        {eMIDINRPN, eButtonNRPNPanels, eButtonNRPNPanels, eNRPNPanels, eNRPNPanels, eNoPanels},
        {eMIDIRPN, eButtonNRPNPanels, eButtonNRPNPanels, eNRPNPanels, eNRPNPanels, eNoPanels},
        {eMIDISysEx, eButtonSysExPanels, eButtonSysExPanels, eSysExPanels, eSysExPanels, eNoPanels},
        {eMIDIMMC, eButtonMMCPanels, eButtonMMCPanels, eNoPanels, eNoPanels, eNoPanels},
        {eMIDINoteOn, eButtonNotePanels, eButtonNotePanels, eNoPanels, eNoPanels, eNoPanels},
        {eMIDINoteOff, eButtonNotePanels, eButtonNotePanels, eNoPanels, eNoPanels, eNoPanels},
        {eMIDIBankSelect, eNoPanels, eNoPanels, eNoPanels, eNoPanels, eNoPanels},
        {eMIDIProgramChange, eButtonProgramChangePanels, eButtonProgramChangePanels, eNoPanels, eNoPanels, eNoPanels},
        {eMIDIPitchBend, eNoPanels, eNoPanels, ePitchBendPanels, ePitchBendPanels, eNoPanels},
        {eMIDIDrumNote, eButtonDrumNotePanels, eButtonDrumNotePanels, eNoPanels, eNoPanels, eNoPanels},
        {eMIDIAftertouch, eNoPanels, eNoPanels, eAftertouchPanels, eAftertouchPanels, eNoPanels},
        {13, eNoPanels, eNoPanels, eNoPanels, eNoPanels, eNoPanels},
        {-1, eNoPanels, eNoPanels, eNoPanels, eNoPanels, eNoPanels},
    };
    // Each row prints its type on failure, since one loop covers all of them.
    for (const auto& c : cases)
    {
        EXPECT_EQ(ChoosePanelBuilder(kButton, c.type), c.button) << c.type;
        EXPECT_EQ(ChoosePanelBuilder(70, c.type), c.drumPad) << c.type;
        EXPECT_EQ(ChoosePanelBuilder(kPot, c.type), c.pot) << c.type;
        EXPECT_EQ(ChoosePanelBuilder(78, c.type), c.continuousDrum) << c.type;
        EXPECT_EQ(ChoosePanelBuilder(kImported, c.type), c.imported) << c.type;
    }
}

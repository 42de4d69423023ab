// The value panels (pot, NRPN, snapshot value, MIDI channel, CC): built from the bundle's layouts
// for a placed control of a Trivex QX template, showing its state, turning edits into commands of
// the template's history and showing undo through refreshes of the window and the frame's observers.
#include <gtest/gtest.h>

#include <memory>

#include <wx/log.h>

#include "dialogs/CCDialog.h"
#include "dialogs/MIDIChannelDialog.h"
#include "dialogs/NRPNDialog.h"
#include "dialogs/PotDialog.h"
#include "dialogs/SnapValueDialog.h"
#include "model/ControlSettingCommands.h"
#include "model/ControlValueCommands.h"
#include "model/TemplateGroupData.h"
#include "PanelTestSupport.h"

namespace
{
// One index for each kind of control the panels treat differently. The numbers select the control
// in the template, so the device profile decides what a panel offers for them.
const int kPot = 3;
const int kEncoder = 9;
const int kSlider = 17;
const int kWheel = 64;
const int kAuxController = 67;
const int kButton = 30;

// These are the window names from the layouts. The format tests loop over them to check the radios
// as one group.
const char* const kFormatRadios[] = {"Display_0_To_127", "Display_Minus_64_To_63", "REL_1", "REL_2", "A_POT"};

using PotPanelTest = PanelTest;

TEST_F(PotPanelTest, OffersWhatTheDeviceProfileGivesEachKindOfControl)
{
    struct Case
    {
        const char* kind;
        int index;
        // What the panel should offer: a pickup strategy, 14-bit values, and the two absolute
        // display formats. The relative formats and the high and low value are expected for all
        // the kinds listed, so they need no flag.
        bool strategy, fourteenBit, absoluteFormats;
    };
    const Case cases[] = {
        {"pot", kPot, true, false, true},
        {"slider", kSlider, true, false, true},
        {"encoder", kEncoder, false, true, true},
        {"wheel", kWheel, false, false, false},
        {"aux controller", kAuxController, false, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        CPotDialog* panel = Open<CPotDialog>(c.index);
        EXPECT_EQ(IsOffered(panel, "Pot_Strategy"), c.strategy);
        EXPECT_EQ(IsOffered(panel, "ID_CATCHUPTEXT"), c.strategy);
        EXPECT_TRUE(IsRemoved(panel, "Do_Pot_Pickup")) << "this unit chooses a strategy instead";
        EXPECT_EQ(IsOffered(panel, "Send_14_Bit_Values"), c.fourteenBit);
        EXPECT_EQ(IsOffered(panel, "Display_0_To_127"), c.absoluteFormats);
        EXPECT_EQ(IsOffered(panel, "Display_Minus_64_To_63"), c.absoluteFormats);
        EXPECT_EQ(IsOffered(panel, "ID_DISPFMTTEXT"), c.absoluteFormats);
        for (const char* relative : {"REL_1", "REL_2", "A_POT"})
            EXPECT_TRUE(IsOffered(panel, relative)) << relative;
        EXPECT_TRUE(IsOffered(panel, "High_Value"));
        EXPECT_TRUE(IsOffered(panel, "Low_Value"));
        // The observers are cleared before the panels are destroyed, so the frame does not hold on
        // to a panel that is gone when the next one opens.
        m_frame->ClearObservers();
        m_window->DestroyChildren();
    }
}

TEST_F(PotPanelTest, ShowsTheStateAndReloadsWhenTheWindowIsRefreshed)
{
    // The state is set directly, without commands, before the panel opens, so the values checked
    // first come from the panel's initial load.
    CBaseControlState& state = State(kPot);
    state.SetOnValue(100, false);
    state.SetOffValue(5, false);
    state.SetPotCatchup(eCatchupDefault);
    state.SetDisplayFormat(eDisplayMinus64To63);
    CPotDialog* panel = Open<CPotDialog>(kPot);

    EXPECT_EQ(Text(panel, "High_Value"), "100");
    EXPECT_EQ(Text(panel, "Low_Value"), "5");
    // Entry 2 stands for eCatchupDefault, while entry 0 is eCatchupOff, as the pickup test below
    // shows.
    EXPECT_EQ(Get<wxChoice>(panel, "Pot_Strategy")->GetSelection(), 2);
    // The comparison holds for one name in the list, so this checks both that the right radio is
    // on and that the other four are off.
    for (const char* radio : kFormatRadios)
        EXPECT_EQ(IsOn(panel, radio), std::string(radio) == "Display_Minus_64_To_63") << radio;

    // A state changed behind the panel's back shows when the window is refreshed.
    state.SetDisplayFormat(eDisplayAPot);
    state.SetOnValue(90, false);
    Reload();
    EXPECT_TRUE(IsOn(panel, "A_POT"));
    EXPECT_EQ(Text(panel, "High_Value"), "90");

    // A format no radio stands for shows none of them.
    state.SetDisplayFormat(eDisplayOnStrokeOff);
    Reload();
    for (const char* radio : kFormatRadios)
        EXPECT_FALSE(IsOn(panel, radio)) << radio;
}

TEST_F(PotPanelTest, ValueFieldsCommitOnValueAndOffValueCommandsThatUndo)
{
    CPotDialog* panel = Open<CPotDialog>(kPot);
    const int high = State(kPot).GetOnValue();
    const int low = State(kPot).GetOffValue();

    Enter(Get<NumberTextCtrl>(panel, "High_Value"), "77");
    Enter(Get<NumberTextCtrl>(panel, "Low_Value"), "12");
    Enter(Get<NumberTextCtrl>(panel, "Low_Value"), "128"); // out of range: no command
    // The refused 128 leaves the count at two and the field goes back to 12, the value of the last
    // accepted edit.
    ASSERT_EQ(Edits(), 2u);
    EXPECT_EQ(State(kPot).GetOnValue(), 77);
    EXPECT_EQ(State(kPot).GetOffValue(), 12);
    EXPECT_EQ(Text(panel, "Low_Value"), "12");

    // The undos run backwards: the first restores the low value, the second the high value. The
    // fields are compared after the reload, which brings the restored state into the panel.
    m_template->Undo();
    m_template->Undo();
    EXPECT_EQ(State(kPot).GetOnValue(), high);
    EXPECT_EQ(State(kPot).GetOffValue(), low);
    Reload();
    EXPECT_EQ(Text(panel, "High_Value"), wxString::Format("%d", high));
    EXPECT_EQ(Text(panel, "Low_Value"), wxString::Format("%d", low));
}

TEST_F(PotPanelTest, FourteenBitWidensTheRangeAndLocksTheFormatsUntilUncheckedToZero)
{
    // Starting from a relative format makes the later uncheck meaningful: the expected result is 0
    // to 127, which differs from what was set before.
    State(kEncoder).SetDisplayFormat(eDisplayRelative1);
    CPotDialog* panel = Open<CPotDialog>(kEncoder);
    wxCheckBox* fourteenBit = Get<wxCheckBox>(panel, "Send_14_Bit_Values");
    EXPECT_FALSE(fourteenBit->GetValue());

    Click(fourteenBit);
    EXPECT_EQ(State(kEncoder).GetDisplayFormat(), eDisplay14Bit);
    EXPECT_EQ(Edits(), 1u);
    for (const char* radio : kFormatRadios)
        EXPECT_FALSE(Get<wxRadioButton>(panel, radio)->IsEnabled()) << radio;
    EXPECT_TRUE(IsOn(panel, "REL_1")) << "the radios keep their state";
    // 16383 is the largest 14-bit value, 2 to the power of 14 minus 1. It is accepted as the
    // second edit, and 16384 is refused just above it.
    Enter(Get<NumberTextCtrl>(panel, "High_Value"), "16383");
    EXPECT_EQ(State(kEncoder).GetOnValue(), 16383);
    Enter(Get<NumberTextCtrl>(panel, "Low_Value"), "16384");
    EXPECT_EQ(Edits(), 2u);

    // Unchecking is the third edit. With the range back at 127, the 200 entered below adds none,
    // so the count stays at three and the next undo takes back the uncheck itself.
    Click(fourteenBit);
    EXPECT_EQ(State(kEncoder).GetDisplayFormat(), eDisplay0To127) << "not the format used before";
    EXPECT_TRUE(IsOn(panel, "Display_0_To_127"));
    for (const char* radio : kFormatRadios)
        EXPECT_TRUE(Get<wxRadioButton>(panel, radio)->IsEnabled()) << radio;
    Enter(Get<NumberTextCtrl>(panel, "Low_Value"), "200");
    EXPECT_EQ(Edits(), 3u) << "back to 0 to 127";

    m_template->Undo(); // 14-bit again
    Reload();
    EXPECT_TRUE(fourteenBit->GetValue());
    EXPECT_FALSE(Get<wxRadioButton>(panel, "A_POT")->IsEnabled());
}

TEST_F(PotPanelTest, FormatRadiosMakeACommandOnlyForAnotherFormat)
{
    State(kPot).SetDisplayFormat(eDisplay0To127);
    CPotDialog* panel = Open<CPotDialog>(kPot);

    Click(Get<wxRadioButton>(panel, "Display_0_To_127"));
    EXPECT_EQ(Edits(), 0u);

    struct Case
    {
        const char* radio;
        eDisplayFormat format;
    };
    // Each entry differs from the format before it, beginning with the second radio because 0 to
    // 127 is already set. The list ends on 0 to 127, so all five radios are covered and each click
    // must add one edit.
    const Case cases[] = {{"Display_Minus_64_To_63", eDisplayMinus64To63},
                          {"REL_1", eDisplayRelative1},
                          {"REL_2", eDisplayRelative2},
                          {"A_POT", eDisplayAPot},
                          {"Display_0_To_127", eDisplay0To127}};
    std::size_t edits = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.radio);
        Click(Get<wxRadioButton>(panel, c.radio));
        EXPECT_EQ(Edits(), ++edits);
        EXPECT_EQ(State(kPot).GetDisplayFormat(), c.format);
    }

    // This takes back the last step, from A_POT to 0 to 127, so the A_POT radio is on again.
    m_template->Undo();
    Reload();
    EXPECT_TRUE(IsOn(panel, "A_POT"));
}

TEST_F(PotPanelTest, PickupStrategyAndCheckBoxSetTheCatchup)
{
    State(kPot).SetPotCatchup(eCatchupDefault);
    CPotDialog* panel = Open<CPotDialog>(kPot);
    wxChoice* strategy = Get<wxChoice>(panel, "Pot_Strategy");

    Choose(strategy, 2);
    EXPECT_EQ(Edits(), 0u) << "the strategy already set";
    Choose(strategy, 0);
    EXPECT_EQ(State(kPot).GetPotCatchup(), eCatchupOff);
    EXPECT_EQ(Edits(), 1u);

    // The check box is not offered by this unit, but it always makes a command when clicked.
    wxCheckBox* pickup = Get<wxCheckBox>(panel, "Do_Pot_Pickup");
    EXPECT_FALSE(pickup->GetValue());
    // Three clicks follow the one strategy edit, which brings the count from 1 to 4. Each click
    // flips the box, so the last one leaves it checked.
    Click(pickup);
    EXPECT_EQ(State(kPot).GetPotCatchup(), eCatchupOn);
    Click(pickup);
    Click(pickup);
    EXPECT_EQ(Edits(), 4u);

    // Three undos take back the three clicks and leave the strategy edit standing. Both controls
    // show the same catch-up setting: entry 0 in the choice and an unchecked box.
    m_template->Undo();
    m_template->Undo();
    m_template->Undo();
    Reload();
    EXPECT_EQ(strategy->GetSelection(), 0);
    EXPECT_FALSE(pickup->GetValue());
}

using NRPNAndCCPanelTest = PanelTest;

TEST_F(NRPNAndCCPanelTest, NumberFieldsShowAndSetTheParameterBytes)
{
    // The two bytes start with different values, so a panel that swapped them would fail at once.
    State(kPot).SetMIDIControlMSBNum(3);
    State(kPot).SetMIDIControlLSBNum(99);
    CNRPNDialog* nrpn = Open<CNRPNDialog>(kPot);
    EXPECT_EQ(Text(nrpn, "Most_Significant_Byte"), "3");
    EXPECT_EQ(Text(nrpn, "Least_Significant_Byte"), "99");

    Enter(Get<NumberTextCtrl>(nrpn, "Most_Significant_Byte"), "127");
    Enter(Get<NumberTextCtrl>(nrpn, "Least_Significant_Byte"), "0");
    // 128 does not fit in a 7-bit MIDI data byte and makes no command. The undo below therefore
    // reverts the 0 and brings back 99.
    Enter(Get<NumberTextCtrl>(nrpn, "Least_Significant_Byte"), "128");
    EXPECT_EQ(Edits(), 2u);
    EXPECT_EQ(State(kPot).GetMIDIControlMSBNum(), 127);
    EXPECT_EQ(State(kPot).GetMIDIControlLSBNum(), 0);

    m_template->Undo();
    Reload();
    EXPECT_EQ(Text(nrpn, "Least_Significant_Byte"), "99");
}

TEST_F(NRPNAndCCPanelTest, TheCCNumberIsTheLSBNumber)
{
    State(kSlider).SetMIDIControlLSBNum(7);
    CCCDialog* cc = Open<CCCDialog>(kSlider);
    EXPECT_EQ(Text(cc, "CC_Number"), "7");

    // Entering the number already set makes no command, so the history gains no step that would
    // undo to the same value.
    Enter(Get<NumberTextCtrl>(cc, "CC_Number"), "7");
    EXPECT_EQ(Edits(), 0u);
    Enter(Get<NumberTextCtrl>(cc, "CC_Number"), "74");
    EXPECT_EQ(State(kSlider).GetMIDIControlLSBNum(), 74);
    m_template->Undo();
    EXPECT_EQ(State(kSlider).GetMIDIControlLSBNum(), 7);
    Reload();
    EXPECT_EQ(Text(cc, "CC_Number"), "7");
}

using SnapValuePanelTest = PanelTest;

TEST_F(SnapValuePanelTest, TheValueStaysWithinTheRangeInEitherOrder)
{
    CBaseControlState& state = State(kPot);
    // The off value is above the on value on purpose. The allowed range is 20 to 100 whichever of
    // the two is larger, so the bounds must be ordered before they are compared.
    state.SetOffValue(100, false);
    state.SetOnValue(20, false);
    state.SetSnapshotValue(60);
    CSnapValueDialog* panel = Open<CSnapValueDialog>(kPot);
    EXPECT_EQ(Get<wxStaticText>(panel, "ID_SNAPLABEL")->GetLabel(), "Default value:");
    EXPECT_EQ(Text(panel, "Snapshot_Value"), "60");
    EXPECT_TRUE(Get<NumberTextCtrl>(panel, "Snapshot_Value")->IsEnabled());

    NumberTextCtrl* field = Get<NumberTextCtrl>(panel, "Snapshot_Value");
    // 19 and 101 lie one step outside the range, and 0 and 127 are valid MIDI values that are
    // still refused here. Both ends, 100 and 20, are accepted afterwards.
    for (const char* outside : {"19", "101", "0", "127"})
        Enter(field, outside);
    EXPECT_EQ(Edits(), 0u);
    Enter(field, "100");
    Enter(field, "20");
    EXPECT_EQ(Edits(), 2u);
    EXPECT_EQ(state.GetSnapshotValue(), 20);
}

TEST_F(SnapValuePanelTest, AClampReloadsTheFieldThroughTheValueObserver)
{
    CBaseControlState& state = State(kPot);
    state.SetControlType(eMIDICC, false);
    state.SetOffValue(0, false);
    state.SetOnValue(127, false);
    state.SetSnapshotValue(100);
    CSnapValueDialog* panel = Open<CSnapValueDialog>(kPot);
    // Opening the snapshot panel registers it as the frame's value observer. That is how an edit
    // made in the pot panel reaches it later without a call to Reload.
    EXPECT_EQ(m_frame->GetValueObserver(), panel);

    // Lowering the high value in the pot panel clamps the snapshot value: no paint needed.
    CPotDialog* pot = Open<CPotDialog>(kPot);
    Enter(Get<NumberTextCtrl>(pot, "High_Value"), "50");
    EXPECT_EQ(state.GetSnapshotValue(), 50);
    EXPECT_EQ(Text(panel, "Snapshot_Value"), "50");
    // 50 is now the upper end of the range, so 51 is refused. The count of one also shows that the
    // clamp from 100 to 50 added no command of its own.
    Enter(Get<NumberTextCtrl>(panel, "Snapshot_Value"), "51");
    EXPECT_EQ(Edits(), 1u) << "the range went with the clamp";

    // A single undo brings the snapshot value back to 100 along with the high value, and the field
    // follows through the observer, again without a reload.
    m_template->Undo();
    EXPECT_EQ(Text(panel, "Snapshot_Value"), "100");
}

TEST_F(SnapValuePanelTest, ANormalButtonsValueIsEnabledOnlyOnceItsActionIsAnother)
{
    State(kButton).SetAction(eActionNormal);
    CSnapValueDialog* panel = Open<CSnapValueDialog>(kButton);
    NumberTextCtrl* field = Get<NumberTextCtrl>(panel, "Snapshot_Value");
    EXPECT_FALSE(field->IsEnabled());

    // The command is submitted straight to the template, not through a panel, so the field can
    // change only because it is notified. The placed control stays alive until the end of the
    // test, past both the submit and the undo.
    CPlacedControl button(kButton, &State(kButton));
    m_template->SubmitCommand(std::make_unique<CSetActionCommand>(&button, eActionMomentary));
    EXPECT_TRUE(field->IsEnabled()) << "the action observers are told at once";
    m_template->Undo();
    EXPECT_FALSE(field->IsEnabled());
}

using MIDIChannelPanelTest = PanelTest;

TEST_F(MIDIChannelPanelTest, OffersTheChannelGroupsOfAUnitWithoutKeys)
{
    CMIDIChannelDialog* panel = Open<CMIDIChannelDialog>(kPot);
    wxChoice* group = Get<wxChoice>(panel, "Midi_Chanel_Group");
    ASSERT_EQ(group->GetCount(), 3u);
    const char* const items[] = {"As below:", "Common", "Program"};
    for (unsigned i = 0; i < 3; ++i)
    {
        EXPECT_EQ(group->GetString(i), items[i]);
        // The client data carries the group number that belongs to the entry. For this unit it
        // equals the position in the list.
        EXPECT_EQ(wxPtrToUInt(group->GetClientData(i)), i);
    }
    EXPECT_TRUE(IsOffered(panel, "ID_MIDICHANGROUPTEXT"));
}

TEST_F(MIDIChannelPanelTest, AStoredChannelOutsideOneToSixteenShowsClampedAndIsNotCommitted)
{
    // These values lie below the range, just above it and far above it. 0 shows as 1, while 17 and
    // 200 show as 16.
    for (int stored : {0, 17, 200})
    {
        SCOPED_TRACE(stored);
        State(kPot).SetMIDIChannelOrMMCDeviceNum(stored);
        CMIDIChannelDialog* panel = Open<CMIDIChannelDialog>(kPot);
        NumberTextCtrl* field = Get<NumberTextCtrl>(panel, "Midi_Channel");
        EXPECT_EQ(field->GetValue(), stored == 0 ? "1" : "16");
        // Entering the clamped text again is no edit. If it made a command, merely leaving the
        // field would overwrite the stored channel, for example 200 with 16.
        Enter(field, field->GetValue());
        EXPECT_EQ(Edits(), 0u);
        EXPECT_EQ(State(kPot).GetMIDIChannelOrMMCDeviceNum(), stored);
        m_window->DestroyChildren();
    }
}

TEST_F(MIDIChannelPanelTest, TheChannelFieldCommitsTheChannel)
{
    State(kPot).SetMIDIChannelOrMMCDeviceNum(2);
    CMIDIChannelDialog* panel = Open<CMIDIChannelDialog>(kPot);
    NumberTextCtrl* field = Get<NumberTextCtrl>(panel, "Midi_Channel");
    // 17 and 0 are the neighbours of the valid range from 1 to 16. Neither makes a command, so the
    // single undo below goes from 16 back to 2.
    Enter(field, "17");
    Enter(field, "0");
    EXPECT_EQ(Edits(), 0u);
    Enter(field, "16");
    EXPECT_EQ(State(kPot).GetMIDIChannelOrMMCDeviceNum(), 16);
    m_template->Undo();
    Reload();
    EXPECT_EQ(field->GetValue(), "2");
}

TEST_F(MIDIChannelPanelTest, AGroupShowsItsChannelAndLocksTheField)
{
    CTemplateGroupData& groups = *m_template->GetGroupData();
    // The three channels differ, so the number in the field tells where it came from: 9 is the
    // common channel, 4 the keyboard group's and 2 the control's own. The keyboard group must not
    // use the common channel, or the last entry would show 9 as well.
    groups.SetCommonChannel(9);
    groups.SetKeyboardGroupChannel(4);
    groups.SetKeyboardUsesCommonChannel(false);
    State(kPot).SetMIDIChannelOrMMCDeviceNum(2);
    State(kPot).SetMIDIChanGroup(eGroupOwn);
    CMIDIChannelDialog* panel = Open<CMIDIChannelDialog>(kPot);
    wxChoice* group = Get<wxChoice>(panel, "Midi_Chanel_Group");
    NumberTextCtrl* field = Get<NumberTextCtrl>(panel, "Midi_Channel");
    EXPECT_EQ(group->GetSelection(), 0);
    EXPECT_TRUE(field->IsEnabled());

    Choose(group, 0);
    EXPECT_EQ(Edits(), 0u);

    Choose(group, 1);
    EXPECT_EQ(State(kPot).GetMIDIChanGroup(), eGroupCommon);
    EXPECT_EQ(field->GetValue(), "9");
    EXPECT_FALSE(field->IsEnabled());
    EXPECT_EQ(State(kPot).GetMIDIChannelOrMMCDeviceNum(), 2) << "the own channel is kept";

    Choose(group, 2);
    EXPECT_EQ(field->GetValue(), "4");
    EXPECT_FALSE(field->IsEnabled());

    // Back on its own group, the control shows the 2 that was kept in its state all along, and the
    // field can be edited again.
    Choose(group, 0);
    EXPECT_EQ(field->GetValue(), "2");
    EXPECT_TRUE(field->IsEnabled());
    EXPECT_EQ(Edits(), 3u);

    // The third group change is undone, so the choice returns to entry 2 and the field to that
    // group's channel.
    m_template->Undo();
    Reload();
    EXPECT_EQ(group->GetSelection(), 2);
    EXPECT_EQ(field->GetValue(), "4");
}

// Counts the errors with a given text that reach wxWidgets' log while it lives.
class ErrorLog : public wxLog
{
public:
    // Installing the new target returns the old one, which is kept so the destructor can put it
    // back. Objects of this class must be destroyed in reverse order of creation, or the wrong
    // target becomes active.
    explicit ErrorLog(const wxString& text) : m_text(text), m_previous(wxLog::SetActiveTarget(this)) {}
    ~ErrorLog() override { wxLog::SetActiveTarget(m_previous); }
    int GetCount() const { return m_count; }

protected:
    // Records are counted and not passed on, so while this object lives other messages are
    // swallowed too. The text must match exactly and the level must be error.
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level == wxLOG_Error && message == m_text)
            ++m_count;
    }

private:
    // Declared ahead of m_previous, whose initializer makes this log active, so the text to
    // compare with is already set by then.
    const wxString m_text;
    // Borrowed for restoring and never deleted here.
    wxLog* m_previous;
    int m_count = 0;
};

TEST_F(MIDIChannelPanelTest, OnlyTheChannelPanelReportsAMissingLayout)
{
    {
        // The inner scope bounds both helpers. The log target is restored before the layout guard
        // ends, as locals are destroyed in reverse order.
        const CTestLayoutsRemoved noLayouts;
        ErrorLog log("Missing wxXmlResource::Get()->Load() in OnInit()?");
        CPlacedControl placed(kPot, &State(kPot));
        auto* silent = new CCCDialog(m_window);
        // SetControl reports success even though there is no layout to build from, for this panel
        // and for the channel panel below.
        EXPECT_TRUE(silent->SetControl(&placed));
        EXPECT_EQ(log.GetCount(), 0);
        auto* channel = new CMIDIChannelDialog(m_window);
        EXPECT_TRUE(channel->SetControl(&placed));
        // The refresh gives the channel panel a second chance to report. The count of one shows
        // that it does not repeat the message.
        Reload();
        EXPECT_EQ(log.GetCount(), 1);
        // Both are still windows of the settings window, empty ones, that its sizer can hold.
        for (wxWindow* panel : {static_cast<wxWindow*>(silent), static_cast<wxWindow*>(channel)})
        {
            EXPECT_EQ(panel->GetParent(), m_window);
            EXPECT_EQ(panel->GetChildren().GetCount(), 0u);
            // Adding both panels and fitting the window checks that an empty panel can still be
            // laid out. The history stays empty, so none of this counts as an edit.
            m_window->GetSizer()->Add(panel, 0, wxEXPAND, 5);
        }
        m_window->GetSizer()->Fit(m_window);
        EXPECT_EQ(m_template->GetHistorySize(), 0u);
    }
}
} // namespace

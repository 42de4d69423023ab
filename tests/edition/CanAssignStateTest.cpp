/*
 * Checks which control states the application lets a user assign to which placed control, judged
 * by the control's index, the message type and the display format. A helper builds a fresh state
 * and control for each question and asks the application object, so the cases share no data and
 * can run in any order. The last test checks that asking about a placed control gives the same
 * answer as asking about its index.
 */
#include <gtest/gtest.h>

#include "model/BaseControlState.h"
#include "model/PlacedControl.h"
#include "support/TestApp.h"

namespace
{
// The type is a plain int so that a test can pass a value outside the enumeration, such as -1.
bool CanAssign(int index, int type, int displayFormat = eDisplay0To127)
{
    CBaseControlState state;
    state.SetControlType(static_cast<eMIDIControlType>(type), false);
    // An MMC state keeps the display format it was constructed with, so the format argument has no
    // effect for that type.
    if (type != eMIDIMMC)
        state.SetDisplayFormat(static_cast<eDisplayFormat>(displayFormat));
    CPlacedControl control(index);
    return wxGetApp().CanAssignState(&control, &state);
}
} // namespace

TEST(CanAssignState, ByControlKindAndMessageType)
{
    // One control of each kind: pot 0, encoder 8, expression pedal 63 (continuous), wheel 64
    // (Pitch Bend), aux controller 66 (Pitch Bend), button 24, drum pad 70 (button, Drum Note),
    // continuous drum control 78.
    const int indexes[] = {0, 8, 63, 64, 66, 24, 70, 78};
    // The columns of expected follow the order of indexes. In the Drum Note row, for example, the
    // single true is in the seventh column, which is drum pad 70.
    const struct
    {
        int type;
        bool expected[8];
    } cases[] = {
        {eMIDIDisabled, {true, true, true, true, true, true, true, true}},
        {eMIDICC, {true, true, true, true, true, true, true, true}},
        {eMIDINRPN, {true, true, true, true, true, true, true, true}},
        {eMIDIRPN, {true, true, true, true, true, true, true, true}},
        {eMIDISysEx, {true, true, true, true, true, true, true, true}},
        {eMIDIMMC, {false, false, false, false, false, true, true, false}},
        {eMIDINoteOn, {false, false, false, false, false, true, true, false}},
        {eMIDINoteOff, {false, false, false, false, false, false, false, false}},
        {eMIDIBankSelect, {false, false, false, false, false, false, false, false}},
        {eMIDIProgramChange, {false, false, false, false, false, true, true, false}},
        {eMIDIPitchBend, {false, false, false, true, true, false, false, false}},
        {eMIDIDrumNote, {false, false, false, false, false, false, true, false}},
        {eMIDIAftertouch, {false, false, false, false, false, false, false, false}},
        {-1, {false, false, false, false, false, false, false, false}},
    };
    for (const auto& c : cases)
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(CanAssign(indexes[i], c.type), c.expected[i]) << "type " << c.type << " index " << indexes[i];
}

TEST(CanAssignState, FourteenBitValuesOnlyOnEncoders)
{
    EXPECT_FALSE(CanAssign(0, eMIDICC, eDisplay14Bit));
    // 8 and 15 are accepted and 16 is refused, so both ends of the encoder range are covered. Pot
    // 0 is refused for 14-bit values but takes a relative format.
    EXPECT_TRUE(CanAssign(8, eMIDICC, eDisplay14Bit));
    EXPECT_TRUE(CanAssign(15, eMIDINRPN, eDisplay14Bit));
    EXPECT_FALSE(CanAssign(16, eMIDICC, eDisplay14Bit));
    EXPECT_FALSE(CanAssign(24, eMIDICC, eDisplay14Bit));
    EXPECT_TRUE(CanAssign(0, eMIDICC, eDisplayRelative1));
}

TEST(CanAssignState, NothingOntoImportedStatesOrWithoutBothSides)
{
    // 85 is the last index that accepts a state and 86 the first imported one. Index 200 refuses
    // even a disabled state, which all the kinds in the table above accept.
    EXPECT_TRUE(CanAssign(85, eMIDICC));
    EXPECT_FALSE(CanAssign(86, eMIDICC));
    EXPECT_FALSE(CanAssign(200, eMIDIDisabled));
    CBaseControlState state;
    CPlacedControl control(0);
    EXPECT_FALSE(wxGetApp().CanAssignState(nullptr, &state));
    EXPECT_FALSE(wxGetApp().CanAssignState(&control, nullptr));
}

TEST(DeviceProfile, ContinuousAndButtonByPlacedControl)
{
    CEditorApp& app = wxGetApp();
    // The range starts below the first valid index and runs past 85, so both forms must also agree
    // on indexes that name no assignable control.
    for (int index = -1; index <= 90; ++index)
    {
        CPlacedControl control(index);
        EXPECT_EQ(app.IsContinuous(&control), app.IsContinuousControl(index)) << index;
        EXPECT_EQ(app.IsButton(&control), app.IsButtonControl(index)) << index;
    }
    CPlacedControl pot(3), button(30), pedal(63), pad(77), imported(86);
    EXPECT_TRUE(app.IsContinuous(&pot));
    EXPECT_TRUE(app.IsButton(&button));
    EXPECT_TRUE(app.IsContinuous(&pedal));
    EXPECT_TRUE(app.IsButton(&pad));
    // An imported control is neither continuous nor a button, and a null control gives false for
    // both questions.
    EXPECT_FALSE(app.IsContinuous(&imported) || app.IsButton(&imported));
    EXPECT_FALSE(app.IsContinuous(nullptr) || app.IsButton(nullptr));
}

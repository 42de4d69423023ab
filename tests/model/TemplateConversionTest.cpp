// Loading the templates of the other units: each is decoded into its own class and carried onto
// this edition's controls.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <wx/defs.h>

#include "model/BrixelTemplate.h"
#include "model/QRackTemplate.h"
#include "model/TemplateLoading.h"
#include "model/TrivexJVTemplate.h"
#include "model/TrivexQXTemplate.h"
#include "model/TrivexTemplate.h"
#include "support/FakeModelHost.h"
#include "support/SysExBytes.h"

namespace
{
// CountMessages compares the whole text, so this must match the loader's wording to the letter.
// With a different wording the checks for zero notices would still pass; only the check for
// exactly one would fail.
const wxString kDroppedNotice =
    "This template contains controls which will not work with this hardware.\n\nThese controls will not be loaded.";

// One row for each foreign unit, run through every ConvertUnit test. The create function returns a
// new object that the caller owns, and the tests put it into a unique_ptr at once.
struct Unit
{
    const char* name;
    std::function<COtherUnitTemplate*()> create;
    const char* makerAfterConversion; // the unit's maker field, or the default when it has none
    eMIDIControlType unsupported;     // a type the unit's format carries and this edition cannot send
};

// The names also become the suffixes of the generated tests, so they must be unique and made of
// letters, digits or underscores, as GoogleTest requires.
const Unit kUnits[] = {
    {"Trivex", [] { return new CTrivexTemplate; }, "Trivex Maker", eMIDIBankSelect},
    {"TrivexJV", [] { return new CTrivexJVTemplate; }, "Unknown", eMIDIBankSelect},
    {"QRack", [] { return new CQRackTemplate; }, "QRack Maker", eMIDIAftertouch},
    {"Brixel", [] { return new CBrixelTemplate; }, "Unknown", eMIDIAftertouch},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Unit.
// Without it a failure would show the parameter as raw bytes.
void PrintTo(const Unit& unit, std::ostream* out)
{
    *out << unit.name;
}

// The text before the number is 17 characters long, so Left(16) gives "Parameter Number" for each
// index. Names cut that way do not tell the controls apart; the control number and the channel do.
wxString LongName(int index)
{
    return wxString::Format("Parameter Number %d", index);
}

// Gives each index a state of its own, because equal states are merged on import. Index 17, for
// example, gets control number 37 and channel 2, as the channel starts over after 16.
void MakeCC(CBaseControlState& state, int index)
{
    state.SetControlType(eMIDICC, false);
    state.SetName(LongName(index).Left(16));
    state.SetMIDIControlLSBNum(static_cast<unsigned char>(20 + index));
    state.SetMIDIChannelOrMMCDeviceNum(1 + index % 16);
    state.SetOffValue(0, false);
    state.SetOnValue(127, false);
}

// The target lives on the heap, so state pointers taken from it stay good when a Loaded is moved.
struct Loaded
{
    bool result = false;
    bool converted = false;
    std::unique_ptr<CTrivexQXTemplate> target;
};

// Loads into a new template, so whatever differs from a default template afterwards came from the
// message. A refused load is returned like any other, and the caller has to look at the result
// before using the target.
Loaded Load(const CSysExStream& message)
{
    Loaded loaded;
    loaded.target = std::make_unique<CTrivexQXTemplate>();
    loaded.result = LoadTemplateSysEx(message, *loaded.target, loaded.converted);
    return loaded;
}

int CountMessages(const wxString& text)
{
    int count = 0;
    for (const CFakeModelHost::Message& message : GetFakeHost().GetMessages())
        count += message.text == text ? 1 : 0;
    return count;
}

// The fake host is shared between tests and collects their messages. Clearing it on both sides
// keeps a notice from one test out of the count of another.
class ConvertUnit : public ::testing::TestWithParam<Unit>
{
protected:
    void SetUp() override { GetFakeHost().ClearMessages(); }
    void TearDown() override { GetFakeHost().ClearMessages(); }
};
} // namespace

TEST_P(ConvertUnit, ContinuousCCsLandOnTheFirstControlsInOrder)
{
    const Unit& unit = GetParam();
    std::unique_ptr<COtherUnitTemplate> source(unit.create());
    source->SetName("Strings");
    source->GetLocalData().SetMfrName(unit.makerAfterConversion);
    // Only these 18 controls are set. The source's other controls keep their defaults and must add
    // nothing to the imported count checked below.
    for (int index = 0; index < 18; ++index)
        MakeCC(*source->GetControlState(index), index);
    const CSysExStream message = source->BuildSysEx();

    const Loaded loaded = Load(message);
    ASSERT_TRUE(loaded.result);
    EXPECT_TRUE(loaded.converted);
    CTrivexQXTemplate& target = *loaded.target;
    EXPECT_EQ(target.GetLocalData().GetName(), "Strings");
    EXPECT_EQ(target.GetLocalData().GetMfrName(), unit.makerAfterConversion);
    ASSERT_EQ(target.GetImportedControlCount(), 18u);
    for (int index = 0; index < 18; ++index)
    {
        const CBaseControlState* state = target.GetControlState(index);
        EXPECT_EQ(state->GetType(), eMIDICC) << index;
        EXPECT_EQ(state->GetMIDIControlLSBNum(), 20 + index);
        EXPECT_EQ(state->GetMIDIChannelOrMMCDeviceNum(), 1 + index % 16);
        // The short name is limited to 8 characters on this edition, while the long name keeps the
        // 16 that the source stored.
        EXPECT_LE(state->GetName().length(), 8u);
        EXPECT_EQ(state->GetLongName(), LongName(index).Left(16));
    }
    // Controls behind the last imported state must look as in a new template, which shows that the
    // conversion writes only where it places something.
    CTrivexQXTemplate defaults;
    for (int index = 18; index <= target.GetLastControlIndex(); ++index)
        EXPECT_EQ(*target.GetControlState(index), *defaults.GetControlState(index)) << index;
    EXPECT_EQ(CountMessages(kDroppedNotice), 0);
    EXPECT_TRUE(target.GetRawBytes().empty()) << "the target was never decoded";
}

TEST_P(ConvertUnit, EqualStatesAreImportedOnce)
{
    const Unit& unit = GetParam();
    std::unique_ptr<COtherUnitTemplate> source(unit.create());
    for (int index = 0; index < 4; ++index)
        MakeCC(*source->GetControlState(index), index);
    *source->GetControlState(2) = *source->GetControlState(1);
    const Loaded loaded = Load(source->BuildSysEx());
    ASSERT_TRUE(loaded.result);
    EXPECT_EQ(loaded.target->GetImportedControlCount(), 3u);
    EXPECT_EQ(loaded.target->GetControlState(2)->GetMIDIControlLSBNum(), 23) << "the later ones move down";
}

// A state that the target's controls cannot take must not block those behind it. The note is
// passed over, and the next state lands on control 0 with control number 21.
TEST_P(ConvertUnit, StateNoControlTakesStaysImported)
{
    const Unit& unit = GetParam();
    std::unique_ptr<COtherUnitTemplate> source(unit.create());
    CBaseControlState& note = *source->GetControlState(0); // continuous on every unit
    MakeCC(note, 0);
    note.SetControlType(eMIDINoteOn, false);
    MakeCC(*source->GetControlState(1), 1);
    const Loaded loaded = Load(source->BuildSysEx());
    ASSERT_TRUE(loaded.result);
    CTrivexQXTemplate& target = *loaded.target;
    ASSERT_EQ(target.GetImportedControlCount(), 2u);
    EXPECT_EQ(target.GetControlState(0)->GetType(), eMIDICC) << "a pot takes no Note On";
    EXPECT_EQ(target.GetControlState(0)->GetMIDIControlLSBNum(), 21);
    // The import list keeps the order of the source whether or not a state was placed, so the note
    // is still entry 0.
    EXPECT_EQ(target.GetImportedControl(0)->GetType(), eMIDINoteOn);
    EXPECT_FALSE(target.ContainsControlState(*target.GetImportedControl(0)));
}

TEST_P(ConvertUnit, UnsupportedControlsAreDroppedWithOneNotice)
{
    const Unit& unit = GetParam();
    std::unique_ptr<COtherUnitTemplate> source(unit.create());
    MakeCC(*source->GetControlState(0), 0);
    // Three controls are dropped with a gap between them, so a notice for each control or for each
    // run of controls would make the count differ from 1.
    for (int index : {1, 2, 5})
    {
        MakeCC(*source->GetControlState(index), index);
        source->GetControlState(index)->SetControlType(unit.unsupported, false);
    }
    const Loaded loaded = Load(source->BuildSysEx());
    ASSERT_TRUE(loaded.result);
    EXPECT_EQ(loaded.target->GetImportedControlCount(), 1u);
    EXPECT_EQ(CountMessages(kDroppedNotice), 1);
}

TEST_P(ConvertUnit, ShortMessageIsRefusedAndTheTargetKept)
{
    const Unit& unit = GetParam();
    std::unique_ptr<COtherUnitTemplate> source(unit.create());
    source->SetName("Cut short");
    std::vector<unsigned char> bytes = source->BuildSysEx().GetBytes();
    // Two bytes go and a 0xF7 comes back, so the message is one byte short but still properly
    // closed. Only its length can be the reason for the refusal.
    bytes.resize(bytes.size() - 2);
    bytes.push_back(0xF7);
    const Loaded loaded = Load(RawStream(bytes));
    EXPECT_FALSE(loaded.result);
    // The flag says that the message was handled as another unit's, not that the conversion
    // worked. It is true here although the load failed.
    EXPECT_TRUE(loaded.converted);
    EXPECT_EQ(loaded.target->GetLocalData().GetName(), "Untitled");
    EXPECT_EQ(loaded.target->GetImportedControlCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Units, ConvertUnit, ::testing::ValuesIn(kUnits),
                         [](const ::testing::TestParamInfo<Unit>& info) { return std::string(info.param.name); });

TEST(ConvertTemplate, JVButtonsThatNoControlTakesStayImported)
{
    GetFakeHost().ClearMessages();
    CTrivexJVTemplate source;
    // Control numbers run from 20 and notes from 40, each plus the index, so no two states are
    // equal and all 49 are imported. That makes the index in the import list the same as the JV
    // control index.
    for (int index = 0; index <= source.GetLastControlIndex(); ++index)
    {
        CBaseControlState& state = *source.GetControlState(index);
        MakeCC(state, index);
        if (source.GetButtonState(index))
        {
            state.SetControlType(eMIDINoteOn, false);
            state.SetMIDIControlLSBNum(static_cast<unsigned char>(40 + index)); // the note
        }
    }
    const Loaded loaded = Load(source.BuildSysEx());
    ASSERT_TRUE(loaded.result);
    CTrivexQXTemplate& target = *loaded.target;
    ASSERT_EQ(target.GetImportedControlCount(), 49u);
    // Controls 0 to 17 are continuous on both sides and match one to one.
    for (int index = 0; index < 18; ++index)
        EXPECT_EQ(target.GetControlState(index)->GetMIDIControlLSBNum(), 20 + index) << index;
    // QX control 18 is continuous and takes no Note On: it waits for JV control 42.
    for (int jv = 42; jv <= 47; ++jv)
    {
        // JV 42 to 47 land on controls 18 to 23. The JV buttons 18 to 41 were passed over to get
        // there, and the search does not go back for them.
        const CBaseControlState* state = target.GetControlState(18 + jv - 42);
        EXPECT_EQ(state->GetType(), eMIDICC);
        EXPECT_EQ(state->GetMIDIControlLSBNum(), 20 + jv) << jv;
    }
    // The search goes on from where it stopped, so the first button takes JV 48, the next state in
    // the list, and not JV 18. Its note is 40 + 48 = 88. After that the list is used up and
    // control 25 stays disabled.
    EXPECT_EQ(target.GetControlState(24)->GetType(), eMIDINoteOn) << "JV 48 on the first button";
    EXPECT_EQ(target.GetControlState(24)->GetMIDIControlLSBNum(), 40 + 48);
    EXPECT_EQ(target.GetControlState(25)->GetType(), eMIDIDisabled);
    // The buttons passed over are still in the import list with their type, though no control of
    // the target holds an equal state.
    for (std::size_t k = 18; k <= 41; ++k)
    {
        const CBaseControlState* imported = target.GetImportedControl(k);
        ASSERT_NE(imported, nullptr);
        EXPECT_EQ(imported->GetType(), eMIDINoteOn);
        EXPECT_FALSE(target.ContainsControlState(*imported)) << "JV " << k << " found no control";
    }
}

TEST(ConvertTemplate, JVMMCControlsArriveWithTheMMCFormat)
{
    GetFakeHost().ClearMessages();
    CTrivexJVTemplate source;
    for (int index : {0, 18, 19})
    {
        CBaseControlState& state = *source.GetControlState(index);
        state.SetControlType(eMIDIMMC, false);
        // Each control gets a different command, so the three states are not merged into one and
        // the count of 3 below holds.
        state.SetMMCControlType(index == 0 ? eMMCPlay : index == 18 ? eMMCStop : eMMCRecord);
    }
    std::vector<unsigned char> bytes = source.BuildSysEx().GetBytes();
    // Records start at byte 30 and are 26 bytes long, so record 19 starts at 30 + 18 * 26 = 498
    // and its display byte is 501. Setting the bit both ways shows that the MMC format does not
    // depend on it.
    bytes[30 + 3] = 0x00;      // record 1 (control 0): display bit clear
    bytes[30 + 18 * 26 + 3] = 0x01; // record 19 (control 18): display bit set
    const Loaded loaded = Load(RawStream(bytes));
    ASSERT_TRUE(loaded.result);
    // Counted because the loop skips other types: without the final check it would pass even if no
    // MMC control had arrived.
    std::size_t mmc = 0;
    for (std::size_t k = 0; k < loaded.target->GetImportedControlCount(); ++k)
    {
        const CBaseControlState* imported = loaded.target->GetImportedControl(k);
        if (imported->GetType() != eMIDIMMC)
            continue;
        ++mmc;
        EXPECT_EQ(imported->GetDisplayFormat(), eDisplayMMC) << imported->GetMMCControlType();
    }
    EXPECT_EQ(mmc, 3u);
    for (int index = 0; index <= loaded.target->GetLastControlIndex(); ++index)
    {
        const CBaseControlState* placed = loaded.target->GetControlState(index);
        // The MMC states may land on any control or on none, so this looks through them all and
        // checks just the ones it finds. A control index may also have no state.
        if (placed && placed->GetType() == eMIDIMMC)
        {
            EXPECT_EQ(placed->GetDisplayFormat(), eDisplayMMC) << "control " << index;
        }
    }
}

TEST(ConvertTemplate, JVChannelIsItsLowFourBits)
{
    CTrivexJVTemplate source;
    MakeCC(*source.GetControlState(0), 0);
    std::vector<unsigned char> bytes = source.BuildSysEx().GetBytes();
    // The low four bits of 0x7F are 15, and channels count from 1, so the result is 16. The upper
    // bits must not leak into the channel.
    bytes[30 + 7] = 0x7F; // record 1's channel byte
    const Loaded loaded = Load(RawStream(bytes));
    ASSERT_TRUE(loaded.result);
    EXPECT_EQ(loaded.target->GetControlState(0)->GetMIDIChannelOrMMCDeviceNum(), 16);
}

// Zones are switched on and two of them changed in the source, yet the flag and all four zones
// must equal those of a new template.
TEST(ConvertTemplate, ZonesOfUnitsWithKeysAreDropped)
{
    CTrivexTemplate source;
    MakeCC(*source.GetControlState(0), 0);
    source.SetZonesEnabled(true);
    source.GetKeyboardZone(0)->SetTranspose(70);
    source.GetKeyboardZone(1)->SetMIDIChannel(9);
    const Loaded loaded = Load(source.BuildSysEx());
    ASSERT_TRUE(loaded.result);
    CTrivexQXTemplate fresh;
    EXPECT_EQ(loaded.target->GetZonesEnabled(), fresh.GetZonesEnabled());
    for (int zone = 0; zone < 4; ++zone)
        EXPECT_EQ(*loaded.target->GetKeyboardZone(zone), *fresh.GetKeyboardZone(zone)) << zone;
}

TEST(ConvertTemplate, ConvertedSysExControlsPointOnlyAtTheBytesKept)
{
    CQRackTemplate source;
    CBaseControlState& state = *source.GetControlState(0);
    state.SetControlType(eMIDISysEx, false);
    state.SetName("SysEx");
    std::vector<unsigned char> bytes = source.BuildSysEx().GetBytes();
    const std::size_t record = 405; // record 1 holds control 0
    // The length byte is one more than the number of data bytes, so 17 bytes are written as 18.
    // The loop below fills 18 places, each with its own index, so a byte that is kept but shifted
    // would show.
    bytes[record + 27] = 18;        // 17 data bytes
    bytes[record + 28] = 15;        // the value at data byte 15, which does not survive
    for (std::size_t i = 0; i < 18; ++i)
        bytes[record + 29 + i] = static_cast<unsigned char>(i);
    GetFakeHost().ClearMessages();
    const Loaded loaded = Load(RawStream(bytes));
    ASSERT_TRUE(loaded.result);
    const CSysExControlData data = loaded.target->GetControlState(0)->GetSysExData();
    // The length drops from 18 to 13, and the position has to come down with it: left at 15 it
    // would point beyond the bytes kept. Validate confirms that the two still agree.
    EXPECT_EQ(data.GetLength(), 13);
    EXPECT_EQ(data.GetPosition(), 13);
    EXPECT_EQ(data.GetDataByte(11), 11);
    wxString message;
    EXPECT_TRUE(CSysExControlData::Validate(data, message)) << message;
}

// The message is framed correctly, but kind 6 in byte 5 belongs to no known unit. The converted
// flag is set even so, which means a caller cannot take it as a sign of success.
TEST(ConvertTemplate, MessageNoUnitClaimsIsRefusedAtOnce)
{
    std::vector<unsigned char> bytes(1305, 0);
    bytes[0] = 0xF0;
    bytes[1] = 0x00;
    bytes[2] = 0x20;
    bytes[3] = 0x29;
    bytes[4] = 0x02;
    bytes[5] = 0x06;
    bytes.back() = 0xF7;
    const Loaded loaded = Load(RawStream(bytes));
    EXPECT_FALSE(loaded.result);
    EXPECT_TRUE(loaded.converted);
}

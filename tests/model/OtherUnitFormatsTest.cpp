// What each of the other units' formats does its own way: the Trivex's older layout, the JV's
// bulk stream mode, the Q-Rack's settings blocks and further state, the Brixel's repair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/BrixelTemplate.h"
#include "model/QRackTemplate.h"
#include "model/TemplateTypeDetection.h"
#include "model/TrivexJVTemplate.h"
#include "model/TrivexTemplate.h"
#include "support/FakeModelHost.h"
#include "support/SysExBytes.h"

namespace
{
template <class Unit>
bool Decode(Unit& unit, const CSysExStream& message)
{
    // Reading starts at the first byte and the end position is dropped; a test that checks how far
    // the reader moved calls FromSysEx itself.
    std::size_t position = 0;
    return unit.FromSysEx(message, position);
}

// Sets the host's bulk stream mode for one test.
class BulkStreamMode
{
public:
    // The old mode is stored in the initialiser list, before the body changes it.
    explicit BulkStreamMode(bool on) : m_was(GetFakeHost().IsBulkStreamMode()) { GetFakeHost().SetBulkStreamMode(on); }
    // Runs on every way out of the test, also when a failed ASSERT returns early, so the mode does
    // not leak into later tests that use the same host.
    ~BulkStreamMode() { GetFakeHost().SetBulkStreamMode(m_was); }

private:
    bool m_was;
};
} // namespace

// --- Trivex ---------------------------------------------------------------------------------

TEST(TrivexTemplate, NewTemplateMessage)
{
    CTrivexTemplate unit;
    const CSysExStream message = unit.BuildSysEx();
    // The size is asserted, not just expected, because the fixed offsets below go up to 2831.
    ASSERT_EQ(message.size(), 2832u);
    EXPECT_EQ(message[126], 1) << "layout marker";
    EXPECT_EQ(message[2829], 18);
    EXPECT_EQ(message[2830], 52);
    EXPECT_EQ(message[2831], 0xF7);
    // A step is stored as one less than its value, so 0 means step 1.
    EXPECT_EQ(message[54], 0) << "step 1";
    // Zone records start at 86 and lie 10 bytes apart. In their first byte the bits of 0x70 are
    // the ports and the low bits are the channel.
    EXPECT_EQ(message[86], 0x70) << "zone 0 sends to its ports";
    EXPECT_EQ(message[96], 0x00) << "zone 1 does not";
    EXPECT_EQ(unit.GetTitle(), "Unknown - Untitled");
}

TEST(TrivexTemplate, SettingsStepSizesAndZones)
{
    CTrivexTemplate unit;
    std::vector<unsigned char> bytes = unit.BuildSysEx().GetBytes();
    // The step of button n is at 54 + (n - 31), holding the step minus one: button 54 is at 77,
    // where 4 means step 5. Buttons 31 and 60 are the two ends of the block, so a wrong start or
    // length shows.
    bytes[54] = 2;       // button 31: step 3
    bytes[77] = 4;       // button 54: step 5
    bytes[78] = 6;       // button 55: step 7
    bytes[83] = 9;       // button 60: step 10
    bytes[84] = 0x33;    // option byte
    bytes[85] = 0x03;    // zones enabled: bit 0
    bytes[96] = 0x05;    // zone 1: channel 6, no ports
    bytes[98] = 24;      // zone 1: bottom note
    bytes[2829] = 0x21;
    ASSERT_TRUE(Decode(unit, RawStream(bytes)));
    EXPECT_EQ(unit.GetButtonState(31)->GetMultiStep(), 3);
    EXPECT_EQ(unit.GetButtonState(54)->GetMultiStep(), 5);
    EXPECT_EQ(unit.GetButtonState(55)->GetMultiStep(), 7);
    EXPECT_EQ(unit.GetButtonState(60)->GetMultiStep(), 10);
    EXPECT_EQ(unit.GetOptionByte(), 0x33);
    EXPECT_TRUE(unit.GetZonesEnabled());
    // Channels count from 0 in the model, so the stored 5 is the channel shown as 6.
    EXPECT_EQ(unit.GetKeyboardZone(1)->GetMIDIChannel(), 5);
    EXPECT_EQ(unit.GetKeyboardZone(1)->GetBottomNote(), 24);
    // The valid zone indexes end at 3; one past them gives null instead of another zone's data.
    EXPECT_EQ(unit.GetKeyboardZone(4), nullptr);
    EXPECT_EQ(unit.GetTrailingByte(1), 0x21);
    EXPECT_TRUE(unit.IsNew());
    // The mask is the loaded byte XOR the freshly built one: 0x03 XOR 0x01 leaves 0x02, the bit
    // that the model does not hold.
    EXPECT_EQ(unit.GetMask()[85], 0x02) << "only bit 0 of the zones byte is read";
}

// The older layout has neither the pad types nor a step for button 31: its step bytes begin with
// button 32's at offset 52, where the current layout keeps the pad types and button 31's step.
TEST(TrivexTemplate, OlderLayoutIsReadThreeBytesFurtherOnAndEachButtonKeepsItsOwnStep)
{
    // The steps all differ, so a step read from a neighbour's place cannot pass by chance. The pad
    // types set below are not 0 either, so reading 0 from the older message shows that they were
    // left alone.
    CTrivexTemplate source;
    const struct
    {
        int button;
        eButtonAction action;
        int step;
    } buttons[] = {
        {31, eActionStep, 5},      {32, eActionStep, 4},      {33, eActionMomentary, 3},
        {34, eActionStep, 7},      {40, eActionNormal, 6},     {60, eActionToggle, 2},
    };
    for (const auto& b : buttons)
    {
        source.GetButtonState(b.button)->SetAction(b.action);
        source.GetButtonState(b.button)->SetMultiStep(static_cast<unsigned char>(b.step));
    }
    source.SetZonesEnabled(true);
    source.GetKeyboardZone(2)->SetTranspose(70);
    source.GetLocalData().SetOverrideMIDIChannel(1);
    source.GetLocalData().SetPadXType(2);
    source.GetLocalData().SetPadYType(3);
    const std::vector<unsigned char> current = source.BuildSysEx().GetBytes();

    // The same dump as the unit's older firmware wrote it: no pad types, no step of button 31.
    std::vector<unsigned char> older = current;
    // Everything from button 32's step on moves down three bytes: its step goes from 55 to 52, the
    // zones byte from 85 to 82. The last source byte is 125, just before the layout marker at 126,
    // which must stay in place.
    for (std::size_t offset = 52; offset <= 122; ++offset)
        older[offset] = current[offset + 3];
    // Bit 0 of the marker tells the current layout from the older one. Only that bit is cleared;
    // without this the moved bytes would be read at the current offsets.
    older[126] &= 0xFE;

    CTrivexTemplate unit;
    ASSERT_TRUE(Decode(unit, RawStream(older)));
    for (const auto& b : buttons)
    {
        // Button 31 has no step in the older layout: the default, not button 34's 7.
        const int expected = b.button == 31 ? 1 : b.step;
        // Offset 54 now holds 6, which is button 34's step 7, so a reader that ignored the marker
        // would give button 31 that step.
        EXPECT_EQ(unit.GetButtonState(b.button)->GetMultiStep(), expected) << "button " << b.button;
        EXPECT_EQ(unit.GetButtonState(b.button)->GetAction(), b.action) << "button " << b.button;
    }
    // The zones byte and the zone records lie in the moved part too, so these checks show that the
    // shift is not applied to the steps alone.
    EXPECT_TRUE(unit.GetZonesEnabled());
    EXPECT_EQ(unit.GetKeyboardZone(2)->GetTranspose(), 70);
    EXPECT_EQ(unit.GetLocalData().GetOverrideMIDIChannel(), 1) << "the older layout has it";
    // Offsets 52 and 53 now hold 3 and 2, the stored steps of buttons 32 and 33. A reader taking
    // them for pad types would return those values instead of 0.
    EXPECT_EQ(unit.GetLocalData().GetPadXType(), 0) << "not button 32's step";
    EXPECT_EQ(unit.GetLocalData().GetPadYType(), 0) << "not button 33's step";

    // The current layout is read as it stands.
    CTrivexTemplate again;
    // The same source without the shift must give back button 31's step 5 and both pad types, so
    // the correction has to depend on the marker.
    ASSERT_TRUE(Decode(again, RawStream(current)));
    for (const auto& b : buttons)
        EXPECT_EQ(again.GetButtonState(b.button)->GetMultiStep(), b.step) << "button " << b.button;
    EXPECT_EQ(again.GetLocalData().GetPadXType(), 2);
    EXPECT_EQ(again.GetLocalData().GetPadYType(), 3);
}

TEST(TrivexTemplate, AnyCurrentMessageWithAValidHeaderIsAccepted)
{
    // Filling the body with 0x7F puts the highest data value in every field, and the template must
    // still load. It also sets bit 0 of byte 126, so the message counts as the current layout.
    std::vector<unsigned char> bytes(2832, 0x7F);
    const std::vector<unsigned char> header = {0xF0, 0x00, 0x20, 0x29, 0x02, 0x00, 0x7F, 0x00, 0x00, 0x11, 0x02, 0x00, 0x01};
    std::copy(header.begin(), header.end(), bytes.begin());
    bytes.back() = 0xF7;
    CTrivexTemplate unit;
    EXPECT_TRUE(Decode(unit, RawStream(bytes)));
    bytes[5] = 3; // a Trivex QX kind byte passes the shared header test as well
    EXPECT_TRUE(Decode(unit, RawStream(bytes)));
    // Byte 5 keeps the value 3 that was just accepted, so this refusal can only come from byte 6.
    bytes[6] = 0x00;
    EXPECT_FALSE(Decode(unit, RawStream(bytes))) << "device id";
}

// --- Trivex JV -------------------------------------------------------------------------------

TEST(TrivexJVTemplate, HeaderKindTellsTheUnits)
{
    CTrivexJVTemplate unit;
    std::vector<unsigned char> bytes = unit.BuildSysEx().GetBytes();
    ASSERT_EQ(bytes.size(), 1305u);
    EXPECT_EQ(DetectTemplateType(RawStream(bytes)), eDeviceTrivexJV);
    bytes[5] = 0x03;
    EXPECT_EQ(DetectTemplateType(RawStream(bytes)), eDeviceTrivexQX);
    // Unlike the Trivex above, which loads a message with either kind byte, the JV refuses one
    // that carries the QX kind.
    EXPECT_FALSE(Decode(unit, RawStream(bytes)));
}

TEST(TrivexJVTemplate, BulkStreamModeReadsAndWritesTheBodyAlone)
{
    CTrivexJVTemplate source;
    source.SetName("Bulk");
    source.GetControlState(20)->SetControlType(eMIDICC, false);
    source.GetControlState(20)->SetMIDIControlLSBNum(33);
    // The whole message must be built before bulk stream mode is switched on, because from then on
    // BuildSysEx gives the body alone.
    const std::vector<unsigned char> whole = source.BuildSysEx().GetBytes();
    // The body leaves out the six header bytes and the closing 0xF7: 1305 - 6 - 1 = 1298.
    const std::vector<unsigned char> body(whole.begin() + 6, whole.end() - 1);
    ASSERT_EQ(body.size(), 1298u);

    BulkStreamMode bulk(true);
    EXPECT_EQ(source.BuildSysEx(), RawStream(body));
    CTrivexJVTemplate unit;
    ASSERT_TRUE(Decode(unit, RawStream(body)));
    EXPECT_EQ(unit.GetLocalData().GetName(), "Bulk");
    EXPECT_EQ(unit.GetControlState(20)->GetMIDIControlLSBNum(), 33);

    // The body can stand anywhere in a stream; the position moves past it.
    std::vector<unsigned char> stream(3 + body.size());
    stream[0] = 1;
    stream[1] = 2;
    stream[2] = 3;
    std::copy(body.begin(), body.end(), stream.begin() + 3);
    // The three bytes in front are not part of the body; reading begins at 3 and must end at 3 +
    // 1298 = 1301, the end of the stream.
    std::size_t position = 3;
    ASSERT_TRUE(unit.FromSysEx(RawStream(stream), position));
    EXPECT_EQ(position, stream.size());

    // With no header or closing byte to go by, the length has to be enough: 1297 bytes are
    // refused.
    std::vector<unsigned char> shorter(body.begin(), body.end() - 1);
    EXPECT_FALSE(Decode(unit, RawStream(shorter)));
}

TEST(TrivexJVTemplate, OutsideBulkStreamModeTheBodyAloneIsRefused)
{
    CTrivexJVTemplate source;
    const std::vector<unsigned char> whole = source.BuildSysEx().GetBytes();
    const std::vector<unsigned char> body(whole.begin() + 6, whole.end() - 1);
    CTrivexJVTemplate unit;
    // Needs bulk stream mode to be off, which is why the helper class puts the mode back after the
    // test above.
    EXPECT_FALSE(Decode(unit, RawStream(body)));
    std::vector<unsigned char> shorter = whole;
    shorter.pop_back();
    EXPECT_FALSE(Decode(unit, RawStream(shorter))) << "1304 bytes";
}

TEST(TrivexJVTemplate, NameKeepsTheUnitsPaddingAndHasNoMaker)
{
    CTrivexJVTemplate source;
    std::vector<unsigned char> bytes = source.BuildSysEx().GetBytes();
    const std::string name = "Keys            ";
    // The name field follows the six header bytes directly. The padding must survive in the raw
    // name so that it can be written back, while the title drops it.
    std::copy(name.begin(), name.end(), bytes.begin() + 6);
    CTrivexJVTemplate unit;
    ASSERT_TRUE(Decode(unit, RawStream(bytes)));
    EXPECT_EQ(unit.GetLocalData().GetNameBytes(), name);
    EXPECT_EQ(unit.GetTitle(), "Keys");
    EXPECT_EQ(unit.GetLocalData().GetMfrName(), "Unknown");
    EXPECT_EQ(unit.GetKeyboardZone(0), nullptr);
    EXPECT_EQ(unit.GetGroupData(), nullptr);
}

TEST(TrivexJVTemplate, NumberAndBulkFlagStayOutOfTheMessage)
{
    CTrivexJVTemplate unit;
    const CSysExStream before = unit.BuildSysEx();
    unit.SetTemplateNumber(9);
    unit.SetBulkFlag(true);
    // Both values live only in the object, so changing them must not alter a single byte of the
    // message.
    EXPECT_EQ(unit.BuildSysEx(), before);
    EXPECT_EQ(unit.GetHeader().GetTemplateNumber(), 9);
}

// --- Q-Rack ---------------------------------------------------------------------------------

TEST(QRackTemplate, NewTemplateMessage)
{
    CQRackTemplate unit;
    const CSysExStream message = unit.BuildSysEx();
    ASSERT_EQ(message.size(), 8208u);
    EXPECT_EQ(message[8205], 0x12);
    EXPECT_EQ(message[8206], 0x34);
    EXPECT_EQ(message[8207], 0xF7);
    EXPECT_EQ(message[13 + 36], 0x02) << "local flags of a new template";
    // Audio parameter 1 is at 53, the filler at 54 and parameter 2 at 55, so offsets in this block
    // are not simply the parameter number.
    EXPECT_EQ(message[53 + 1], 0) << "filler";
    EXPECT_EQ(message[53 + 2], 64) << "audio parameter 2 after the filler byte";
    // The FX blocks start at 69 and 133, 64 bytes apart. They have gaps of their own: parameter 7
    // would be at offset 6 if there were none.
    EXPECT_EQ(message[69 + 11], 3) << "FX 1 parameter 7 at offset 11";
    EXPECT_EQ(message[133 + 12], 90) << "FX 2 parameter 8";
    EXPECT_EQ(message[199], 0x70) << "zone 1 sends to its ports";
    EXPECT_EQ(unit.GetTitle(), "Unknown - Untitled");
}

TEST(QRackTemplate, SettingsZonesAndTheFurtherState)
{
    CQRackTemplate unit;
    std::vector<unsigned char> bytes = unit.BuildSysEx().GetBytes();
    bytes[197] = 0x44;        // spare settings byte
    bytes[198] = 0x03;        // zones enabled
    bytes[69 + 50] = 0x55;    // FX 1 parameter 24
    bytes[133] = 0x66;        // FX 2 parameter 1
    bytes[53] = 0x77;         // audio parameter 1
    bytes[239] = 0x01;        // filler
    // This is 8153, the start of the 52-byte record with index 149. It ends at 8204, right before
    // the trailing bytes at 8205, so it is the last record of the message.
    const std::size_t further = 405 + 149 * 52;
    const std::string name = "Hidden";
    std::copy(name.begin(), name.end(), bytes.begin() + static_cast<long>(further));
    // The name takes the first 16 bytes of a record and the control type follows it.
    bytes[further + 16] = eMIDICC;
    ASSERT_TRUE(Decode(unit, RawStream(bytes)));
    EXPECT_EQ(unit.GetSpareSettingsByte(), 0x44);
    EXPECT_TRUE(unit.GetZonesEnabled());
    // The accessors count from 0, so parameter 24 has index 23, and a third FX block gives null.
    EXPECT_EQ(unit.GetFXSettings(0)->GetParameter(23), 0x55);
    EXPECT_EQ(unit.GetFXSettings(1)->GetParameter(0), 0x66);
    EXPECT_EQ(unit.GetFXSettings(2), nullptr);
    EXPECT_EQ(unit.GetAudioSettings().GetParameter(0), 0x77);
    EXPECT_EQ(unit.GetFurtherState(0)->GetName(), "Hidden");
    // The further state has its own accessor. No control index may reach it, or code that walks
    // the controls would treat it as one of them.
    for (int index = 0; index <= unit.GetLastControlIndex(); ++index)
        EXPECT_NE(unit.GetControlState(index)->GetName(), "Hidden") << index;

    // BuildSysEx writes what the model holds, without the retained bits. So 0x03 at 198 comes back
    // as 0x01, while the mask keeps 0x03 XOR 0x01 = 0x02.
    const CSysExStream written = unit.BuildSysEx();
    EXPECT_EQ(written[198], 0x01);
    EXPECT_EQ(unit.GetMask()[198], 0x02) << "the dropped bit";
    EXPECT_EQ(unit.GetMask()[239], 0x01) << "filler is not reproduced";
    EXPECT_EQ(written[further + 16], eMIDICC) << "the further state is written back";
}

// --- Brixel ---------------------------------------------------------------------------------

TEST(BrixelTemplate, NewTemplateMessage)
{
    CBrixelTemplate unit;
    const CSysExStream message = unit.BuildSysEx();
    ASSERT_EQ(message.size(), 1808u);
    EXPECT_EQ(message[5], 0x05);
    // Transpose is stored around a centre of 64, so 0 is written as 0x40.
    EXPECT_EQ(message[13 + 35], 0x40) << "transpose 0";
    EXPECT_EQ(message[1805], 0x12);
    EXPECT_EQ(message[1806], 0x34);
    // The title has no maker part, unlike the Trivex and Q-Rack titles.
    EXPECT_EQ(unit.GetTitle(), "Untitled");
}

TEST(BrixelTemplate, RepairClearsWhatTheUnitCannotHold)
{
    CFakeModelHost& host = GetFakeHost();
    CBrixelTemplate unit;
    // Each control gets one value that the repair must remove. On control 40 port 2 is switched
    // off, so that option flag A is what remains to be repaired there.
    unit.GetControlState(3)->EnableMIDIPort2(true);
    unit.GetControlState(40)->SetOptionFlagA(true);
    unit.GetControlState(40)->EnableMIDIPort2(false);
    unit.GetControlState(25)->SetDisplayFormat(eDisplayOnStrokeOff);
    unit.GetFurtherState(0)->EnableMIDIPort2(true);
    unit.GetLocals().SetSynthByControl(5);
    // Marked as saved and with old messages cleared, so that the unsaved state and the notice
    // below can only come from the repair.
    unit.MarkSaved(true);
    host.ClearMessages();
    unit.ValidateControls();
    EXPECT_FALSE(unit.GetControlState(3)->IsMIDIPort2Enabled());
    EXPECT_FALSE(unit.GetControlState(40)->IsOptionFlagA());
    EXPECT_EQ(unit.GetControlState(25)->GetDisplayFormat(), eDisplay0To127);
    EXPECT_TRUE(unit.GetFurtherState(0)->IsMIDIPort2Enabled()) << "no index reaches the further states";
    EXPECT_EQ(unit.GetLocals().GetSynthByControl(), 0);
    // Several values were repaired, but the user gets one notice for the whole template, not one
    // for each control.
    ASSERT_EQ(host.GetMessages().size(), 1u);
    EXPECT_EQ(host.GetMessages()[0].text, "Some controls in this template contain incorrect data.  They will be changed to "
                                         "the correct values - please save this template again.");
    EXPECT_FALSE(unit.IsSaved());

    // Nothing to repair: no notice.
    host.ClearMessages();
    // The further state still has port 2 enabled from above, yet this second run stays silent and
    // leaves the template saved.
    unit.MarkSaved(true);
    unit.ValidateControls();
    EXPECT_TRUE(host.GetMessages().empty());
    EXPECT_TRUE(unit.IsSaved());

    // Retained byte 3 alone brings the notice.
    unit.GetLocals().SetRetainedByte(3, 9);
    unit.ValidateControls();
    EXPECT_EQ(unit.GetLocals().GetRetainedByte(3), 0);
    EXPECT_EQ(host.GetMessages().size(), 1u);
    EXPECT_FALSE(unit.IsSaved());
    // The host is shared, so its messages are cleared before other tests look at them.
    host.ClearMessages();
}

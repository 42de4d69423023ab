/*
 * Pins down what the application object answers about the edition's unit: its message types,
 * texts, limits, features, firmware version and the kinds of its controls. Each test fetches that
 * shared object through wxGetApp and compares its answers with values written out here, so a
 * change to the profile has to be repeated in this code. The control test also asks a template
 * from the same application object, so that the index ranges of the two cannot drift apart. The
 * last two tests check the shape and key phrases of longer texts.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <wx/tokenzr.h>

#include "model/TrivexQXTemplate.h"
#include "support/TestApp.h"

TEST(DeviceProfile, MessageTypesTheUnitSends)
{
    CEditorApp& app = wxGetApp();
    for (int type : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11})
        EXPECT_TRUE(app.IsMessageTypeSupported(type)) << type;
    // Covers the gap at 7 and 8, the first types past 11, and values that matter if the lookup
    // tests a bit of a mask: shifting by a negative count, or by the width of the number or more,
    // is undefined. The last value is the smallest int, written as a subtraction because
    // 2147483648 does not fit an int.
    for (int type : {7, 8, 12, 13, 31, 32, 64, -1, -2147483647 - 1})
        EXPECT_FALSE(app.IsMessageTypeSupported(type)) << type;
}

TEST(DeviceProfile, TextsAndLimits)
{
    CEditorApp& app = wxGetApp();
    EXPECT_EQ(app.GetAppTitle(), "Trivex Vento QX Editor");
    EXPECT_EQ(app.GetProductName(), "Trivex Vento QX");
    EXPECT_EQ(app.GetDefaultMIDIPortName(), "Trivex QX MIDI");
    EXPECT_EQ(app.GetResourceBaseName(), "TrivexQXVentoEditor");
    EXPECT_EQ(app.GetMIDIPort1Name(), "MIDI Port 1");
    EXPECT_EQ(app.GetMIDIPort2Name(), "MIDI Port 2");
    EXPECT_EQ(app.GetUSBPort1Name(), "USB Port 1");
    EXPECT_EQ(app.GetUSBPort2Name(), "USB Port 2");
    EXPECT_EQ(app.GetUSBPort3Name(), "USB Port 3");
    EXPECT_EQ(app.GetMaxControlNameLength(), 8);
    EXPECT_EQ(app.GetDisplayNameLength(), 8);
    EXPECT_EQ(app.GetMaxTemplateNameLength(), 34);
    EXPECT_EQ(app.GetMaxSysExDataLength(), 12);
    EXPECT_EQ(app.GetMaxMMCDeviceNumber(), 127);
    EXPECT_EQ(app.GetDeviceType(), eDeviceTrivexQX);
    EXPECT_EQ(app.GetViewType(), 3) << "no View menu: the fixed view";
}

TEST(DeviceProfile, FeaturesOfTheUnit)
{
    CEditorApp& app = wxGetApp();
    struct Feature
    {
        const char* name;
        // Each lambda has a type of its own, so std::function gives the rows one common type. The
        // question is put only when the loop below calls it, which lets a failure carry the name
        // of its row.
        std::function<bool()> ask;
        bool has;
    } features[] = {
        {"HasSysExControls", [&] { return app.HasSysExControls(); }, true},
        {"HasSynthTemplateOption", [&] { return app.HasSynthTemplateOption(); }, false},
        {"HasAudioFXSettings", [&] { return app.HasAudioFXSettings(); }, false},
        {"HasExpandingPages", [&] { return app.HasExpandingPages(); }, false},
        {"HasMIDIPort2", [&] { return app.HasMIDIPort2(); }, true},
        {"HasUSBPort2", [&] { return app.HasUSBPort2(); }, true},
        {"HasUSBPort3", [&] { return app.HasUSBPort3(); }, true},
        {"HasPortGroups", [&] { return app.HasPortGroups(); }, true},
        {"HasAutoSnapshot", [&] { return app.HasAutoSnapshot(); }, false},
        {"HasManufacturerName", [&] { return app.HasManufacturerName(); }, true},
        {"HasKeyboard", [&] { return app.HasKeyboard(); }, false},
        {"HasKeyboardZones", [&] { return app.HasKeyboardZones(); }, false},
        {"HasAfterTouchSetting", [&] { return app.HasAfterTouchSetting(); }, false},
        {"HasPotPickupStrategy", [&] { return app.HasPotPickupStrategy(); }, true},
        {"HasPatchLibrarian", [&] { return app.HasPatchLibrarian(); }, false},
        {"HasSynthModes", [&] { return app.HasSynthModes(); }, false},
        {"HasBulkDumps", [&] { return app.HasBulkDumps(); }, true},
        {"HasOSVersionInTemplates", [&] { return app.HasOSVersionInTemplates(); }, true},
        {"HasGroupPages", [&] { return app.HasGroupPages(); }, true},
        {"HasXYPad", [&] { return app.HasXYPad(); }, false},
        {"HasFourPadSpringModes", [&] { return app.HasFourPadSpringModes(); }, false},
        {"HasOSUpdate", [&] { return app.HasOSUpdate(); }, true},
        {"CanNameMMCControls", [&] { return app.CanNameMMCControls(); }, false},
        {"HasOnStrokeOffDisplay", [&] { return app.HasOnStrokeOffDisplay(); }, true},
        {"HasRelativeDisplayFormats", [&] { return app.HasRelativeDisplayFormats(); }, true},
        {"HasTranspose", [&] { return app.HasTranspose(); }, false},
        {"HasViewMenu", [&] { return app.HasViewMenu(); }, false},
        {"IsBulkDumpSingleMessage", [&] { return app.IsBulkDumpSingleMessage(); }, false},
    };
    for (const Feature& f : features)
        EXPECT_EQ(f.ask(), f.has) << f.name;
}

TEST(DeviceProfile, NoPatchesOnThisUnit)
{
    CEditorApp& app = wxGetApp();
    EXPECT_EQ(app.CreatePatch(), nullptr);
    EXPECT_EQ(app.CreatePatchBank(), nullptr);
}

TEST(DeviceProfile, LatestFirmwareIs1_0_10)
{
    // The parts are compared as numbers besides the text because a build of 10 has two digits: as
    // plain text "1.0.10" sorts before "1.0.9".
    const COSVersion latest = wxGetApp().GetLatestOSVersion();
    EXPECT_EQ(latest.GetMajor(), 1);
    EXPECT_EQ(latest.GetMinor(), 0);
    EXPECT_EQ(latest.GetBuild(), 10);
    EXPECT_EQ(latest.GetString(), "1.0.10");
}

// Every control index, against the kinds of the unit's controls.
TEST(DeviceProfile, ControlKindsByIndex)
{
    CEditorApp& app = wxGetApp();
    // The edition's templates hand out each state as the kind of its control.
    std::unique_ptr<CEditorTemplate> created(app.CreateTemplate());
    // Only borrowed: created keeps the ownership and must outlive every use of qx. The cast is
    // needed for the state getters called in the loop.
    auto* qx = dynamic_cast<CTrivexQXTemplate*>(created.get());
    ASSERT_NE(qx, nullptr);
    auto in = [](int index, int first, int last) { return index >= first && index <= last; };
    // Starts below 0 and runs well past 85, so the state getters must also return null, and the
    // kind queries false, for indexes outside the unit's controls.
    for (int index = -3; index <= 130; ++index)
    {
        const bool fixed = in(index, 0, 85);
        // These ranges hold 24 + 7 + 8 = 39 indexes and the button ranges 39 + 8 = 47, together
        // the 86 fixed controls 0 to 85.
        const bool continuous = in(index, 0, 23) || in(index, 63, 69) || in(index, 78, 85);
        const bool button = in(index, 24, 62) || in(index, 70, 77);
        EXPECT_EQ(app.IsContinuousControl(index), continuous) << index;
        EXPECT_EQ(app.IsButtonControl(index), button) << index;
        EXPECT_EQ(qx->GetContinuousControlState(index) != nullptr, continuous) << index;
        EXPECT_EQ(qx->GetButtonState(index) != nullptr, button) << index;
        EXPECT_EQ(app.IsEncoder(index), in(index, 8, 15)) << index;
        EXPECT_EQ(app.HasPotPickup(index), in(index, 0, 7) || in(index, 16, 23)) << index;
        EXPECT_EQ(app.IsWheel(index), index == 64 || index == 65) << index;
        EXPECT_EQ(app.IsAuxController(index), in(index, 66, 69)) << index;
        // Of the two wheels only 64 can send pitch bend; 65 cannot.
        EXPECT_EQ(app.CanSendPitchBend(index), index == 64 || in(index, 66, 69)) << index;
        // This range crosses the kinds: 70 to 77 are buttons, 78 to 85 continuous controls.
        EXPECT_EQ(app.CanSendDrumNote(index), in(index, 70, 85)) << index;
        EXPECT_FALSE(app.CanSendAftertouch(index)) << index;
        EXPECT_TRUE(app.CanHaveSnapshotValue(index)) << index;
        // Negative indexes are neither fixed nor imported, so the rule that imported is the
        // opposite of fixed holds only from 0 up.
        if (index >= 0)
        {
            EXPECT_EQ(app.IsImportedControl(index), !fixed) << index;
            EXPECT_FALSE(continuous && button) << index;
            EXPECT_EQ(continuous || button, fixed) << "every fixed control is one or the other: " << index;
        }
    }
    EXPECT_FALSE(app.IsImportedControl(85));
    EXPECT_TRUE(app.IsImportedControl(86));
    // Converted to unsigned, -1 would become a huge number above 85 and count as imported.
    EXPECT_FALSE(app.IsImportedControl(-1)) << "a signed comparison";
}

TEST(DeviceProfile, AboutTextShape)
{
    // The '\0' turns off wxSplit's escape character, a backslash by default, so every line break
    // separates. Empty pieces are kept: five breaks between the six lines and six after the last
    // make eleven, hence twelve pieces. The assertion on the count stops the test before a missing
    // line is indexed.
    const wxArrayString lines = wxSplit(wxGetApp().GetAboutText(), '\n', '\0');
    ASSERT_EQ(lines.size(), 12u); // six lines, then six line breaks
    EXPECT_TRUE(lines[0].StartsWith("Orvanta ")) << lines[0];
    EXPECT_TRUE(lines[0].EndsWith("Editor Version 1.1")) << lines[0];
    EXPECT_TRUE(lines[1].empty());
    EXPECT_TRUE(lines[2].Contains("Orvanta")) << lines[2];
    EXPECT_FALSE(lines[3].empty());
    EXPECT_TRUE(lines[4].empty());
    EXPECT_TRUE(lines[5].Contains("wxWidgets")) << lines[5];
    for (std::size_t i = 6; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].empty()) << i;
}

TEST(DeviceProfile, OSUpdateInstructionsNameTheUnitAndItsPorts)
{
    const wxString text = wxGetApp().GetOSUpdateInstructions();
    // The words of the unit's name stand in another order here than in GetProductName, so the two
    // texts cannot simply be swapped.
    EXPECT_TRUE(text.StartsWith("To ensure your Trivex QX Vento is ready to receive the OS update:\n\n"));
    EXPECT_TRUE(text.Contains("If you have selected \"Trivex QX MIDI\" as the MIDI output for this program,\n"));
    // The first port is quoted by the name GetDefaultMIDIPortName returns, the second by that name
    // with " [2]" added; renaming the port affects both phrases.
    EXPECT_TRUE(text.Contains("If you have selected \"Trivex QX MIDI [2]\",\n"));
    EXPECT_TRUE(text.EndsWith("\"Select MIDI devices...\"."));
}

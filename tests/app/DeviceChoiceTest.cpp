// The choice of the MIDI devices at start-up, and the device-lost notice of the idle pass.
#include <gtest/gtest.h>

#include "support/AppSession.h"
#include "app/MainFrame.h"
#include "app/Preferences.h"
#include "midi/MIDIDeviceManager.h"
#include "midi/VirtualMIDIBackend.h"
#include "support/TestApp.h"

namespace
{
const char* const kNotInUse =
    "Please select another device by choosing 'Device->Select MIDI input/output device...'";
const char* const kInUse = "Perhaps it is in use by another application?  Try closing other MIDI applications\n"
                           "such as sequencers etc. and then restart this program.";

// Another device first, then the unit: the device list is Sequencer, Trivex QX (sources), then
// Sequencer, Trivex QX (destinations).
std::shared_ptr<CVirtualMIDIBackend> SequencerAndUnit()
{
    auto midi = std::make_shared<CVirtualMIDIBackend>();
    midi->AddSource("Sequencer", "Out");
    midi->AddSource("Trivex QX", "Trivex QX MIDI");
    midi->AddDestination("Sequencer", "In");
    midi->AddDestination("Trivex QX", "Trivex QX MIDI");
    return midi;
}

// The stored devices, as the preferences file would hold them; start-up reads the file.
class DeviceChoice : public ::testing::Test
{
protected:
    void StoreDevices(const wxString& input, const wxString& output)
    {
        CAppSession::UsePrivateConfigurationFolder();
        LoadPreferences("Trivex Vento QX Editor");
        Preferences().inputDevice = input;
        Preferences().outputDevice = output;
        Preferences().startupAction = eStartupBlankWindow;
        SaveAndDeletePreferences();
    }
};
} // namespace

TEST_F(DeviceChoice, TheStoredDevicesAreChosen)
{
    StoreDevices("Sequencer: Out", "Sequencer: In");
    CAppSession session({}, SequencerAndUnit());
    ASSERT_TRUE(session.Started());
    EXPECT_TRUE(GetTestApp().GetMessages().empty());
    EXPECT_EQ(GetMIDIDeviceName(GetSelectedMIDIInput()), "Sequencer: Out");
    EXPECT_EQ(GetMIDIDeviceName(GetSelectedMIDIOutput()), "Sequencer: In");
}

TEST_F(DeviceChoice, WithoutStoredDevicesTheUnitsPortIsPreferred)
{
    StoreDevices("", "");
    CAppSession session({}, SequencerAndUnit());
    ASSERT_TRUE(session.Started());
    EXPECT_TRUE(GetTestApp().GetMessages().empty());
    EXPECT_EQ(GetMIDIDeviceName(GetSelectedMIDIInput()), "Trivex QX: Trivex QX MIDI");
    EXPECT_EQ(GetMIDIDeviceName(GetSelectedMIDIOutput()), "Trivex QX: Trivex QX MIDI");
}

TEST_F(DeviceChoice, AMissingInputIsReportedAndTheFirstIsTaken)
{
    // The output is missing too, but only the input's notice is shown.
    StoreDevices("Gone Unit: Port", "Gone Unit: Port");
    CAppSession session({}, SequencerAndUnit());
    ASSERT_TRUE(session.Started());
    const auto& messages = GetTestApp().GetMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              wxString("Unable to open the input device \"Gone Unit: Port\" which you were using before.\n\n") + kNotInUse);
    EXPECT_EQ(GetMIDIDeviceName(GetSelectedMIDIInput()), "Sequencer: Out");
    EXPECT_EQ(GetMIDIDeviceName(GetSelectedMIDIOutput()), "Sequencer: In");
}

TEST_F(DeviceChoice, AnInputThatCannotBeOpenedIsReportedAsInUse)
{
    auto midi = SequencerAndUnit();
    midi->SetOpenFails(midi->AddSource("Busy", "Port"), true);
    StoreDevices("Busy: Port", "Trivex QX: Trivex QX MIDI");
    CAppSession session({}, midi);
    ASSERT_TRUE(session.Started());
    const auto& messages = GetTestApp().GetMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              wxString("Unable to open the input device \"Busy: Port\" which you were using before.\n\n") + kInUse);
}

TEST_F(DeviceChoice, AMissingOutputAloneIsReported)
{
    StoreDevices("Trivex QX: Trivex QX MIDI", "Gone Unit: Port");
    CAppSession session({}, SequencerAndUnit());
    ASSERT_TRUE(session.Started());
    const auto& messages = GetTestApp().GetMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, wxString("Unable to find the output device \"Gone Unit: Port\" which you were using "
                                         "before.\n") + kNotInUse);
    EXPECT_EQ(GetMIDIDeviceName(GetSelectedMIDIOutput()), "Sequencer: In");
}

TEST_F(DeviceChoice, ALostInputIsReportedOnceAndNoTickRunsInsideTheNotice)
{
    // The unit's input is selected but its port cannot be opened: the idle step finds it on its
    // periodic port check.
    StoreDevices("", "");
    auto midi = std::make_shared<CVirtualMIDIBackend>();
    midi->SetOpenFails(midi->AddSource("Trivex QX", "Trivex QX MIDI"), true);
    midi->AddDestination("Trivex QX", "Trivex QX MIDI");
    CAppSession session({}, midi);
    ASSERT_TRUE(session.Started());
    ASSERT_EQ(GetSelectedMIDIInput(), 0);
    GetTestApp().ClearMessages();

    // While the notice is open its event loop runs, and the tick timer with it: no tick may do
    // its work inside the notice, neither from the loop nor from a timer that fires again inside
    // its own tick, as timers do on some platforms.
    int nestedPasses = 0;
    bool frameWorkInsideNotice = false;
    GetTestApp().SetMessageHook([&] {
        ++nestedPasses;
        session.Frame()->Invalidate();
        GetTestApp().RunEventLoopFor(100);
        EXPECT_FALSE(GetTestApp().TickNow());
        frameWorkInsideNotice = frameWorkInsideNotice || !session.Frame()->NeedsRefresh();
    });
    // Run ticks up to the one before the port check; the next idle pass makes the check.
    for (int tick = 0; tick < 200; ++tick)
        ASSERT_TRUE(PollMIDI()) << tick;
    session.Idle();
    GetTestApp().SetMessageHook(nullptr);

    ASSERT_EQ(GetTestApp().GetMessages().size(), 1u);
    EXPECT_TRUE(GetTestApp().GetMessages()[0].text.StartsWith("The input MIDI device is no longer accessible!"));
    EXPECT_EQ(nestedPasses, 1);
    EXPECT_FALSE(frameWorkInsideNotice);

    // Later checks find the port still missing, but the notice is not shown again.
    for (int tick = 0; tick < 200; ++tick)
        PollMIDI();
    session.Idle();
    EXPECT_EQ(GetTestApp().GetMessages().size(), 1u);
}

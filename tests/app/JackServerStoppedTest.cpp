// A JACK server that shuts down under a running editor: a JACK server of the test's own (the
// suite's shared one stays up for the others) with the stand-in unit on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/statusbr.h>

#include "FrameCommands.h"
#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "midi/MIDIDeviceManager.h"
#include "midi/RtMidiBackend.h"
#include "model/EditorTemplate.h"
#include "support/AppSession.h"
#include "support/JackProcesses.h"
#include "support/RealInput.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{

const wxString kDumpFailed = "Template dump failed!  Perhaps the USB connection to the Trivex Vento QX was lost, or "
                             "the driver is in use by another application.\n\n"
                             "Close all other MIDI applications and try again.";
const wxString kInputLost = "The input MIDI device is no longer accessible!\n\n"
                            "Please ensure the device is turned on and plugged in correctly, then restart the editor";

TEST(JackServerStopped, TheNextSendFailsAndTheEditorKeepsRunning)
{
    if (!IsSharedJackServerRunning())
        GTEST_SKIP() << "no JACK server for the tests (tests/run-all.sh starts one)";
    if (!CStandInUnit::IsBuilt())
        GTEST_SKIP() << "the stand-in unit is built with the tools";
    CPrivateJackServer server;
    if (!server.Start()) // JACK runs at most eight servers on a machine, the tests' among them
        GTEST_SKIP() << "a JACK server of the test's own did not start (too many on this machine?)";
    CStandInUnit unit;
    ASSERT_TRUE(unit.Start("TrivexVentoQX"));
    CAppSession::StorePreferences({"InputDevice=" + unit.GetOutPortName(), "OutputDevice=" + unit.GetInPortName()});
    CAppSession session({}, std::make_shared<CRtMidiBackend>(eMIDISystem::JACK));
    ASSERT_TRUE(session.Started());
    ASSERT_TRUE(unit.WaitForConnection());
    CMainFrame* frame = session.Frame();
    ASSERT_TRUE(RunNewCommand(frame));
    GetTestApp().ClearMessages();
    GetTestApp().ResetDeviceLostNotice();
    auto status = [frame] { return frame->GetStatusBar()->GetStatusText(0); };

    RunMenuCommand(frame, kIdUpload);
    ASSERT_TRUE(SettleInputUntil([&] { return status() == "Template dump completed"; }, 3000)) << status();
    ASSERT_TRUE(unit.WaitForReceived(1));
    EXPECT_EQ(unit.GetReceived()[0], frame->GetCurrentTemplate()->ToSysEx().GetBytes());

    server.Stop();
    SettleInput(300); // the editor hears of it

    for (int attempt = 0; attempt < 2; ++attempt)
    {
        SCOPED_TRACE(attempt);
        GetTestApp().ClearMessages();
        RunMenuCommand(frame, kIdUpload);
        ASSERT_TRUE(SettleInputUntil([&] { return status() == "Template dump failed!"; }, 3000)) << status();
        EXPECT_EQ(GetTestApp().GetMessages().size(), 1u);
        EXPECT_EQ(GetTestApp().GetMessages()[0].text, kDumpFailed);
        frame->SetStatusText("", 0);
    }
    EXPECT_EQ(unit.GetReceived().size(), 1u);

    // Listening goes on in the editor, and its port check reports the input lost.
    GetTestApp().ClearMessages();
    RunMenuCommand(frame, kIdListen, true);
    EXPECT_TRUE(IsListeningForSysEx());
    EXPECT_TRUE(SettleInputUntil([] { return !GetTestApp().GetMessages().empty(); }, 8000));
    ASSERT_EQ(GetTestApp().GetMessages().size(), 1u);
    EXPECT_EQ(GetTestApp().GetMessages()[0].text, kInputLost);
    EXPECT_EQ(session.Frame(), frame) << "the editor keeps running";
}

} // namespace

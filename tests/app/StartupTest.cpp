// The real start-up, idle processing and exit of the application object.
#include <gtest/gtest.h>

#include <wx/filename.h>

#include "support/AppSession.h"
#include "app/MainFrame.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"
#include "midi/MIDIDeviceManager.h"
#include "view/DevicePanel.h"

namespace
{
// Gives a path that nothing here creates, so that an attempt to open it shows up as a "Cannot find
// file" message.
wxString MissingFile(const wxString& name)
{
    return wxFileName(wxFileName::GetTempDir(), "te-missing-" + name).GetFullPath();
}
} // namespace

TEST(Startup, WithoutMIDIDevicesShowsTheNoDeviceNoticeAndTheMainWindow)
{
    // The first argument is the command line, empty here, and the second the set of MIDI devices.
    CAppSession session({}, CAppSession::NoDevices());
    ASSERT_TRUE(session.Started());
    const auto& messages = GetTestApp().GetMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Unable to find any MIDI input and/or output devices!\n\n"
                                "You may still edit templates, but will be unable to transfer them to/from the hardware.");
    EXPECT_EQ(messages[0].style, wxOK);
    // The notice does not end start-up: the window still appears, with -1 as the selected input
    // and output.
    EXPECT_TRUE(session.Frame()->IsShown());
    EXPECT_EQ(GetSelectedMIDIInput(), -1);
    EXPECT_EQ(GetSelectedMIDIOutput(), -1);
}

TEST(Startup, ShowsTheMainWindowAsTopWindow)
{
    CAppSession session;
    ASSERT_TRUE(session.Started());
    EXPECT_TRUE(GetTestApp().GetMessages().empty());
    CMainFrame* frame = session.Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(wxTheApp->GetTopWindow(), frame);
    EXPECT_EQ(frame->GetTitle(), "Trivex Vento QX Editor - No Template Loaded");
    EXPECT_EQ(wxTheApp->GetVendorName(), "Orvanta");
    EXPECT_EQ(wxTheApp->GetAppName(), "Trivex Vento QX Editor");
    EXPECT_EQ(frame->GetCurrentTemplate(), nullptr);
    // No resize border and no maximise box: the window has the size of the drawing.
    EXPECT_FALSE(frame->HasFlag(wxRESIZE_BORDER));
    EXPECT_FALSE(frame->HasFlag(wxMAXIMIZE_BOX));
    // The cast to a reference throws if the panel is of another class, so a wrong panel fails the
    // test at this point.
    const CDevicePanel& panel = dynamic_cast<CDevicePanel&>(*frame->GetPanel());
    ASSERT_TRUE(panel.HasBackground());
    EXPECT_EQ(frame->GetClientSize(), wxSize(panel.GetBackgroundWidth(), panel.GetBackgroundHeight()));
}

TEST(Startup, FilesOnTheCommandLineOpenInArgumentOrder)
{
    const wxString first = MissingFile("first.syx");
    const wxString second = MissingFile("second.syx");
    // Both files are missing on purpose. Two messages in argument order show that the first
    // failure does not keep the second file from being tried.
    CAppSession session({first, second});
    ASSERT_TRUE(session.Started());
    const auto& messages = GetTestApp().GetMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "Cannot find file: " + first + "\n\nIt may have been moved or deleted.");
    EXPECT_EQ(messages[1].text, "Cannot find file: " + second + "\n\nIt may have been moved or deleted.");
    EXPECT_EQ(messages[0].style, wxOK);
    EXPECT_EQ(session.Frame()->GetTemplateCount(), 0);
}

TEST(Startup, FailsWithoutThePixelFont)
{
    // A resources folder with everything but the font.
    ScratchFolder resources;
    // Everything else is copied, so the missing font is the one thing that can stop start-up.
    for (const char* name : {"Common.xrc", "TrivexQXVentoEditor.xrc", "Background.png"})
        ASSERT_TRUE(wxCopyFile(wxString(TE_TEST_RESOURCE_DIR) + "/" + name, resources / name));
    CAppSession session({}, CAppSession::ConnectedUnit(), resources.GetPath());
    // The failure is silent: no frame is left behind and no message is shown.
    EXPECT_FALSE(session.Started());
    EXPECT_EQ(GetTestApp().GetMainFrame(), nullptr);
    EXPECT_TRUE(GetTestApp().GetMessages().empty());
}

TEST(Startup, TicksBeforeAndAfterTheFrameLeaveItAlone)
{
    // Start-up's notices come before the frame, and the ticks run while one is open: they must
    // not reach a frame.
    bool tickedBeforeTheFrame = false;
    // Set before the session is constructed, because the notice appears during construction. The
    // hook runs while the notice is open.
    GetTestApp().SetMessageHook([&] {
        // The frame is checked first, so the wait for a tick counts only if there is no frame yet.
        tickedBeforeTheFrame = GetTestApp().GetMainFrame() == nullptr && GetTestApp().WaitForTick();
    });
    CAppSession session({}, CAppSession::NoDevices()); // with the no-device notice
    // The hook refers to a local variable, so it is removed as soon as start-up is over.
    GetTestApp().SetMessageHook(nullptr);
    ASSERT_TRUE(session.Started());
    EXPECT_TRUE(tickedBeforeTheFrame);

    // After the window has gone the ticks go on until the exit sequence.
    ASSERT_TRUE(session.CloseWindow());
    // Closing the window takes the frame away while the timer keeps running; only Exit stops it. A
    // tick in between must therefore cope with having no frame.
    EXPECT_EQ(GetTestApp().GetMainFrame(), nullptr);
    EXPECT_TRUE(GetTestApp().WaitForTick());
    session.Exit();
    EXPECT_FALSE(GetTestApp().IsTicking());
}

TEST(Startup, ClosingTheWindowWithNothingOpenAsksNothing)
{
    CAppSession session;
    ASSERT_TRUE(session.Started());
    // Drops whatever start-up may have reported, so that the check below sees only messages from
    // closing.
    GetTestApp().ClearMessages();
    EXPECT_TRUE(session.CloseWindow());
    EXPECT_TRUE(GetTestApp().GetMessages().empty());
}

TEST(Startup, TheTwoDeviceLostNoticesShowOnceBetweenThem)
{
    CAppSession session;
    ASSERT_TRUE(session.Started());
    GetTestApp().ClearMessages();
    // Three reports give one message. The first report decides the text, here the one for the
    // input, and it silences the output report as well as its own repeat.
    GetTestApp().ReportInputDeviceLost();
    GetTestApp().ReportOutputDeviceLost();
    GetTestApp().ReportInputDeviceLost();
    const auto& messages = GetTestApp().GetMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "The input MIDI device is no longer accessible!\n\n"
                                "Please ensure the device is turned on and plugged in correctly, then restart the editor");
}

TEST(Startup, AnIdlePassRepaintsOnlyWhenInvalidated)
{
    CAppSession session;
    ASSERT_TRUE(session.Started());
    CMainFrame* frame = session.Frame();
    // This first pass uses up any repaint left over from start-up, so the flag is known to be down
    // before Invalidate raises it.
    session.Idle();
    EXPECT_FALSE(frame->NeedsRefresh());
    frame->Invalidate();
    EXPECT_TRUE(frame->NeedsRefresh());
    session.Idle();
    EXPECT_FALSE(frame->NeedsRefresh());
}

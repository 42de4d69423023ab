// The main frame's transfers with a unit on the virtual MIDI system: sending the current
// template, listening for a dump, the received templates with their notices (conversion,
// rejection, old firmware), and the status texts of the short messages.
#include <gtest/gtest.h>

#include <memory>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include "support/AppSession.h"
#include "FrameCommands.h"
#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "app/Preferences.h"
#include "midi/MIDIDeviceManager.h"
#include "midi/VirtualMIDIBackend.h"
#include "model/TrivexQXTemplate.h"
#include "transfers/OldOSDialog.h"
#include "transfers/SelectMIDIDevices.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{
// The firmware versions as the header packs them: 1.0.10 is the newest this edition knows.
constexpr unsigned char kVersion1_0 = 8;
// Goes into byte 10 of a received message, after kVersion1_0 in byte 9. The tests expect no old
// firmware notice for this build and expect one for kBuild09.
constexpr unsigned char kBuild10 = 10;
constexpr unsigned char kBuild09 = 9;

// Runs the real frame against a virtual MIDI backend that plays the unit. A test chooses a menu
// command or lets the unit send bytes, runs an idle pass, then reads the outcome from the status
// bar, the recorded message boxes and the frame's templates.
class MainFrameTransfers : public ::testing::Test
{
protected:
    // The directions are the unit's: its source is what the editor listens to, its destination
    // what the editor sends to. The returned ids are kept because Deliver, GetSent and
    // RemoveEndpoint take them to name an endpoint.
    MainFrameTransfers()
        : m_midi(std::make_shared<CVirtualMIDIBackend>()),
          m_unitOut(m_midi->AddSource("Trivex QX", "Trivex QX MIDI")),
          m_unitIn(m_midi->AddDestination("Trivex QX", "Trivex QX MIDI")),
          m_session({}, m_midi)
    {
    }

    // Messages left from the start of the session are dropped, so that a test's counts cover only
    // its own. The old firmware notice is turned on again because one test below turns it off.
    void SetUp() override
    {
        ASSERT_TRUE(m_session.Started());
        m_frame = m_session.Frame();
        GetTestApp().ClearMessages();
        Preferences().showOldOSDialog = 1;
    }

    // A template of this edition as the unit sends it, made by the firmware 1.0.build.
    static CSysExStream UnitTemplate(const wxString& name, unsigned char build)
    {
        CSysExStream message = QXTemplateMessage(name);
        // The version is written over the finished message, so only these two bytes tell one
        // firmware from another: kBuild09 gives 8, 9 and kBuild10 gives 8, 10.
        message[9] = kVersion1_0;
        message[10] = build;
        return message;
    }

    // The ASSERT leaves only this helper when it fails: the calling test is marked as failed but
    // goes on.
    void Listen()
    {
        RunMenuCommand(m_frame, kIdListen, true);
        ASSERT_TRUE(IsListeningForSysEx());
    }

    // The unit sends the message; the next idle pass takes it in.
    void UnitSends(const CSysExStream& message)
    {
        ASSERT_TRUE(m_midi->Deliver(m_unitOut, {message.GetBytes()}));
        m_session.Idle();
    }

    // Field 0 holds the general status text, fields 1 to 4 the details of a short message.
    wxString Status(int field = 0) const { return m_frame->GetStatusBar()->GetStatusText(field); }
    // Returns a copy, so a result kept in a variable would not show messages that come later; the
    // tests call it anew for each check.
    std::vector<CTestApp::Message> Messages() const { return GetTestApp().GetMessages(); }
    bool ListenChecked() const { return m_frame->GetMenuBar()->IsChecked(kIdListen); }

    // Members are built in the order of their declaration: the backend first, then its two
    // endpoints, then the session. The session must stay after them, so that the unit is already
    // there when the editor starts.
    std::shared_ptr<CVirtualMIDIBackend> m_midi;
    std::string m_unitOut;
    std::string m_unitIn;
    CAppSession m_session;
    CMainFrame* m_frame = nullptr;
};
} // namespace

TEST_F(MainFrameTransfers, UploadSendsTheCurrentTemplateAsASingleTemplate)
{
    ASSERT_TRUE(RunNewCommand(m_frame));
    CEditorTemplate* current = m_frame->GetCurrentTemplate();
    // Set on purpose, so that the zero expected in byte 7 shows that the upload turned the flag
    // off. The sent bytes are also compared with a ToSysEx made after the send, so the template
    // itself must have the flag off by then.
    current->SetBulkFlag(true);
    current->SetName("Upload");

    RunMenuCommand(m_frame, kIdUpload);
    // Read before the idle pass: this text stands only until that pass reports the completed dump.
    EXPECT_EQ(Status(), "Sending template to device: Trivex QX: Trivex QX MIDI");
    m_session.Idle();
    const std::vector<CVirtualMIDIBackend::Bytes> sent = m_midi->GetSent(m_unitIn);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], current->ToSysEx().GetBytes());
    EXPECT_EQ(sent[0][7], 0); // not an entry of a bulk dump
    EXPECT_EQ(sent[0].size(), static_cast<std::size_t>(CTrivexQXTemplate::kSysExSize));
    EXPECT_EQ(Status(), "Template dump completed");
    EXPECT_TRUE(Messages().empty());
}

// A send the system refuses, and one to a unit unplugged after its port opened (a send that would
// go nowhere): both are reported as failed, and nothing says the dump was completed.
TEST_F(MainFrameTransfers, ASendThatCannotReachTheUnitIsReportedAsFailed)
{
    ASSERT_TRUE(RunNewCommand(m_frame));
    // The unplugged case must come last, since the removed endpoint is not added again.
    for (bool unplugged : {false, true})
    {
        SCOPED_TRACE(unplugged ? "unplugged" : "refused");
        // Both passes share one session, so the first pass's notice would otherwise be counted in
        // the second.
        GetTestApp().ClearMessages();
        if (unplugged)
        {
            // Takes back the refusal set in the first pass, so that the missing endpoint alone
            // makes this send fail.
            m_midi->SetCompletion(CVirtualMIDIBackend::eCompletion::Immediate);
            m_midi->RemoveEndpoint(m_unitIn);
        }
        else
        {
            m_midi->SetCompletion(CVirtualMIDIBackend::eCompletion::Refused);
        }
        RunMenuCommand(m_frame, kIdUpload);
        m_session.Idle();
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text,
                  "Template dump failed!  Perhaps the USB connection to the Trivex Vento QX was lost, or the driver "
                  "is in use by another application.\n\nClose all other MIDI applications and try again.");
        EXPECT_EQ(Status(), "Template dump failed!");
    }
    EXPECT_TRUE(m_midi->GetSent(m_unitIn).empty());
}

// While the frame listens, the unit's output goes: the idle passes' port check brings the notice
// (before, nothing showed while listening).
TEST_F(MainFrameTransfers, AnInputUnpluggedWhileListeningBringsTheDeviceLostNotice)
{
    GetTestApp().ResetDeviceLostNotice();
    Listen();
    m_midi->RemoveEndpoint(m_unitOut);
    // Leaves at the first notice and gives up after 201 passes, so that a missing notice fails the
    // check below instead of looping forever.
    for (int pass = 0; pass < 201 && Messages().empty(); ++pass)
        m_session.Idle();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "The input MIDI device is no longer accessible!\n\n"
                                  "Please ensure the device is turned on and plugged in correctly, then restart the "
                                  "editor");
    EXPECT_TRUE(IsListeningForSysEx()) << "the user ends the listen";
}

TEST_F(MainFrameTransfers, UploadStopsAListen)
{
    ASSERT_TRUE(RunNewCommand(m_frame));
    Listen();
    RunMenuCommand(m_frame, kIdUpload);
    // The listening state and the menu's check mark are separate, so both are checked: a stopped
    // listen could leave the mark behind.
    EXPECT_FALSE(IsListeningForSysEx());
    EXPECT_FALSE(ListenChecked());
}

TEST_F(MainFrameTransfers, AReceivedTemplateIsAddedUnnamedAndEndsTheListen)
{
    Listen();
    EXPECT_EQ(Status(), "Listening for template dump from device: Trivex QX: Trivex QX MIDI");
    EXPECT_TRUE(ListenChecked());

    UnitSends(UnitTemplate("Received", kBuild10));
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(m_frame->GetTemplateCount(), 1);
    CEditorTemplate* received = m_frame->GetCurrentTemplate();
    // A received template has no file behind it, so it counts as unnamed and unsaved and its title
    // carries the mark. Taking it in is no edit, so there is nothing to undo.
    EXPECT_FALSE(received->IsNamed());
    EXPECT_FALSE(received->IsSaved());
    EXPECT_FALSE(received->CanUndo());
    EXPECT_TRUE(received->GetTitle().Contains("Received"));
    EXPECT_TRUE(m_frame->GetTitle().EndsWith("*"));
    EXPECT_FALSE(IsListeningForSysEx());
    EXPECT_FALSE(ListenChecked());
    EXPECT_EQ(Status(), "Template dump completed");

    // A second dump finds nobody listening.
    UnitSends(UnitTemplate("Second", kBuild10));
    EXPECT_EQ(m_frame->GetTemplateCount(), 1);
}

TEST_F(MainFrameTransfers, ListeningTwiceStopsTheListen)
{
    Listen();
    // Listen is a check item: the command carries the state after the click, true to start and
    // false to stop.
    RunMenuCommand(m_frame, kIdListen, false);
    EXPECT_FALSE(IsListeningForSysEx());
    EXPECT_FALSE(ListenChecked());
    EXPECT_EQ(Status(), "Stopped listening for template dumps");
}

TEST_F(MainFrameTransfers, AReceivedTemplateOfAnotherUnitIsConvertedWithANotice)
{
    Listen();
    UnitSends(TrivexTemplateMessage());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text,
              "This template has been recieved from a Trivex.\n\nIt has been converted to a Trivex Vento QX template, "
              "which will not load back onto the Trivex.\n\nYou can find all of the controls from the original "
              "template by right-clicking on a control and choosing \"Imported Controls\".");
    ASSERT_EQ(m_frame->GetTemplateCount(), 1);
    EXPECT_GT(m_frame->GetCurrentTemplate()->GetImportedControlCount(), 0u);
    EXPECT_FALSE(m_frame->GetCurrentTemplate()->IsNamed());
}

TEST_F(MainFrameTransfers, ADumpThatIsNoTemplateIsRejectedWithANotice)
{
    Listen();
    CSysExStream foreign;
    // 0xF0 and 0xF7 open and close a SysEx message, so this is a complete dump and is refused for
    // its content, not for being cut short.
    for (int byte : {0xF0, 0x7E, 0x01, 0x02, 0x03, 0x04, 0xF7})
        foreign.PushByte(static_cast<unsigned char>(byte));
    UnitSends(foreign);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text,
              "The dump received was not a valid template.\n\nEither the dump came from another device, was "
              "corrupted, or you started listening in the middle of the dump.");
    EXPECT_EQ(m_frame->GetTemplateCount(), 0);
    EXPECT_FALSE(IsListeningForSysEx());
    EXPECT_FALSE(ListenChecked());
}

TEST_F(MainFrameTransfers, ATemplateFromAnOlderFirmwareBringsTheNoticeUntilTurnedOff)
{
    Listen();
    wxString caption;
    // The first function causes the dialog, the second acts on it while it is open. The result
    // tells whether a dialog came up at all, which the later calls use to show that none did.
    const bool shown = RunWithModalDialog([&] { UnitSends(UnitTemplate("Old", kBuild09)); },
                                          [&](wxDialog& dialog) {
                                              caption = dialog.GetTitle();
                                              auto* notice = dynamic_cast<COldOSDialog*>(&dialog);
                                              ASSERT_NE(notice, nullptr);
                                              // SetValue sends no checkbox event, so the choice
                                              // can only reach the preference by being read from
                                              // the box when OK is handled.
                                              notice->GetDontShowAgainBox()->SetValue(true);
                                              wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                                              dialog.GetEventHandler()->ProcessEvent(ok);
                                          });
    EXPECT_TRUE(shown);
    EXPECT_EQ(caption, "Old operating system detected");
    EXPECT_EQ(Preferences().showOldOSDialog, 0);
    EXPECT_EQ(m_frame->GetTemplateCount(), 1); // the template is taken all the same

    // The first dump ended the listen, so the second needs a new one.
    Listen();
    EXPECT_FALSE(RunWithModalDialog([&] { UnitSends(UnitTemplate("Old again", kBuild09)); }, [](wxDialog&) {}));
    EXPECT_EQ(m_frame->GetTemplateCount(), 2);
}

TEST_F(MainFrameTransfers, TheNoticeLeftOnStaysOnAndTheNewestFirmwareBringsNone)
{
    Listen();
    // OK is pressed with the box left alone: closing the notice must not by itself turn it off.
    EXPECT_TRUE(RunWithModalDialog([&] { UnitSends(UnitTemplate("Old", kBuild09)); }, [](wxDialog& dialog) {
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        dialog.GetEventHandler()->ProcessEvent(ok);
    }));
    EXPECT_EQ(Preferences().showOldOSDialog, 1);

    Listen();
    EXPECT_FALSE(RunWithModalDialog([&] { UnitSends(UnitTemplate("New", kBuild10)); }, [](wxDialog&) {}));
    EXPECT_EQ(m_frame->GetTemplateCount(), 2);
}

TEST_F(MainFrameTransfers, AShortMessageFillsTheStatusFields)
{
    // 0xB2 is a control change (high half 0xB) on channel 2 counted from 0 (low half), which the
    // status bar shows as "Channel: 3".
    ASSERT_TRUE(m_midi->Deliver(m_unitOut, {{0xB2, 74, 100}}));
    m_session.Idle();
    EXPECT_EQ(Status(0), "Received MIDI message");
    EXPECT_EQ(Status(1), "CC");
    EXPECT_EQ(Status(2), "Channel: 3");
    EXPECT_FALSE(Status(3).empty());
    EXPECT_FALSE(Status(4).empty());
}

TEST_F(MainFrameTransfers, TicksGoOnWhileADialogOpenedFromAMenuIsOpen)
{
    // The About box is modal; the ticks run in its event loop, so what the unit sends meanwhile
    // reaches the status bar before the box is closed.
    wxString statusWhileOpen;
    EXPECT_TRUE(RunWithModalDialog([&] { RunMenuCommand(m_frame, kIdAbout); }, [&](wxDialog&) {
        ASSERT_TRUE(m_midi->Deliver(m_unitOut, {{0xB2, 74, 100}}));
        ASSERT_TRUE(GetTestApp().WaitForTick());
        // Copied while the box is open; read after it closes, the text could come from a later
        // tick and prove nothing.
        statusWhileOpen = Status(0);
    }));
    EXPECT_EQ(statusWhileOpen, "Received MIDI message");
}

// Each of the four texts of a short message shows whole in its field, with the font the status
// bar has on this desktop; the fields together keep the window's width.
TEST_F(MainFrameTransfers, TheTextsOfEveryKindOfShortMessageFitTheirStatusFields)
{
    // One message of each kind, with values that give long texts: the low half 0xF is channel 16,
    // and 127 is the highest data value. 0xC and 0xD messages carry one data byte, the others two.
    const std::vector<CVirtualMIDIBackend::Bytes> messages = {
        {0xCF, 127},      {0x9F, 127, 127}, {0x8F, 127, 127}, {0xBF, 127, 127},
        {0xAF, 127, 127}, {0xDF, 127},      {0xEF, 127, 127},
    };
    wxStatusBar* statusBar = m_frame->GetStatusBar();
    for (const CVirtualMIDIBackend::Bytes& message : messages)
    {
        ASSERT_TRUE(m_midi->Deliver(m_unitOut, {message}));
        m_session.Idle();
        for (int field = 1; field <= 4; ++field)
        {
            wxRect rect;
            ASSERT_TRUE(statusBar->GetFieldRect(field, rect));
            const wxString text = Status(field);
            // The status bar draws a field's text inside a margin of 2 pixels on either side.
            EXPECT_LE(statusBar->GetTextExtent(text).x, rect.width - 4)
                << "\"" << text << "\" is clipped in field " << field;
        }
    }
    // The last message sent was 0xEF, a pitch bend; this shows that the loop measured fresh texts.
    EXPECT_EQ(Status(1), "Pitchbend");
    int total = 0;
    // wxWidgets gives a field of variable width as a negative number, which would spoil this sum;
    // the total matches only with widths set in pixels.
    for (int field = 0; field < statusBar->GetFieldsCount(); ++field)
        total += statusBar->GetStatusWidth(field);
    EXPECT_EQ(total, m_frame->GetClientSize().x);
}

TEST_F(MainFrameTransfers, ChoosingTheDevicesEndsAListenAndShowsTheSelection)
{
    Listen();
    bool selectionShown = false;
    EXPECT_TRUE(RunWithModalDialog([&] { RunMenuCommand(m_frame, kIdSelectMIDIDevices); },
                                   [&](wxDialog& dialog) {
                                       selectionShown = dynamic_cast<CSelectMIDIDevices*>(&dialog) != nullptr;
                                       // Checked inside the dialog, because the listen must end
                                       // before the selection is shown, not when it closes.
                                       EXPECT_FALSE(IsListeningForSysEx());
                                   }));
    EXPECT_TRUE(selectionShown);
    EXPECT_FALSE(ListenChecked());
    // Only the check mark goes; the item stays enabled, so that a new listen can be started.
    EXPECT_TRUE(m_frame->GetMenuBar()->IsEnabled(kIdListen));
}

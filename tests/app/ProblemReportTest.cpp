// Problem reports: where their settings come from, the mail the local server receives (headers,
// line breaks, the attachment), the secure forms of the connection, and the report dialog as
// the user meets it, while it sends and after.
#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/uiaction.h>

#include "FakeSMTPServer.h"
#include "ReportTestSupport.h"
#include "app/MailSender.h"
#include "app/MailSettings.h"
#include "app/MyDialog.h"
#include "app/ProblemReport.h"
#include "support/TestApp.h"
#include "support/ToolkitWindows.h"
#include "support/WxStringPrinter.h"

namespace
{
// No user or password is set, so mails sent with these settings need no login. They are passed
// straight to the sending functions and bypass the settings file, which WriteMailSettings fills
// with the same addresses.
MailSettings LoopbackSettings(int port)
{
    MailSettings settings;
    settings.server = "127.0.0.1";
    settings.port = port;
    settings.sender = "reports@example.org";
    settings.reportMailbox = "support@example.org";
    return settings;
}

// These bytes would not survive being handled as text: a zero byte that ends a C string, values
// above 0x7F, and a bare LF and a bare CR that line-break conversion would rewrite.
const std::vector<unsigned char> kAttachment = {0x00, 0xF0, 0x7F, 0xF7, '\n', 'A', '\r', '.'};

// The headline expected when ShowProblemReport gets an empty message. A message that is not empty
// takes its place, as the data error test shows.
const wxString kStandardHeadline =
    "Trivex Vento QX Editor has encountered a problem and needs to close.\n"
    "We are very sorry for the inconvenience";

// Built from a range rather than a pointer, so the zero byte at the start does not cut the string
// short and all eight bytes are compared.
std::string AsText(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}
} // namespace

// Walks through four states of one settings file: absent, complete without a login, complete with
// a login, and with an impossible port. Each WriteMailSettings call replaces the whole file, so
// the order of the blocks matters.
TEST_F(ReportTest, MailSettingsComeFromTheirFileAndAPasswordStaysTheUsersOwn)
{
    // The home folder is new for this test, so no file exists yet and the defaults show: port 25,
    // an empty server and therefore incomplete settings.
    const MailSettings none = LoadMailSettings(Title());
    EXPECT_TRUE(none.server.empty());
    EXPECT_EQ(none.port, 25);
    EXPECT_FALSE(none.IsComplete());
    EXPECT_FALSE(none.HasLogin());

    WriteMailSettings(2525);
    const MailSettings read = LoadMailSettings(Title());
    EXPECT_EQ(read.server, "127.0.0.1");
    EXPECT_EQ(read.port, 2525);
    EXPECT_EQ(read.sender, "reports@example.org");
    EXPECT_EQ(read.reportMailbox, "support@example.org");
    EXPECT_TRUE(read.IsComplete());
    EXPECT_FALSE(read.HasLogin());
    EXPECT_EQ(GetMailSettingsFilePath(Title()),
              m_home.GetPath() + "/.config/" + Title() + "/ProblemReport.conf");

    const std::string path(GetMailSettingsFilePath(Title()).utf8_str());
    // The password holds a space and a "#", so it also shows that neither ends the value nor
    // starts a comment when the file is read.
    WriteMailSettings(587, "support@example.org", "MailUser=reporter\nMailPassword=s3cret #1\n");
    // The mode is widened on purpose before loading. The 0600 found afterwards can then only come
    // from LoadMailSettings itself.
    chmod(path.c_str(), 0644);
    const MailSettings login = LoadMailSettings(Title());
    EXPECT_EQ(login.user, "reporter");
    EXPECT_EQ(login.password, "s3cret #1");
    EXPECT_TRUE(login.HasLogin());
    struct stat status;
    // This has to stop the test on failure, because status is left unset when stat fails.
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the permissions.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // 70000 is above 65535, the highest TCP port. Every other value in the file is valid, so the
    // port alone makes the settings incomplete.
    WriteMailSettings(70000);
    EXPECT_FALSE(LoadMailSettings(Title()).IsComplete());
}

// The mail as it arrives: the envelope, the headers a mail must have, CR LF throughout, the text
// and the attached bytes exactly as given.
TEST_F(ReportTest, TheServerReceivesAWholeMailWithTheFileAttached)
{
    // The spaces in the name matter: they are why the filename in the part's header is expected in
    // quotes further down.
    const wxString path = m_home.GetPath() + "/Trivex Vento QX EditorSyxDiff.bin";
    WriteBytes(std::string(path.utf8_str()), kAttachment);
    FakeSMTPServer server;
    // The line holding a single dot would end the mail early in SMTP if it were not escaped on the
    // way. The literal is split after \x9C because the following "C" and "a" are hex digits and
    // would be read as part of the escape.
    const wxString description = wxString::FromUTF8("Opened \xE2\x80\x9C" "Caf\xC3\xA9\xE2\x80\x9D\n.\nthen saved");
    EXPECT_TRUE(SendProblemReport(LoopbackSettings(server.Port()), "user@example.net", "support@example.org",
                                  "Subject line", description, path));
    const std::vector<FakeSMTPServer::Mail> mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    // The envelope sender comes from the settings. The user's own address appears in Reply-To and
    // nowhere in the envelope.
    EXPECT_EQ(mails[0].from, "<reports@example.org>");
    EXPECT_EQ(mails[0].to, "<support@example.org>");
    EXPECT_FALSE(server.SawBareLineFeed());
    EXPECT_TRUE(HasOnlyCRLF(mails[0].text));

    const ReceivedMail mail = ParseMail(mails[0].text);
    // The count is tested first because at() throws for a missing field. The values change with
    // every mail, so they are only required to be there.
    for (const char* field : {"date", "message-id", "mime-version"})
        EXPECT_FALSE(mail.headers.count(field) == 0 || mail.headers.at(field).empty()) << field;
    EXPECT_EQ(mail.headers.at("from"), "<reports@example.org>");
    EXPECT_EQ(mail.headers.at("to"), "<support@example.org>");
    EXPECT_EQ(mail.headers.at("reply-to"), "<user@example.net>");
    EXPECT_EQ(mail.headers.at("subject"), "Subject line");
    // The id ends in example.org, the domain of the configured addresses, and not in the user's
    // example.net.
    EXPECT_NE(mail.headers.at("message-id").find("@example.org>"), std::string::npos);
    // Stops here on a wrong count, since the checks below index both parts.
    ASSERT_EQ(mail.parts.size(), 2u);
    EXPECT_NE(mail.parts[0].headers.at("content-type").find("text/plain"), std::string::npos);
    // In the description each LF has become CR LF, and the line with the single dot arrives with
    // exactly one dot.
    EXPECT_EQ(mail.parts[0].body, "Opened \xE2\x80\x9C" "Caf\xC3\xA9\xE2\x80\x9D\r\n.\r\nthen saved");
    EXPECT_NE(mail.parts[1].headers.at("content-disposition").find("filename=\"Trivex Vento QX EditorSyxDiff.bin\""),
              std::string::npos);
    // Unlike the description, the attachment keeps its bare LF and bare CR, as the transfer
    // encoding carries bytes and not lines.
    EXPECT_EQ(mail.parts[1].body, AsText(kAttachment));
    EXPECT_TRUE(wxFileName::FileExists(path)); // deleting is the dialog's business
}

// What the user types cannot add headers or recipients.
TEST_F(ReportTest, LineBreaksInTheAddressAddNoHeader)
{
    const wxString path = m_home.WriteFile("data.bin", "mask");
    FakeSMTPServer server;
    // The address carries a CR LF and the subject a bare LF, so both kinds of line break are
    // tried.
    EXPECT_TRUE(SendProblemReport(LoopbackSettings(server.Port()), "me@example.net\r\nBcc: all@example.com",
                                  "support@example.org", "Subject\nX-Injected: 1", "", path));
    const std::vector<FakeSMTPServer::Mail> mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    const ReceivedMail mail = ParseMail(mails[0].text);
    EXPECT_EQ(mail.headers.count("bcc"), 0u);
    EXPECT_EQ(mail.headers.count("x-injected"), 0u);
    // The break is taken out and nothing is put in its place, so the two halves run together
    // inside one address. Had the field been folded instead, ParseMail would have joined the
    // halves with a space.
    EXPECT_EQ(mail.headers.at("reply-to"), "<me@example.netBcc: all@example.com>");
}

// Encryption is used when it can be had but is not required as long as the settings hold no login.
// The mail succeeds either way, so only the transcript shows that the upgrade was requested.
TEST_F(ReportTest, StartTLSIsAskedForWhenTheServerOffersIt)
{
    const wxString path = m_home.WriteFile("data.bin", "mask");
    FakeSMTPServer::Options options;
    options.extensions = {"STARTTLS"};
    FakeSMTPServer server(options);
    // This server turns the upgrade down; without a login to protect the mail then goes plain.
    EXPECT_TRUE(SendProblemReport(LoopbackSettings(server.Port()), "", "support@example.org", "S", "", path));
    const std::vector<std::string> transcripts = server.Transcripts();
    ASSERT_EQ(transcripts.size(), 1u);
    // The line breaks on both sides make sure that STARTTLS was a whole command line of its own,
    // sent after an earlier one.
    EXPECT_NE(transcripts[0].find("\r\nSTARTTLS\r\n"), std::string::npos) << transcripts[0];
}

// A login only goes over TLS: a server that cannot give it gets no password, and no report is
// offered through it.
TEST_F(ReportTest, APasswordNeverGoesInClear)
{
    const wxString path = m_home.WriteFile("data.bin", "mask");
    // The first server offers a login but no encryption. The second offers both and then refuses
    // the upgrade, which must count the same as not offering it.
    for (const std::vector<std::string>& extensions :
         {std::vector<std::string>{"AUTH PLAIN LOGIN"}, std::vector<std::string>{"STARTTLS", "AUTH PLAIN LOGIN"}})
    {
        FakeSMTPServer::Options options;
        options.extensions = extensions;
        FakeSMTPServer server(options);
        MailSettings settings = LoopbackSettings(server.Port());
        settings.user = "reporter";
        settings.password = "s3cret";
        // The same refused upgrade is tolerated in the test above. Here it makes the server count
        // as unreachable, because the settings hold a login.
        EXPECT_FALSE(CanReachMailServer(settings));
        EXPECT_FALSE(SendProblemReport(settings, "", "support@example.org", "S", "", path));
        WriteMailSettings(server.Port(), "support@example.org", "MailUser=reporter\nMailPassword=s3cret\n");
        // Should a dialog appear after all, this driver cancels it, so the test fails at the Ran
        // check and does not wait for a user.
        DialogDriver driver([](MyDialog& dialog) { DialogDriver::Click(dialog, wxID_CANCEL); });
        EXPECT_EQ(ShowProblemReport(&wxGetApp(), path, "", "Crash", nullptr), wxID_NONE);
        EXPECT_FALSE(driver.Ran());
        for (const std::string& transcript : server.Transcripts())
        {
            // Not even the command may be sent. This check also covers AUTH PLAIN, where ten bytes
            // (a zero byte, "reporter" and another zero byte) precede the password and shift its
            // base64 to a different spelling than the one searched for below.
            EXPECT_EQ(transcript.find("AUTH"), std::string::npos) << transcript;
            EXPECT_EQ(transcript.find("s3cret"), std::string::npos) << transcript;
            EXPECT_EQ(transcript.find("czNjcmV0"), std::string::npos) << transcript; // base64 of it
        }
        EXPECT_TRUE(server.Mails().empty());
    }
}

// Port 465 is SMTP inside TLS: the client's first bytes are a TLS handshake, not a wait for the
// server's greeting.
TEST_F(ReportTest, Port465SpeaksTLSFromTheFirstByte)
{
    FakeSMTPServer::Options options;
    options.port = 465;
    FakeSMTPServer server(options);
    // Ports below 1024 often need special rights on Unix, and another program may hold this one,
    // so the test is skipped rather than failed.
    if (!server.Listening())
        GTEST_SKIP() << "port 465 on 127.0.0.1 is not free here";
    // The result is false whatever the client sends, so the point of the call is the bytes it
    // leaves in the transcript.
    EXPECT_FALSE(CanReachMailServer(LoopbackSettings(465))); // this server speaks no TLS
    const std::vector<std::string> transcripts = server.Transcripts();
    ASSERT_FALSE(transcripts.empty());
    ASSERT_FALSE(transcripts[0].empty());
    // 0x16 is the record type of a TLS handshake. A client that spoke plain SMTP would wait for
    // the greeting first and could not open with this byte.
    EXPECT_EQ(static_cast<unsigned char>(transcripts[0][0]), 0x16) << "not a TLS record";
}

// The empty transcript list shows that the attachment is read before any connection is opened, so
// a missing file costs the server nothing.
TEST_F(ReportTest, UnreadableAttachmentSendsNothing)
{
    FakeSMTPServer server;
    EXPECT_FALSE(SendProblemReport(LoopbackSettings(server.Port()), "", "support@example.org",
                                   "Subject", "", m_home.GetPath() + "/missing.bin"));
    EXPECT_TRUE(server.Transcripts().empty());
}

// Goes through the cases in which reporting gives up quietly: no settings file, a port nobody
// listens on, no mailbox and no application object. None may show a window, touch the file or
// return anything but wxID_NONE.
TEST_F(ReportTest, NoDialogWhenTheServerCannotBeReached)
{
    const wxString path = m_home.WriteFile("data.bin", "mask");
    // One driver spans every call below, so the single Ran check at the end covers them all.
    DialogDriver driver([](MyDialog& dialog) { DialogDriver::Click(dialog, wxID_CANCEL); });

    EXPECT_EQ(ShowProblemReport(&wxGetApp(), path, "", "Crash", nullptr), wxID_NONE); // no file
    WriteMailSettings(ClosedLoopbackPort());
    EXPECT_EQ(ShowProblemReport(&wxGetApp(), path, "", "Crash", nullptr), wxID_NONE);
    wxGetApp().ReportProblem("Data error", path, "Data Error"); // returns to the loading code
    {
        FakeSMTPServer server;
        // This server could be reached, but the settings are incomplete without a mailbox. The
        // empty transcripts show that this is noticed before connecting.
        WriteMailSettings(server.Port(), ""); // no mailbox to report to
        EXPECT_EQ(ShowProblemReport(&wxGetApp(), path, "", "Crash", nullptr), wxID_NONE);
        EXPECT_TRUE(server.Transcripts().empty());
    }
    EXPECT_EQ(ShowProblemReport(nullptr, path, "", "Crash", nullptr), wxID_NONE);

    EXPECT_FALSE(driver.Ran());
    // The file is deleted only after a successful send, so it is still there for a later attempt.
    EXPECT_TRUE(wxFileName::FileExists(path));
}

TEST_F(ReportTest, CrashReportShowsTheStandardTextsAndSendingDeletesTheLog)
{
    const wxString path = m_home.WriteFile("editor.crash.log", "Signal: 11\n");
    FakeSMTPServer server;
    WriteMailSettings(server.Port());
    // Copied out inside the callback, since the dialog may only be used while ShowProblemReport is
    // still running.
    wxString status;
    DialogDriver driver([&status](MyDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Trivex Vento QX Editor");
        EXPECT_EQ(dialog.GetHeadline(), kStandardHeadline);
        EXPECT_EQ(dialog.GetRequest(), "Please tell Orvanta about this problem.");
        EXPECT_EQ(dialog.GetExplanation(),
                  "We have created an error report which will help us to improve Trivex Vento QX "
                  "Editor. \nWe will treat this report as confidential and anonymous. \nNo "
                  "personal data will be transmitted other than what you provide us.");
        EXPECT_EQ(dialog.GetParent(), nullptr);
        DialogDriver::Type(dialog, MyDialog::ID_EMAIL, "user@example.net");
        DialogDriver::Type(dialog, MyDialog::ID_DESCRIPTION, "Saving a template");
        DialogDriver::Click(dialog, wxID_OK);
        // The click only starts the sending. The texts and the path checked next are final once
        // the dialog has ended its modal loop.
        EXPECT_TRUE(DialogDriver::WaitUntilEnded(dialog));
        status = dialog.GetStatusText();
        // Success clears the path, while a failed send keeps it, as
        // FailedSendingKeepsTheAttachment checks.
        EXPECT_TRUE(dialog.GetAttachmentPath().empty());
    });

    // wxID_YES means that the mail was accepted. wxID_NO stands for a failed or declined report,
    // and wxID_NONE for no dialog at all.
    EXPECT_EQ(ShowProblemReport(&wxGetApp(), path, "", "Crash", nullptr), wxID_YES);
    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(status, "Report submitted.");
    EXPECT_FALSE(wxFileName::FileExists(path));
    const std::vector<FakeSMTPServer::Mail> mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    const ReceivedMail mail = ParseMail(mails[0].text);
    // The subject is put together from the application title, the kind passed to ShowProblemReport
    // ("Crash") and the word "Report".
    EXPECT_EQ(mail.headers.at("subject"), "Trivex Vento QX Editor Crash Report");
    EXPECT_EQ(mail.headers.at("reply-to"), "<user@example.net>");
    ASSERT_EQ(mail.parts.size(), 2u);
    EXPECT_EQ(mail.parts[0].body, "Saving a template");
    EXPECT_EQ(mail.parts[1].body, "Signal: 11\n");
}

// The mail goes out while the dialog goes on: it says so, its buttons wait, and neither the close
// box nor Escape can end it before the server has answered.
TEST_F(ReportTest, RealKeyboardTheDialogStaysResponsiveAndOpenWhileItSends)
{
    const wxString path = m_home.WriteFile("editor.crash.log", "log");
    FakeSMTPServer::Options options;
    // The server withholds its answer at this point until Release is called, so the sending lasts
    // as long as the test needs.
    options.heldVerb = "END";
    FakeSMTPServer server(options);
    WriteMailSettings(server.Port());
    bool openDuringSend = false;
    bool buttonsWaited = false;
    wxString statusDuringSend;
    DialogDriver driver([&](MyDialog& dialog) {
        DialogDriver::Click(dialog, wxID_OK);
        // The click returned while the server still holds its answer: the loop runs on.
        for (int i = 0; i < 30; ++i)
        {
            // Thirty rounds of 10 ms give the dialog about 300 ms of running events in which it
            // could wrongly end.
            wxYield();
            wxMilliSleep(10);
        }
        RequestClose(dialog);
        // The simulated key goes to whichever window has the keyboard, so the dialog asks for it
        // first.
        dialog.SetFocus();
        wxUIActionSimulator().Char(WXK_ESCAPE);
        // The key press arrives as an event of its own, so the loop has to run again before its
        // effect can be judged.
        for (int i = 0; i < 30; ++i)
        {
            wxYield();
            wxMilliSleep(10);
        }
        // The state is recorded before Release, because afterwards the dialog may end at any
        // moment.
        openDuringSend = dialog.IsModal() && dialog.IsSending();
        statusDuringSend = dialog.GetStatusText();
        buttonsWaited = !dialog.FindWindow(wxID_OK)->IsEnabled() && !dialog.FindWindow(wxID_CANCEL)->IsEnabled();
        // Without this the mail thread would keep waiting for the answer and the wait below would
        // run into its timeout.
        server.Release();
        EXPECT_TRUE(DialogDriver::WaitUntilEnded(dialog));
    });
    EXPECT_EQ(ShowProblemReport(&wxGetApp(), path, "", "Crash", nullptr), wxID_YES);
    EXPECT_TRUE(openDuringSend);
    EXPECT_EQ(statusDuringSend, "Sending report...");
    EXPECT_TRUE(buttonsWaited);
    EXPECT_EQ(server.Mails().size(), 1u);
}

TEST_F(ReportTest, FailedSendingKeepsTheAttachment)
{
    const wxString path = m_home.WriteFile("editor.crash.log", "log");
    FakeSMTPServer::Options options;
    // Only the recipient is refused. The server can still be reached, so the dialog does open and
    // the failure comes during sending.
    options.replies = {{"RCPT", "550 no such mailbox"}};
    FakeSMTPServer server(options);
    WriteMailSettings(server.Port());
    wxString status;
    DialogDriver driver([&status](MyDialog& dialog) {
        DialogDriver::Click(dialog, wxID_OK);
        // A failed send ends the dialog just as a successful one does; only the status text, the
        // path and the result differ.
        EXPECT_TRUE(DialogDriver::WaitUntilEnded(dialog));
        status = dialog.GetStatusText();
        EXPECT_FALSE(dialog.GetAttachmentPath().empty());
    });
    EXPECT_EQ(ShowProblemReport(&wxGetApp(), path, "", "Crash", nullptr), wxID_NO);
    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(status, "Report submission failed.");
    EXPECT_TRUE(wxFileName::FileExists(path));
}

// "Don't send", the close box and Escape all keep the file and mail nothing.
TEST_F(ReportTest, RealKeyboardDontSendTheCloseBoxAndEscapeKeepTheAttachmentAndMailNothing)
{
    const wxString path = m_home.WriteFile("editor.crash.log", "log");
    FakeSMTPServer server;
    WriteMailSettings(server.Port());
    // Three ways to leave the dialog without sending, which must all have the same outcome.
    const std::vector<std::function<void(MyDialog&)>> gestures = {
        [](MyDialog& dialog) { DialogDriver::Click(dialog, wxID_CANCEL); },
        [](MyDialog& dialog) { RequestClose(dialog); },
        [](MyDialog& dialog) {
            // Activation depends on the window manager and takes time, so it is requested up to 50
            // times, for about half a second.
            for (int i = 0; i < 50 && !dialog.IsActive(); ++i)
            {
                dialog.Raise();
                wxYield();
                wxMilliSleep(10);
            }
            if (dialog.IsActive())
                wxUIActionSimulator().Char(WXK_ESCAPE);
            else
                DialogDriver::Click(dialog, wxID_CANCEL); // the X server kept the keyboard elsewhere
        },
    };
    // All rounds share one file and one server, so a gesture that deleted the file would show at
    // once. Each round needs a new driver, because a driver acts only once.
    for (std::size_t g = 0; g < gestures.size(); ++g)
    {
        DialogDriver driver([&](MyDialog& dialog) {
            gestures[g](dialog);
            // No mail is under way here, so 3 seconds are enough in place of the default 20.
            EXPECT_TRUE(DialogDriver::WaitUntilEnded(dialog, 3000)) << g;
        });
        EXPECT_EQ(ShowProblemReport(&wxGetApp(), path, "", "Crash", nullptr), wxID_NO) << g;
        EXPECT_TRUE(driver.Ran()) << g;
        EXPECT_TRUE(wxFileName::FileExists(path)) << g;
    }
    // Mails are counted and not connections, since the server may be contacted just to see whether
    // it can be reached before the dialog opens.
    EXPECT_TRUE(server.Mails().empty());
}

TEST_F(ReportTest, DataErrorReportShowsItsMessageAndNamesItsKind)
{
    const wxString path = m_home.WriteFile("Trivex Vento QX EditorSyxDiff.bin", "mask");
    FakeSMTPServer server;
    WriteMailSettings(server.Port());
    const wxString message = "This template contains settings which cannot be processed properly.";
    DialogDriver driver([&message](MyDialog& dialog) {
        EXPECT_EQ(dialog.GetHeadline(), message);
        DialogDriver::Click(dialog, wxID_OK);
        EXPECT_TRUE(DialogDriver::WaitUntilEnded(dialog));
    });
    // ReportProblem hands back no result here, so the outcome is read from the deleted file and
    // the received mail.
    wxGetApp().ReportProblem(message, path, "Data Error");
    EXPECT_TRUE(driver.Ran());
    EXPECT_FALSE(wxFileName::FileExists(path));
    const std::vector<FakeSMTPServer::Mail> mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    const ReceivedMail mail = ParseMail(mails[0].text);
    EXPECT_EQ(mail.headers.at("subject"), "Trivex Vento QX Editor Data Error Report");
    // The address field was left blank, which gives an empty pair of brackets and not a missing
    // header.
    EXPECT_EQ(mail.headers.at("reply-to"), "<>");
    ASSERT_EQ(mail.parts.size(), 2u);
    EXPECT_EQ(mail.parts[1].body, "mask");
}

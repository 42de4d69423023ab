#include <gtest/gtest.h>

#include <wx/filename.h>

#include "FakeSMTPServer.h"
#include "ReportTestSupport.h"
#include "app/MailSettings.h"
#include "app/MyDialog.h"
#include "app/ProblemReport.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{
MailSettings LoopbackSettings(int port)
{
    MailSettings settings;
    settings.server = "127.0.0.1";
    settings.port = port;
    settings.sender = "reports@example.org";
    settings.reportMailbox = "support@example.org";
    return settings;
}

const std::vector<unsigned char> kAttachment = {0x00, 0xF0, 0x7F, 0xF7, 'A'};

const wxString kStandardHeadline =
    "Trivex Vento QX Editor has encountered a problem and needs to close.\n"
    "We are very sorry for the inconvenience";
} // namespace

TEST(ProblemReportMessageTest, HoldsHeadersTextAndAttachmentByteForByte)
{
    const std::string message = BuildProblemReportMessage(
        "support@example.org", "Trivex Vento QX Editor Crash Report", "It crashed\nwhile saving",
        "x.crash.log", {'A', 'B', 'C'});
    EXPECT_EQ(message,
              "MIME-Version: 1.0\n"
              "To: support@example.org\n"
              "Subject: Trivex Vento QX Editor Crash Report\n"
              "Content-Type: multipart/mixed; boundary=Crash-Reporter-040006060503080100010509\n"
              "This is a multi-part message in MIME format.\n"
              "--Crash-Reporter-040006060503080100010509\n"
              "Content-Type: text/plain; charset=ISO-8859-1; format=flowed\n"
              "Content-Transfer-Encoding: 7bit\n"
              "\n"
              "It crashed\nwhile saving\n"
              "\n"
              "--Crash-Reporter-040006060503080100010509\n"
              "Content-Type: application/octet-stream\n"
              " name=\"x.crash.log\"\n"
              "Content-Transfer-Encoding: base64\n"
              "Content-Disposition: attachment;\n"
              " filename=\"x.crash.log\"\n"
              "\n"
              "QUJD\n"
              "\n"
              "\n"
              "--Crash-Reporter-040006060503080100010509--\n"
              "\n\n");
}

TEST(ProblemReportMessageTest, TextGoesAsLatin1)
{
    EXPECT_EQ(ToMailText(wxString::FromUTF8("Caf\xC3\xA9 \xE2\x82\xAC" "5")), "Caf\xE9 ?5");
}

TEST_F(ReportTest, MailSettingsComeFromTheirFile)
{
    const MailSettings none = LoadMailSettings(Title());
    EXPECT_TRUE(none.server.empty());
    EXPECT_EQ(none.port, 25);
    EXPECT_FALSE(none.IsComplete());

    WriteMailSettings(2525);
    const MailSettings read = LoadMailSettings(Title());
    EXPECT_EQ(read.server, "127.0.0.1");
    EXPECT_EQ(read.port, 2525);
    EXPECT_EQ(read.sender, "reports@example.org");
    EXPECT_EQ(read.reportMailbox, "support@example.org");
    EXPECT_TRUE(read.IsComplete());
    EXPECT_EQ(GetMailSettingsFilePath(Title()),
              m_home.GetPath() + "/.config/" + Title() + "/ProblemReport.conf");

    WriteMailSettings(70000);
    EXPECT_FALSE(LoadMailSettings(Title()).IsComplete());
}

TEST_F(ReportTest, SendProblemReportMailsTheFileUnderItsName)
{
    const wxString path = m_home.GetPath() + "/Trivex Vento QX EditorSyxDiff.bin";
    WriteBytes(std::string(path.utf8_str()), kAttachment);
    FakeSMTPServer server;
    EXPECT_TRUE(SendProblemReport(LoopbackSettings(server.Port()), "user@example.net",
                                  "support@example.org", "Subject line", "What I did", path));
    const auto transcripts = server.Transcripts();
    ASSERT_EQ(transcripts.size(), 1u);
    EXPECT_EQ(transcripts[0],
              ReportDialogue("user@example.net",
                             BuildProblemReportMessage("support@example.org", "Subject line",
                                                       "What I did",
                                                       "Trivex Vento QX EditorSyxDiff.bin",
                                                       kAttachment)));
    EXPECT_TRUE(wxFileName::FileExists(path)); // deleting is the dialog's business
}

TEST_F(ReportTest, UnreadableAttachmentSendsNothing)
{
    FakeSMTPServer server;
    EXPECT_FALSE(SendProblemReport(LoopbackSettings(server.Port()), "", "support@example.org",
                                   "Subject", "", m_home.GetPath() + "/missing.bin"));
    EXPECT_TRUE(server.Transcripts().empty());
}

TEST_F(ReportTest, NoDialogWhenTheServerCannotBeReached)
{
    const wxString path = m_home.WriteFile("data.bin", "mask");
    DialogDriver driver([](MyDialog& dialog) { DialogDriver::Click(dialog, wxID_CANCEL); });

    EXPECT_EQ(ShowProblemReport(&wxGetApp(), path, "", "Crash", nullptr), wxID_NONE); // no file
    WriteMailSettings(ClosedLoopbackPort());
    EXPECT_EQ(ShowProblemReport(&wxGetApp(), path, "", "Crash", nullptr), wxID_NONE);
    wxGetApp().ReportProblem("Data error", path, "Data Error"); // returns to the loading code
    {
        FakeSMTPServer server;
        WriteMailSettings(server.Port(), ""); // no mailbox to report to
        EXPECT_EQ(ShowProblemReport(&wxGetApp(), path, "", "Crash", nullptr), wxID_NONE);
        EXPECT_TRUE(server.Transcripts().empty());
    }
    EXPECT_EQ(ShowProblemReport(nullptr, path, "", "Crash", nullptr), wxID_NONE);

    EXPECT_FALSE(driver.Ran());
    EXPECT_TRUE(wxFileName::FileExists(path));
}

TEST_F(ReportTest, CrashReportShowsTheStandardTextsAndSendingDeletesTheLog)
{
    const wxString path = m_home.WriteFile("editor.crash.log", "Signal: 11\n");
    FakeSMTPServer server;
    WriteMailSettings(server.Port());
    DialogDriver driver([](MyDialog& dialog) {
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
        EXPECT_EQ(dialog.GetStatusText(), "Report submitted.");
        EXPECT_TRUE(dialog.GetAttachmentPath().empty());
    });

    EXPECT_EQ(ShowProblemReport(&wxGetApp(), path, "", "Crash", nullptr), wxID_YES);
    EXPECT_TRUE(driver.Ran());
    EXPECT_FALSE(wxFileName::FileExists(path));
    const auto transcripts = server.Transcripts();
    ASSERT_EQ(transcripts.size(), 2u);
    EXPECT_EQ(transcripts[0], ""); // the probe only connects
    const std::string log = "Signal: 11\n";
    EXPECT_EQ(transcripts[1],
              ReportDialogue("user@example.net",
                             BuildProblemReportMessage(
                                 "support@example.org", "Trivex Vento QX Editor Crash Report",
                                 "Saving a template", "editor.crash.log",
                                 std::vector<unsigned char>(log.begin(), log.end()))));
}

TEST_F(ReportTest, FailedSendingKeepsTheAttachment)
{
    const wxString path = m_home.WriteFile("editor.crash.log", "log");
    FakeSMTPServer server(FakeSMTPServer::Replies{{"RCPT", "550 no such mailbox\n"}});
    WriteMailSettings(server.Port());
    DialogDriver driver([](MyDialog& dialog) {
        DialogDriver::Click(dialog, wxID_OK);
        EXPECT_EQ(dialog.GetStatusText(), "Report submission failed.");
        EXPECT_FALSE(dialog.GetAttachmentPath().empty());
    });
    EXPECT_EQ(ShowProblemReport(&wxGetApp(), path, "", "Crash", nullptr), wxID_NO);
    EXPECT_TRUE(driver.Ran());
    EXPECT_TRUE(wxFileName::FileExists(path));
}

TEST_F(ReportTest, DontSendKeepsTheAttachmentAndMailsNothing)
{
    const wxString path = m_home.WriteFile("editor.crash.log", "log");
    FakeSMTPServer server;
    WriteMailSettings(server.Port());
    DialogDriver driver([](MyDialog& dialog) { DialogDriver::Click(dialog, wxID_CANCEL); });
    EXPECT_EQ(ShowProblemReport(&wxGetApp(), path, "", "Crash", nullptr), wxID_NO);
    EXPECT_TRUE(driver.Ran());
    EXPECT_TRUE(wxFileName::FileExists(path));
    EXPECT_EQ(server.Transcripts(), std::vector<std::string>{""}); // the probe alone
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
    });
    wxGetApp().ReportProblem(message, path, "Data Error");
    EXPECT_TRUE(driver.Ran());
    EXPECT_FALSE(wxFileName::FileExists(path));
    const auto transcripts = server.Transcripts();
    ASSERT_EQ(transcripts.size(), 2u);
    EXPECT_NE(transcripts[1].find("\nSubject: Trivex Vento QX Editor Data Error Report\n"),
              std::string::npos);
    EXPECT_NE(transcripts[1].find("DATA\nReply-To: <>\n"), std::string::npos);
}

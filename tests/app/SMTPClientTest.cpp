/*
 * Plays a mail client against a fake server on the loopback address and compares what the client
 * sent, text for text, with the expected dialogue. Each test starts a server where it needs one,
 * sends one mail to the port that server reports, and reads the transcripts once the send has
 * returned. Replies given to the server replace its answer for the named step only, so one changed
 * step can be tried while the steps before it still succeed.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "FakeSMTPServer.h"
#include "ReportTestSupport.h"
#include "app/SMTPClient.h"

namespace
{
// Only the port differs between tests. The sender has to agree with the MAIL FROM line spelled out
// in the refusal test.
MailSettings LoopbackSettings(int port)
{
    MailSettings settings;
    settings.server = "127.0.0.1";
    settings.port = port;
    settings.sender = "reports@example.org";
    settings.reportMailbox = "support@example.org";
    settings.replyTimeoutMs = 5000;
    return settings;
}

// The text ends in a line feed and the closing sequence starts with another, so an empty line
// stands before the final dot.
const std::string kBody = "Subject: test\n\nline one\nline two\n";

} // namespace

TEST(SMTPClientTest, SendsTheWholeDialogueWithLineFeeds)
{
    FakeSMTPServer server;
    EXPECT_TRUE(SendMail(LoopbackSettings(server.Port()), "user@example.net",
                         "support@example.org", kBody, "CrashReporter"));
    const auto transcripts = server.Transcripts();
    ASSERT_EQ(transcripts.size(), 1u);
    EXPECT_EQ(transcripts[0], ReportDialogue("user@example.net", kBody));
}

TEST(SMTPClientTest, EmptyReplyToLeavesTheAngleBracketsEmpty)
{
    FakeSMTPServer server;
    EXPECT_TRUE(SendMail(LoopbackSettings(server.Port()), "", "support@example.org", kBody,
                         "CrashReporter"));
    EXPECT_EQ(server.Transcripts().at(0), ReportDialogue("", kBody));
}

TEST(SMTPClientTest, ReadsMultiLineRepliesToTheirLastLine)
{
    // A hyphen after the code means more lines follow. The greeting ends its lines with LF and the
    // HELO reply with CR LF, and both must be understood.
    FakeSMTPServer server(FakeSMTPServer::Replies{{"GREETING", "220-fake.test first line\n220-second line\n220 ready\n"},
                           {"HELO", "250-fake.test\r\n250 hello\r\n"}});
    EXPECT_TRUE(SendMail(LoopbackSettings(server.Port()), "user@example.net",
                         "support@example.org", kBody, "CrashReporter"));
    EXPECT_EQ(server.Transcripts().at(0), ReportDialogue("user@example.net", kBody));
}

TEST(SMTPClientTest, StopsAtTheFirstRefusedStep)
{
    struct RefusalCase
    {
        const char* verb;
        std::string reply;
        std::string sentUpTo; // everything the client sent before it gave up
    };
    // Each string extends the one before, so a case names all the client sent up to the refused
    // step and nothing after it.
    const std::string helo = "HELO CrashReporter\n";
    const std::string mail = helo + "MAIL FROM:<reports@example.org>\n";
    const std::string rcpt = mail + "RCPT TO:<support@example.org>\n";
    const std::string data = rcpt + "DATA\nReply-To: <>\n";
    const std::vector<RefusalCase> cases = {
        {"GREETING", "554 no service\n", ""},
        {"GREETING", "", ""}, // hangs up at once
        {"HELO", "501 bad greeting\n", helo},
        {"MAIL", "550 sender refused\n", mail},
        {"RCPT", "550 no such mailbox\n", rcpt},
        {"DATA", "554 no data\n", data},
        {"END", "552 too big\n", data + kBody + "\n.\n"},
        {"END", "", data + kBody + "\n.\n"},
        {"QUIT", "500 what\n", data + kBody + "\n.\nQUIT\n"},
    };
    for (const RefusalCase& c : cases)
    {
        FakeSMTPServer server(FakeSMTPServer::Replies{{c.verb, c.reply}});
        EXPECT_FALSE(SendMail(LoopbackSettings(server.Port()), "", "support@example.org", kBody,
                              "CrashReporter"))
            << c.verb << " " << c.reply;
        const auto transcripts = server.Transcripts();
        ASSERT_EQ(transcripts.size(), 1u) << c.verb;
        // The DATA refusal arrives after the first header line went with the command.
        EXPECT_EQ(transcripts[0], c.sentUpTo) << c.verb << " " << c.reply;
    }
}

TEST(SMTPClientTest, MailTextCannotEndTheMailOrAddCommands)
{
    FakeSMTPServer server;
    // A lone dot would end the mail, so a leading dot is doubled: ".hidden" travels as "..hidden".
    // QUIT needs no change inside the text.
    const std::string text = "Subject: x\n\nI typed\n.\nQUIT\n.hidden\n";
    // The line feed in the reply address is dropped, which keeps the RCPT text inside the Reply-To
    // line.
    EXPECT_TRUE(SendMail(LoopbackSettings(server.Port()), "me@example.net\nRCPT TO:<other@example.com>",
                         "support@example.org", text, "CrashReporter"));
    EXPECT_EQ(server.Transcripts().at(0),
              ReportDialogue("me@example.netRCPT TO:<other@example.com>",
                       "Subject: x\n\nI typed\n..\nQUIT\n..hidden\n"));
}

TEST(SMTPClientTest, UnreachableServerFailsWithoutDialogue)
{
    MailSettings settings = LoopbackSettings(ClosedLoopbackPort());
    EXPECT_EQ(ConnectSMTPServer(settings), -1);
    EXPECT_FALSE(SendMail(settings, "", "support@example.org", kBody, "CrashReporter"));

    // An empty server name gives the same -1 as a refused connection.
    settings.server.clear();
    EXPECT_EQ(ConnectSMTPServer(settings), -1);
}

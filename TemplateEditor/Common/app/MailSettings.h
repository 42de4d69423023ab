#pragma once

#include <wx/string.h>

// Where problem reports go. The values come from the settings file of problem reports (never
// built into the program, never written by it); with no mail server or no mailboxes set, no
// report is ever offered.
struct MailSettings
{
    wxString server;        // "MailServer": host name or address of the SMTP server
    int port = 25;          // "MailPort"
    wxString sender;        // "SenderMailbox": the envelope sender
    wxString reportMailbox; // "ReportMailbox": the envelope recipient and the "To:" header
    // "MailUser" and "MailPassword": the login, when the server wants one (both empty by
    // default). The password is a secret: it is only ever handed to the mail connection, never
    // shown or written anywhere by the program.
    wxString user;
    wxString password;

    // Opening the connection must not hang a machine without network, nor may a silent server
    // hang the report dialog.
    int connectTimeoutMs = 3000;
    int replyTimeoutMs = 10000;

    bool IsComplete() const { return !server.empty() && !sender.empty() && !reportMailbox.empty(); }
    bool HasLogin() const { return !user.empty(); }
};

// The settings file of problem reports of the application named title: "ProblemReport.conf" in
// the folder of its preferences file.
wxString GetMailSettingsFilePath(const wxString& title);

// Reads the settings file; a missing file or key leaves the default (no server, no mailboxes,
// port 25, no login). A file that holds a password is made readable by its owner alone.
MailSettings LoadMailSettings(const wxString& title);

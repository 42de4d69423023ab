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

    // Opening the connection must not hang a machine without network, nor may a silent server
    // hang the report dialog.
    int connectTimeoutMs = 3000;
    int replyTimeoutMs = 10000;

    bool IsComplete() const { return !server.empty() && !sender.empty() && !reportMailbox.empty(); }
};

// The settings file of problem reports of the application named title: "ProblemReport.conf" in
// the folder of its preferences file.
wxString GetMailSettingsFilePath(const wxString& title);

// Reads the settings file; a missing file or key leaves the default (no server, no mailboxes,
// port 25).
MailSettings LoadMailSettings(const wxString& title);

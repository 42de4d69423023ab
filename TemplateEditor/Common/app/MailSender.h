#pragma once

#include <string>
#include <vector>

#include "app/MailSettings.h"

// Mail to the problem-report server, spoken by libcurl: SMTPS on port 465, else SMTP with
// STARTTLS whenever the server offers it; a login (when one is set) only ever goes over TLS.
// Every wait is bounded by the settings' time-outs. Nothing here writes to a log, and the
// password is handed to libcurl alone.

// One mail: a text and one attached file.
struct ReportMail
{
    std::string replyTo;    // the user's address, possibly empty
    std::string recipient;  // the envelope recipient and the "To:" header
    std::string subject;
    std::string text;       // UTF-8; any line breaks
    std::string attachmentName;
    std::vector<unsigned char> attachment;
};

// True when the server accepts a connection and greets (over TLS where it must be used).
bool CanReachMailServer(const MailSettings& settings);

// Mails it from the settings' sender. True only when the server accepted the mail. Safe to call
// on a thread other than the GUI thread once CanReachMailServer has run (libcurl is set up then).
bool SendMail(const MailSettings& settings, const ReportMail& mail);

// The address used in the connection: "smtps://host:465" or "smtp://host:port".
std::string MailServerURL(const MailSettings& settings);

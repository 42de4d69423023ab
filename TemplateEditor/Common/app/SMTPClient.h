#pragma once

#include <string>

#include "app/MailSettings.h"

// A plain SMTP dialogue with the mail server of the settings. Command lines end with a single
// line feed, as the report server expects. Every wait is bounded by the settings' time-outs.

// Opens a TCP connection to the server (its first IPv4 address) within the connect time-out;
// the socket, or -1 when the name does not resolve or the server does not accept in time.
int ConnectSMTPServer(const MailSettings& settings);

// Reads one whole reply (every line of a multi-line reply) within the reply time-out; true when
// it carries the three-digit code. False when the server closes, stays silent or sends a reply
// longer than any server has reason to.
bool ExpectSMTPReply(int socket, const char* code, int timeoutMs);

// Mails the body (headers and text, line-feed separated) from the settings' sender to the
// recipient: HELO with the greeting name, MAIL FROM, RCPT TO, DATA with a Reply-To header line
// first, the body, QUIT. Line breaks in the addresses are dropped so they cannot add commands or
// headers, and body lines that start with "." are doubled so the text cannot end the mail early.
// True only when the server accepted every step.
bool SendMail(const MailSettings& settings, const std::string& replyTo,
              const std::string& recipient, const std::string& body,
              const std::string& greetingName);

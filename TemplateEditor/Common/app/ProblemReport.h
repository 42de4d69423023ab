#pragma once

#include <wx/string.h>

#include "app/MailSettings.h"

class CEditorApp;
class wxWindow;

// Problem reports: after a crash (the crash log attached) or when a loaded template holds settings
// the editor cannot process (the data-error file attached), the user is offered to mail a report
// to the maker. The offer is only made when the mail server accepts a connection, so a machine
// without network is never asked.

// Reads the attachment and mails the report: the description as text, the file (named by its
// file name, without folder) attached. False when the file cannot be read (nothing is sent) or the
// server refuses the mail. Runs on any thread.
bool SendProblemReport(const MailSettings& settings, const wxString& replyTo,
                       const wxString& recipient, const wxString& subject,
                       const wxString& description, const wxString& attachmentPath);

// Shows the report dialog when the mail server of the application's settings can be reached:
// wxID_YES when the report was sent (the attachment is then deleted), wxID_NO when the user chose
// not to send it or the sending failed (the attachment stays), wxID_NONE when no dialog was shown.
// An empty headline gives the standard crash text.
int ShowProblemReport(CEditorApp* app, const wxString& attachmentPath, const wxString& headline,
                      const wxString& kind, wxWindow* parent);

// The report of a problem met while the program runs (kind "Data Error"): the message is the
// dialog's headline.
void ReportProblem(const wxString& message, const wxString& attachmentPath, const wxString& kind,
                   wxWindow* parent);

/*
 * Offers the user a problem report and mails it with one file attached. ReportProblem hands the
 * application object to ShowProblemReport, which loads the mail settings, tries the server and
 * then runs the dialog modally. SendProblemReport is the part without windows: it reads the file,
 * converts the texts to UTF-8 and passes both to SendMail.
 */
#include "app/ProblemReport.h"

#include <vector>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "app/EditorApp.h"
#include "app/MailSender.h"
#include "app/MyDialog.h"

namespace
{
// Reads without the toolkit's log: this may run off the GUI thread, and an unreadable file is the
// caller's failure, not a message box.
bool ReadWholeFile(const wxString& path, std::vector<unsigned char>& bytes)
{
    wxLogNull quiet;
    wxFile file;
    if (!wxFileName::FileExists(path) || !file.Open(path, wxFile::read))
        return false;
    const wxFileOffset length = file.Length();
    // A failed length query is negative and would become a huge size in the cast below.
    if (length < 0)
        return false;
    bytes.resize(static_cast<std::size_t>(length));
    // An empty file counts as read; a short read counts as a failure.
    return bytes.empty() || file.Read(bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

std::string UTF8(const wxString& text)
{
    return std::string(text.utf8_str());
}
} // namespace

bool SendProblemReport(const MailSettings& settings, const wxString& replyTo,
                       const wxString& recipient, const wxString& subject,
                       const wxString& description, const wxString& attachmentPath)
{
    ReportMail mail;
    if (!ReadWholeFile(attachmentPath, mail.attachment))
        return false;
    mail.replyTo = UTF8(replyTo);
    mail.recipient = UTF8(recipient);
    mail.subject = UTF8(subject);
    mail.text = UTF8(description);
    // For "/tmp/crash.log" the mail names the attachment "crash.log".
    mail.attachmentName = UTF8(wxFileName(attachmentPath).GetFullName());
    return SendMail(settings, mail);
}

int ShowProblemReport(CEditorApp* app, const wxString& attachmentPath, const wxString& headline,
                      const wxString& kind, wxWindow* parent)
{
    if (!app)
        return wxID_NONE;
    const MailSettings settings = LoadMailSettings(app->GetAppTitle());
    // Completeness is tested first, so incomplete settings cause no connection attempt.
    if (!settings.IsComplete() || !CanReachMailServer(settings))
        return wxID_NONE;

    MyDialog dialog;
    if (!dialog.Create(parent, wxID_ANY, app, settings, attachmentPath, headline, kind))
        return wxID_NONE;
    return dialog.ShowModal();
}

void ReportProblem(const wxString& message, const wxString& attachmentPath, const wxString& kind,
                   wxWindow* parent)
{
    ShowProblemReport(&wxGetApp(), attachmentPath, message, kind, parent);
}

#include "app/ProblemReport.h"

#include <unistd.h>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "app/Base64.h"
#include "app/EditorApp.h"
#include "app/MyDialog.h"
#include "app/SMTPClient.h"

const char kReportGreetingName[] = "CrashReporter";
const char kReportBoundary[] = "Crash-Reporter-040006060503080100010509";

namespace
{
bool ReadWholeFile(const wxString& path, std::vector<unsigned char>& bytes)
{
    wxLogNull quiet; // an unreadable file is the caller's failure, not a message box
    wxFile file;
    if (!wxFileName::FileExists(path) || !file.Open(path, wxFile::read))
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0)
        return false;
    bytes.resize(static_cast<std::size_t>(length));
    return bytes.empty() ||
           file.Read(bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}
} // namespace

std::string ToMailText(const wxString& text)
{
    std::string mail;
    mail.reserve(text.length());
    for (wxUniChar c : text)
        mail += c.GetValue() < 256 ? static_cast<char>(c.GetValue()) : '?';
    return mail;
}

std::string BuildProblemReportMessage(const std::string& recipient, const std::string& subject,
                                      const std::string& description, const std::string& fileName,
                                      const std::vector<unsigned char>& attachment)
{
    const std::string boundary = kReportBoundary;
    std::string base64;
    Base64Encode(attachment.data(), attachment.size(), base64);

    const std::string lines[] = {
        "MIME-Version: 1.0",
        "To: " + recipient,
        "Subject: " + subject,
        "Content-Type: multipart/mixed; boundary=" + boundary,
        "This is a multi-part message in MIME format.",
        "--" + boundary,
        "Content-Type: text/plain; charset=ISO-8859-1; format=flowed",
        "Content-Transfer-Encoding: 7bit",
        "",
        description,
        "",
        "--" + boundary,
        "Content-Type: application/octet-stream",
        " name=\"" + fileName + "\"",
        "Content-Transfer-Encoding: base64",
        "Content-Disposition: attachment;",
        " filename=\"" + fileName + "\"",
        "",
        base64, // ends with its own line feed, so an empty line follows
        "",
        "--" + boundary + "--",
    };
    std::string body;
    for (const std::string& line : lines)
        body += line + "\n";
    return body + "\n\n";
}

bool SendProblemReport(const MailSettings& settings, const wxString& replyTo,
                       const wxString& recipient, const wxString& subject,
                       const wxString& description, const wxString& attachmentPath)
{
    std::vector<unsigned char> attachment;
    if (!ReadWholeFile(attachmentPath, attachment))
        return false;
    const std::string body = BuildProblemReportMessage(
        ToMailText(recipient), ToMailText(subject), ToMailText(description),
        ToMailText(wxFileName(attachmentPath).GetFullName()), attachment);
    return SendMail(settings, ToMailText(replyTo), ToMailText(recipient), body,
                    kReportGreetingName);
}

int ShowProblemReport(CEditorApp* app, const wxString& attachmentPath, const wxString& headline,
                      const wxString& kind, wxWindow* parent)
{
    if (!app)
        return wxID_NONE;
    const MailSettings settings = LoadMailSettings(app->GetAppTitle());
    if (!settings.IsComplete())
        return wxID_NONE;
    const int probe = ConnectSMTPServer(settings);
    if (probe < 0)
        return wxID_NONE;
    close(probe);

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

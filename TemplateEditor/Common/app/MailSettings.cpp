#include "app/MailSettings.h"

#include <sys/stat.h>

#include <wx/fileconf.h>
#include <wx/filename.h>

#include "app/Preferences.h"

namespace
{
// A secret must not be readable by other users of the machine.
void KeepPrivate(const wxString& path)
{
    struct stat status;
    if (stat(path.fn_str(), &status) == 0 && (status.st_mode & 077) != 0)
        chmod(path.fn_str(), status.st_mode & 0700);
}
} // namespace

wxString GetMailSettingsFilePath(const wxString& title)
{
    wxFileName file(GetPreferencesFilePath(title));
    file.SetFullName("ProblemReport.conf");
    return file.GetFullPath();
}

MailSettings LoadMailSettings(const wxString& title)
{
    MailSettings settings;
    const wxString path = GetMailSettingsFilePath(title);
    if (!wxFileName::FileExists(path))
        return settings;

    wxFileConfig file(wxString(), wxString(), path, wxString(), wxCONFIG_USE_LOCAL_FILE);
    file.SetExpandEnvVars(false);
    settings.server = file.Read("MailServer", settings.server).Strip(wxString::both);
    settings.port = static_cast<int>(file.ReadLong("MailPort", settings.port));
    settings.sender = file.Read("SenderMailbox", settings.sender).Strip(wxString::both);
    settings.reportMailbox = file.Read("ReportMailbox", settings.reportMailbox).Strip(wxString::both);
    settings.user = file.Read("MailUser", settings.user).Strip(wxString::both);
    settings.password = file.Read("MailPassword", settings.password);
    if (!settings.password.empty())
        KeepPrivate(path);
    if (settings.port <= 0 || settings.port > 65535)
        settings.server.clear(); // no port to reach it on: reporting stays off
    return settings;
}

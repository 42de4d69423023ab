/*
 * Opens web addresses, local files and the help page through LaunchURL, so a launcher set with
 * SetURLLauncher receives them all.
 */
#include "app/Links.h"

#include <utility>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "Resources.h"
#include "app/EditorApp.h"

namespace
{
std::function<void(const wxString&)> s_launcher;
} // namespace

void LaunchURL(const wxString& url)
{
    // An empty std::function tests false, which is how the browser comes back.
    if (s_launcher)
        s_launcher(url);
    else
    {
        wxLogNull quiet; // a browser that does not start is not reported
        wxLaunchDefaultBrowser(url);
    }
}

void LaunchLocalFile(const wxString& path)
{
    wxFileName file(path);
    // A file URL has no current folder to be relative to. Environment variables are not among the
    // flags, so a "$" in a file name stays as it is.
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
    LaunchURL(wxFileName::FileNameToURL(file));
}

void ShowHelpPage()
{
    const wxString page = FindBundleResource("help", "html");
    if (page.empty())
    {
        // Opening the empty path would show the current folder instead.
        CEditorApp& app = wxGetApp();
        app.ShowMessage("The help page cannot be found: the file \"help.html\" is missing from the resources of "
                        "the " + app.GetAppTitle() + ".\n\nInstalling the editor again puts it back.",
                        wxOK);
        return;
    }
    LaunchLocalFile(page);
}

void SetURLLauncher(std::function<void(const wxString& url)> launcher)
{
    s_launcher = std::move(launcher);
}

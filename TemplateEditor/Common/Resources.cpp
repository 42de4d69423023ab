/*
 * Turns a resource name into the path of an existing file, trying each spelling in one folder
 * before the next folder, so an earlier folder wins even with a later spelling. The folder list is
 * built anew for each lookup, so a changed override counts from the next call.
 */
#include "Resources.h"

#include <vector>

#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace
{
wxString s_overrideFolder;

// Maps ASCII letters only, so the result does not depend on the user's locale; other characters
// are copied as they are.
wxString AsciiCase(const wxString& text, bool upper)
{
    wxString result;
    for (wxUniChar c : text)
    {
        if (upper && c >= 'a' && c <= 'z')
            c = wxUniChar(c.GetValue() - 'a' + 'A');
        else if (!upper && c >= 'A' && c <= 'Z')
            c = wxUniChar(c.GetValue() - 'A' + 'a');
        result += c;
    }
    return result;
}

std::vector<wxString> ResourceFolders()
{
    std::vector<wxString> folders;
    if (!s_overrideFolder.empty())
        folders.push_back(s_overrideFolder);
    folders.push_back(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath());
    folders.push_back(TE_INSTALL_RESOURCE_DIR);
    return folders;
}
} // namespace

wxString FindBundleResource(const wxString& name, const wxString& extension)
{
    const wxString lowerExtension = AsciiCase(extension, false);
    const wxString upperExtension = AsciiCase(extension, true);
    // "Font" with "png" gives Font.png, Font.PNG, font.PNG.
    const wxString candidates[] = {name + "." + lowerExtension, name + "." + upperExtension,
                                   AsciiCase(name, false) + "." + upperExtension};
    for (const wxString& folder : ResourceFolders())
    {
        for (const wxString& candidate : candidates)
        {
            wxFileName file(folder, candidate);
            if (file.FileExists())
            {
                // The override folder may be relative; the result must survive a later change of
                // working directory.
                file.MakeAbsolute();
                return file.GetFullPath();
            }
        }
    }
    return wxString();
}

void SetBundleResourceFolder(const wxString& folder)
{
    s_overrideFolder = folder;
}

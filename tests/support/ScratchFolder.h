#pragma once

#include <wx/string.h>

// A fresh empty folder for one test, removed with everything in it when the test ends.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const wxString& GetPath() const { return m_path; }
    // The path of name inside the folder.
    wxString operator/(const wxString& name) const;
    // Creates (or replaces) the file name inside the folder with the given text.
    wxString WriteFile(const wxString& name, const wxString& text = wxString()) const;

private:
    wxString m_path;
};

#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

// A new empty folder under the temporary folder, removed with everything in it at the end of
// the test.
class ScratchFolder
{
public:
    ScratchFolder();
    // The same under the given folder (which must exist).
    explicit ScratchFolder(const std::string& parent);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

    // The same for code that speaks wxString.
    wxString GetPath() const { return wxString::FromUTF8(m_path.c_str()); }
    // Creates (or replaces) the file name inside the folder with the given text; returns its path.
    wxString WriteFile(const wxString& name, const wxString& text = wxString()) const;

    // The names in the folder, sorted.
    std::vector<std::string> Names() const;

private:
    std::string m_path;
};

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);
std::vector<unsigned char> ReadBytes(const std::string& path);

#include "support/ScratchFolder.h"

#include <cstdlib>
#include <string>

#include <wx/ffile.h>
#include <wx/filename.h>

ScratchFolder::ScratchFolder()
{
    std::string pattern = wxFileName::GetTempDir().ToStdString() + "/te-test-XXXXXX";
    if (mkdtemp(pattern.data()))
        m_path = wxString::FromUTF8(pattern.c_str());
}

ScratchFolder::~ScratchFolder()
{
    if (!m_path.empty())
        wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
}

wxString ScratchFolder::operator/(const wxString& name) const
{
    return m_path + "/" + name;
}

wxString ScratchFolder::WriteFile(const wxString& name, const wxString& text) const
{
    const wxString path = *this / name;
    wxFFile file(path, "w");
    file.Write(text);
    return path;
}

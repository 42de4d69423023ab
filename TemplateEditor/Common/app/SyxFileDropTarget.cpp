#include "app/SyxFileDropTarget.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/MainFrame.h"

bool CSyxFileDropTarget::AcceptsFiles(const wxArrayString& names)
{
    if (names.IsEmpty())
        return false;
    for (const wxString& name : names)
    {
        const wxFileName file(name);
        // A folder dropped by a file manager arrives without a trailing slash, so its file-name
        // part is not empty: ask the file system as well.
        if (file.GetFullName().IsEmpty() || wxDirExists(name))
            return false;
        if (file.GetExt() != "syx")
            return false;
    }
    return true;
}

bool CSyxFileDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& names)
{
    if (!AcceptsFiles(names))
        return false;
    for (const wxString& name : names)
        m_pFrame->OpenTemplateFile(name, true);
    return true;
}

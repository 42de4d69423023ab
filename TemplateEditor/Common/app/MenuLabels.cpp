/*
 * Builds labels in one pass over the characters: "R&B", a tab and "Mix" become "R&&B Mix"; a path
 * loses its folders first.
 */
#include "app/MenuLabels.h"

#include <wx/filename.h>

wxString MenuLabelFromName(const wxString& name)
{
    wxString label;
    label.reserve(name.length());
    for (wxUniChar c : name)
    {
        if (c == '&')
            label += "&&";
        else if (c == '\t')
            label += ' ';
        else
            label += c;
    }
    return label;
}

wxString MenuLabelFromFileName(const wxString& path)
{
    return MenuLabelFromName(wxFileName(path).GetFullName());
}

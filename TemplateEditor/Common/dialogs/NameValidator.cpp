#include "dialogs/NameValidator.h"

#include <wx/textentry.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(CNameValidator, wxTextValidator);

wxBEGIN_EVENT_TABLE(CNameValidator, wxTextValidator)
    EVT_CHAR(CNameValidator::OnChar)
wxEND_EVENT_TABLE()

CNameValidator::CNameValidator(int maxLength, wxString* target)
    : wxTextValidator(wxFILTER_INCLUDE_CHAR_LIST, target), m_maxLength(maxLength)
{
    SetupIncludeList();
}

CNameValidator::CNameValidator(const CNameValidator& other)
    : wxTextValidator(other), m_maxLength(other.m_maxLength)
{
}

void CNameValidator::SetupIncludeList()
{
    wxString chars;
    for (int code = ' '; code <= '@'; ++code)
        chars += static_cast<wxChar>(code);
    for (int code = 'A'; code <= 'Z'; ++code)
        chars += static_cast<wxChar>(code);
    for (int code = 'a'; code <= 'z'; ++code)
        chars += static_cast<wxChar>(code);
    SetCharIncludes(chars);
}

bool CNameValidator::HasSelection()
{
    wxTextEntry* entry = GetTextEntry();
    return entry != nullptr && !entry->GetStringSelection().empty();
}

void CNameValidator::OnChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const bool printable = key >= WXK_SPACE && key <= WXK_START && key != WXK_DELETE;
    wxTextEntry* entry = GetTextEntry();
    if (printable && entry != nullptr && !HasSelection() &&
        static_cast<int>(entry->GetValue().length()) >= m_maxLength)
    {
        wxBell();
        return;
    }
    // On to wxTextValidator's own handler: the include list decides, control keys pass.
    event.Skip();
}

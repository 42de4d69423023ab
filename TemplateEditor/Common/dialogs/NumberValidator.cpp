/*
 * Judges a printable key by the text it would produce, not by the character alone. OnChar refuses
 * a key that would leave no integer and passes the others to wxTextValidator, whose include list
 * still stops what ToLong accepts but the field does not, such as a leading plus sign.
 */
#include "dialogs/NumberValidator.h"

#include <wx/textentry.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(CNumberValidator, wxTextValidator);

wxBEGIN_EVENT_TABLE(CNumberValidator, wxTextValidator)
    EVT_CHAR(CNumberValidator::OnChar)
wxEND_EVENT_TABLE()

CNumberValidator::CNumberValidator(wxString* target)
    : wxTextValidator(wxFILTER_INCLUDE_CHAR_LIST, target ? target : &m_ownText)
{
    SetupIncludeList();
}

CNumberValidator::CNumberValidator(const CNumberValidator& other)
    : wxTextValidator(other), m_ownText(other.m_ownText)
{
    // The base class has copied a pointer to the other validator's string. SetValidator stores a
    // clone, and the original is often a temporary, so that pointer could outlive its string.
    if (other.m_stringValue == &other.m_ownText)
        m_stringValue = &m_ownText;
}

void CNumberValidator::SetupIncludeList()
{
    SetCharIncludes("0123456789-");
}

void CNumberValidator::OnChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    wxTextEntry* entry = GetTextEntry();
    // Skipping hands the key to wxTextValidator's own handler, the standard include-list filter,
    // which lets control and navigation keys through.
    if (key < WXK_SPACE || key == WXK_DELETE || key > WXK_START || entry == nullptr)
    {
        event.Skip();
        return;
    }

    const wxString text = entry->GetValue();
    if (key == '-' && text.Contains("-"))
    {
        wxBell();
        return;
    }

    long from = 0;
    long to = 0;
    entry->GetSelection(&from, &to);
    const wxChar typed = event.GetUnicodeKey() != WXK_NONE ? static_cast<wxChar>(event.GetUnicodeKey())
                                                           : static_cast<wxChar>(key);
    // With "125" and the "2" selected, from is 1 and to is 2, so typing 7 gives "175". Without a
    // selection both are equal and the key is inserted.
    const wxString wouldBe = text.Left(from) + typed + text.Mid(to);
    long value = 0;
    // A "-" typed before "12" gives "-12" and passes; after it, "12-" is no number and is refused.
    if (!wouldBe.ToLong(&value, 10))
    {
        wxBell();
        return;
    }
    event.Skip();
}

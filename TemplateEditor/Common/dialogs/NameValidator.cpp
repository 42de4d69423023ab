#include "dialogs/NameValidator.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/textctrl.h>
#include <wx/textentry.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(CNameValidator, wxTextValidator);

wxBEGIN_EVENT_TABLE(CNameValidator, wxTextValidator)
    EVT_CHAR(CNameValidator::OnChar)
    EVT_TEXT(wxID_ANY, CNameValidator::OnText)
    EVT_TEXT_PASTE(wxID_ANY, CNameValidator::OnPaste)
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

bool CNameValidator::FilterText(const wxString& text, long insertion, wxString& kept, long& keptInsertion) const
{
    kept.clear();
    keptInsertion = 0;
    for (std::size_t i = 0; i < text.length(); ++i)
    {
        if (!IsCharIncluded(text[i]) || static_cast<int>(kept.length()) >= m_maxLength)
            continue;
        kept += text[i];
        if (static_cast<long>(i) < insertion)
            ++keptInsertion;
    }
    return kept != text;
}

void CNameValidator::OnText(wxCommandEvent& event)
{
    // Typed keys were checked already; what else changes the text (a paste, a drop) is checked
    // here. A text with refused characters goes no further: the field gets the text without them
    // once GTK has finished its change (the toolkit's own change is still under way here), and
    // that text reaches the field's users as a change of its own.
    wxTextEntry* entry = GetTextEntry();
    wxString kept;
    long keptInsertion = 0;
    if (entry == nullptr || !FilterText(entry->GetValue(), entry->GetInsertionPoint(), kept, keptInsertion))
    {
        event.Skip();
        return;
    }
    wxBell();
    CallAfter([this] {
        wxTextEntry* field = GetTextEntry();
        wxString text;
        long insertion = 0;
        if (field != nullptr && FilterText(field->GetValue(), field->GetInsertionPoint(), text, insertion))
        {
            field->SetValue(text);
            field->SetInsertionPoint(insertion);
        }
    });
}

void CNameValidator::OnPaste(wxClipboardTextEvent& event)
{
    // The pasted text replaces the selection without the refused characters and only as far as
    // the maximum length leaves room; left to the toolkit, a text beyond the maximum would not be
    // pasted at all, after the selection it was to replace had gone.
    wxTextEntry* entry = GetTextEntry();
    wxString pasted;
    if (entry == nullptr || !wxTheClipboard->Open())
    {
        event.Skip();
        return;
    }
    wxTextDataObject data;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data))
        pasted = data.GetText();
    wxTheClipboard->Close();

    long from = 0;
    long to = 0;
    entry->GetSelection(&from, &to);
    const wxString text = entry->GetValue();
    const wxString joined = text.Left(static_cast<std::size_t>(from)) + pasted + text.Mid(static_cast<std::size_t>(to));
    wxString kept;
    long insertion = 0;
    if (FilterText(joined, from + static_cast<long>(pasted.length()), kept, insertion))
        wxBell();
    if (kept != text)
        entry->SetValue(kept);
    entry->SetInsertionPoint(insertion);
}

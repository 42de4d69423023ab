#pragma once

#include <wx/valtext.h>

class wxClipboardTextEvent;

// The filter of name fields: blank, the printable ASCII marks and digits, and the letters (not
// "[", backslash, "]", "^", "_", "`", "{", "|", "}", "~" nor anything beyond ASCII), up to a
// maximum length. Keys are checked as they are typed (a printable key replaces a selection even at
// the maximum), and every change of the text, a paste included, loses the refused characters and
// what goes beyond the maximum. With a target string it takes part in the dialog's data transfer.
class CNameValidator : public wxTextValidator
{
public:
    // Created by class name: 16 characters, no target.
    CNameValidator() : CNameValidator(16, nullptr) {}
    explicit CNameValidator(int maxLength, wxString* target = nullptr);
    CNameValidator(const CNameValidator& other);
    CNameValidator& operator=(const CNameValidator&) = delete;

    wxObject* Clone() const override { return new CNameValidator(*this); }

    int GetMaxLength() const { return m_maxLength; }
    // The validated field has selected text.
    bool HasSelection();

private:
    void SetupIncludeList();
    // text without the refused characters and cut to the maximum length, and where the insertion
    // point goes in it; true when that differs from text.
    bool FilterText(const wxString& text, long insertion, wxString& kept, long& keptInsertion) const;
    void OnChar(wxKeyEvent& event);
    void OnText(wxCommandEvent& event);
    void OnPaste(wxClipboardTextEvent& event);

    int m_maxLength;

    wxDECLARE_DYNAMIC_CLASS(CNameValidator);
    wxDECLARE_EVENT_TABLE();
};

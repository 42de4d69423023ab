#pragma once

#include <wx/valtext.h>

// The keystroke filter of name fields: blank, the printable ASCII marks and digits, and the
// letters (not "[", backslash, "]", "^", "_", "`", "{", "|", "}", "~" nor anything beyond
// ASCII), up to a maximum length; a printable key replaces a selection even at the maximum.
// Pasted text is not filtered. With a target string it takes part in the dialog's data transfer.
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
    void OnChar(wxKeyEvent& event);

    int m_maxLength;

    wxDECLARE_DYNAMIC_CLASS(CNameValidator);
    wxDECLARE_EVENT_TABLE();
};

#pragma once

#include <wx/valtext.h>

// The keystroke filter of number fields: digits, and "-" only where the text stays a number.
// Pasted text is not filtered. With a target string it takes part in the dialog's data transfer
// like wxTextValidator; without one its own string is the target.
class CNumberValidator : public wxTextValidator
{
public:
    explicit CNumberValidator(wxString* target = nullptr);
    // A copy keeps an outside target; a validator whose target is its own string gives the copy
    // the copy's own string, holding the same text.
    CNumberValidator(const CNumberValidator& other);
    CNumberValidator& operator=(const CNumberValidator&) = delete;

    wxObject* Clone() const override { return new CNumberValidator(*this); }

private:
    void SetupIncludeList();
    void OnChar(wxKeyEvent& event);

    wxString m_ownText;

    wxDECLARE_DYNAMIC_CLASS(CNumberValidator);
    wxDECLARE_EVENT_TABLE();
};

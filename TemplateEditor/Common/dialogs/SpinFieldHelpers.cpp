#include "dialogs/SpinFieldHelpers.h"

#include <algorithm>
#include <climits>

#include <wx/event.h>
#include <wx/spinctrl.h>

namespace
{
// An optional sign followed by at least one decimal digit, nothing else.
bool IsWholeNumberText(const wxString& text)
{
    std::size_t start = (text.StartsWith("-") || text.StartsWith("+")) ? 1 : 0;
    if (start >= text.length())
        return false;
    for (std::size_t i = start; i < text.length(); ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

// The text as a whole number; false for any other text and for numbers beyond an int.
bool ParseWholeNumber(const wxString& text, long& value)
{
    return IsWholeNumberText(text) && text.ToLong(&value, 10) && value >= INT_MIN && value <= INT_MAX;
}

int Clamp(long value, const wxSpinCtrl* spin)
{
    return static_cast<int>(std::clamp<long>(value, spin->GetMin(), std::max(spin->GetMin(), spin->GetMax())));
}
} // namespace

int GetClampedSpinValue(wxSpinCtrl* spin)
{
    long typed = 0;
    if (ParseWholeNumber(spin->GetTextValue(), typed))
        return Clamp(typed, spin);
    return Clamp(spin->GetValue(), spin);
}

bool ReadSpinText(wxSpinCtrl* spin, int& value, int maximum)
{
    if (maximum == -1)
        maximum = spin->GetMax();
    long typed = 0;
    if (!ParseWholeNumber(spin->GetTextValue(), typed) || typed < spin->GetMin() || typed > maximum)
        return false;
    value = static_cast<int>(typed);
    return true;
}

void SetSpinText(wxSpinCtrl* spin, int value)
{
    spin->SetValue(wxString::Format("%d", value));
}

bool ValidateSpinText(wxSpinCtrl* spin, const wxCommandEvent&, int previous, int maximum)
{
    const wxString text = spin->GetTextValue();
    // A replacement empties the field before the new text comes: leave it to the user.
    if (text.empty())
        return false;
    if (text == "-")
    {
        if (spin->GetMin() < 0)
            return previous != -1;
        SetSpinText(spin, previous);
        return false;
    }
    int value = 0;
    if (ReadSpinText(spin, value, maximum))
        return value != previous;
    SetSpinText(spin, previous);
    return false;
}

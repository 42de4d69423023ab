#include "dialogs/SpinFieldHelpers.h"

#include <algorithm>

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
} // namespace

int GetClampedSpinValue(wxSpinCtrl* spin)
{
    return std::clamp(spin->GetValue(), spin->GetMin(), std::max(spin->GetMin(), spin->GetMax()));
}

void SetSpinText(wxSpinCtrl* spin, int value)
{
    spin->SetValue(wxString::Format("%d", value));
}

bool ValidateSpinText(wxSpinCtrl* spin, const wxCommandEvent& event, int previous, int maximum)
{
    if (maximum == -1)
        maximum = spin->GetMax();
    const wxString text = event.GetString();
    const int given = event.GetInt();

    if (text.empty() && given == 0)
    {
        const int value = std::max(spin->GetMin(), 0);
        SetSpinText(spin, value);
        return value != previous;
    }
    if (text == "-")
    {
        if (spin->GetMin() < 0)
            return previous != -1;
        spin->SetValue(wxString());
        SetSpinText(spin, previous);
        return false;
    }
    const bool isNumber = IsWholeNumberText(text);
    if (isNumber && given >= spin->GetMin() && given <= maximum)
    {
        long typed = 0;
        if (text.ToLong(&typed, 10) && typed != given)
        {
            SetSpinText(spin, given);
            return false;
        }
        return given != previous;
    }
    if (!isNumber)
        spin->SetValue(wxString());
    SetSpinText(spin, previous);
    return false;
}

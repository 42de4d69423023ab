/*
 * Adjusts single windows of a dialog that is already built.
 */
#include "dialogs/WindowHelpers.h"

#include <wx/sizer.h>
#include <wx/window.h>

void ReplaceInLabel(wxWindow* window, const wxString& from, const wxString& to)
{
    wxString label = window->GetLabel();
    label.Replace(from, to, true);
    window->SetLabel(label);
}

void RemoveFromLayout(wxWindow* window, bool remove)
{
    if (!remove)
        return;
    wxSizer* sizer = window->GetContainingSizer();
    if (sizer == nullptr)
    {
        window->Hide();
        return;
    }
    // Hide has to come before Detach, because the sizer finds only windows it still holds.
    sizer->Hide(window);
    sizer->Detach(window);
    sizer->Layout();
}

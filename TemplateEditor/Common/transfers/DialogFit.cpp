/*
 * Shows or hides a group of controls, then resizes the dialog around what remains visible.
 */
#include "transfers/DialogFit.h"

#include <algorithm>

#include <wx/dialog.h>
#include <wx/sizer.h>

void ShowAndFit(wxDialog& dialog, std::initializer_list<wxWindow*> area, bool show)
{
    wxSizer* sizer = dialog.GetSizer();
    for (wxWindow* window : area)
    {
        if (sizer == nullptr || !sizer->Show(window, show, true))
            window->Show(show);
    }
    if (sizer != nullptr)
    {
        const wxSize fitting = sizer->ComputeFittingWindowSize(&dialog);
        dialog.SetMinSize(fitting);
        // With a fitting size of 420 by 300, a dialog 500 wide becomes 500 by 300.
        dialog.SetSize(wxSize(std::max(dialog.GetSize().x, fitting.x), fitting.y));
    }
    dialog.Layout();
}

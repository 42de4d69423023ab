#pragma once

#include <initializer_list>

class wxDialog;
class wxWindow;

// Shows or hides a group of a dialog's controls (the progress area of a transfer) and fits the
// dialog to what is shown now: it takes the height its controls need, so that nothing is squashed
// or covered, and keeps a width the user has given it. A control outside the dialog's sizer is
// only shown or hidden.
void ShowAndFit(wxDialog& dialog, std::initializer_list<wxWindow*> area, bool show);

#pragma once

class wxCommandEvent;
class wxSpinCtrl;

// Helpers for the spin fields of the template dialogs, the keyboard-zone dialog and the step size
// of the button panel.

// The spin's value within its minimum and maximum.
int GetClampedSpinValue(wxSpinCtrl* spin);
// Shows value as the spin's text.
void SetSpinText(wxSpinCtrl* spin, int value);
// Checks the text that a spin field's text event carries and repairs the field: an emptied field
// shows its minimum (0 when that is negative), a lone "-" stays only where negative values are
// allowed, and anything that is not a whole number within [minimum, maximum] (maximum -1: the
// spin's own) shows previous again. True when the event's integer is a new value that the caller
// may take.
bool ValidateSpinText(wxSpinCtrl* spin, const wxCommandEvent& event, int previous, int maximum = -1);

#pragma once

class wxCommandEvent;
class wxSpinCtrl;

// Helpers for the spin fields of the template dialogs, the keyboard-zone dialog and the step size
// of the button panel. They read the field's text, not the toolkit's integer: wxGTK clamps that
// integer into the range, and GTK reports a replacement of the text as a deletion followed by an
// insertion, so the integer of a text event is not what the user typed.

// The number the field's text holds, within the spin's minimum and maximum; a text that is not a
// whole number gives the spin's own value, clamped likewise.
int GetClampedSpinValue(wxSpinCtrl* spin);
// True when the field's text is a whole number (an optional sign and digits) within
// [minimum, maximum] (maximum -1: the spin's own); value is then that number.
bool ReadSpinText(wxSpinCtrl* spin, int& value, int maximum = -1);
// Shows value as the spin's text.
void SetSpinText(wxSpinCtrl* spin, int value);
// Checks the field's text after a text event and repairs it: a whole number within
// [minimum, maximum] (maximum -1: the spin's own) is kept, and true is returned when it differs
// from previous; a lone "-" stays where negative values are allowed; an emptied field is left as
// it is while the user types (the toolkit shows the minimum when the field is left); anything
// else (not a number, a decimal point, out of range) shows previous again. True means the field
// holds a new value that the caller may take (GetClampedSpinValue).
bool ValidateSpinText(wxSpinCtrl* spin, const wxCommandEvent& event, int previous, int maximum = -1);

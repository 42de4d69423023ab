#pragma once

#include <wx/string.h>

// The names the editor shows for the values of a control's and a template's settings. A value the
// editor does not know gets a name of its own ("Unknown!", "!!!!"), never an empty text.

// "Disabled", "CC", ... for eMIDIControlType; both Note On/Off codes (6 and 7) are "Note On/Off".
wxString GetMIDIControlTypeName(int type);

// "Stop", "Play", ... "MMC Reset" for eMMCControl 1 to 13.
wxString GetMMCControlName(int command);

// A MIDI note number as a name: note 60 is "C3", 0 is "C-2", 127 is "G8". The octave number
// truncates towards zero, and a negative note has no letter (only its octave number).
wxString GetNoteName(int note);

// The spring mode of a pad axis: horizontal axes spring left/right, vertical ones down/up.
wxString GetSpringModeName(int mode, bool horizontal);

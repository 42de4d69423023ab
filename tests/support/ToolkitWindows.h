#pragma once

#include <wx/string.h>

class wxMenuItem;
class wxTopLevelWindow;

// What the toolkit itself does and shows, below wxWidgets, for tests that check a window the way
// a user meets it.

// Asks the window to close as a window manager does when the user clicks its close box: a
// WM_DELETE_WINDOW message sent to the window over a connection of its own to the X server. The
// toolkit then delivers a close event through its own event loop, which the caller must let run.
// False when the window has no X window or the X server cannot be reached.
bool RequestClose(wxTopLevelWindow& window);

// The text a menu item shows on the screen (the toolkit's label, mnemonic marks taken out), as
// opposed to the label wxWidgets was given.
wxString ShownMenuText(const wxMenuItem& item);

// The text of the toolkit's tool-tip window while it is on the screen; empty while no tool tip
// shows.
wxString ShownToolTipText();

#pragma once

#include <functional>

#include <wx/gdicmn.h>

class wxWindow;

// Input through the X server, as a user gives it: the pointer moves to a window and clicks at a
// human pace, and the events come back through the toolkit as they do for a user. The event loop
// (with the application's ticks) runs while the helpers wait.

// Waits until the window is shown on the screen and has settled; false when it never was.
bool WaitUntilOnScreen(wxWindow* window);

// Moves the pointer to the point of the window (its middle by default), pauses, presses and
// releases the left button (with the modifier keys held, wxMOD_CONTROL say), and lets the events
// arrive.
void ClickWithMouse(wxWindow* window, int modifiers = 0);
void ClickWithMouseAt(wxWindow* window, const wxPoint& point, int modifiers = 0);

// Presses and releases a key (WXK_UP, WXK_RETURN, 'a' ...), and lets the events arrive.
void PressKey(int keyCode);

// Runs the event loop for the time, or until done answers true; the second answers done().
void RunEventsFor(int milliseconds);
bool RunEventsUntil(const std::function<bool()>& done, int limitMilliseconds);

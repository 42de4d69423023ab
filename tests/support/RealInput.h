#pragma once

// Real input on the X server for the tests that act as a user at the keyboard and the mouse:
// keys and clicks go through the X server (XTest) into whichever window has the keyboard, at a
// human pace, and the event loop delivers them as it would to a user.
//
// Such tests carry "RealKeyboard" or "RealMouse" in their names. Each test of the GUI suites runs
// on an X server of its own (tests/CMakeLists.txt), so that no other test's window takes the keys
// or lies under the pointer.

#include <functional>

#include <wx/defs.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/uiaction.h>

class wxTopLevelWindow;
class wxWindow;

// Lets the X server and the event loop deliver what is pending (keys, clicks, focus changes,
// repaints) for about the given time. The editor's ticks run meanwhile.
void SettleInput(int milliseconds = 200);
// The same without ticks: input and drawing are handled, the editor's tick does not come, as when
// the user is quicker than the next tick.
void SettleInputWithoutIdle(int milliseconds);
// Settles until done answers true, for at most the given time; answers done().
bool SettleInputUntil(const std::function<bool()>& done, int limitMilliseconds);
// Raises the window's top-level window and waits until the window is shown on the screen and has
// settled; false when it never was.
bool WaitUntilOnScreen(wxWindow* window);

// Shows and raises the window, puts the pointer over target and gives target the keyboard; true
// when target has the focus afterwards.
bool GiveKeyboardTo(wxTopLevelWindow* window, wxWindow* target);

// One key pressed and released with the modifiers held (wxMOD_CONTROL, wxMOD_SHIFT, ...), then
// the given pause, as a person at the keyboard leaves between keys.
void PressKey(int keyCode, int modifiers = wxMOD_NONE, int pauseMilliseconds = 150);
// A modifier key held down or let go on its own (WXK_CONTROL, WXK_SHIFT).
void HoldKey(int keyCode);
void ReleaseKey(int keyCode);

// Types the characters one by one, pausing after each (Shift held where a character needs it).
void TypeText(const wxString& text, int millisecondsPerKey = 150);
// Selects the whole text of the focused field (Ctrl+A) and types text over it.
void TypeOver(const wxString& text, int millisecondsPerKey = 150);

// Moves the pointer to a point of the window (client coordinates) and clicks the left button
// there, with the modifier keys held (they go up with the button, before the release is handled:
// a release may open a menu that holds the event loop until it closes); PointAt only moves it.
// ClickOn clicks the middle of the window, as on a button.
void PointAt(wxWindow* window, const wxPoint& point);
void ClickAt(wxWindow* window, const wxPoint& point, int modifiers = wxMOD_NONE);
void ClickOn(wxWindow* window, int modifiers = wxMOD_NONE);

// A hand on the X server's mouse for gestures that take time: it glides the pointer in a few
// steps, holds the button down as long as the test wants (while a dump arrives, say) and lets go.
class MouseHand
{
public:
    // Glides the pointer to the point of the window's client area.
    void MoveTo(wxWindow* window, const wxPoint& point);
    void Press();
    void Release();
    void Click(wxWindow* window, const wxPoint& point);
    void DoubleClick(wxWindow* window, const wxPoint& point);
    // Press at from, glide to to, release there.
    void Drag(wxWindow* window, const wxPoint& from, const wxPoint& to);
    // Off: between the hand's movements no tick runs (SettleInputWithoutIdle); on again, the
    // ticks catch up.
    void SetIdlePasses(bool on) { m_bIdle = on; }

private:
    void Settle(int milliseconds) const;

    wxUIActionSimulator m_mouse;
    wxPoint m_position = wxDefaultPosition; // on the screen; unknown at first
    bool m_bIdle = true;
};

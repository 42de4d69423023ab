#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/uiaction.h>

class CMainFrame;
class wxTopLevelWindow;
class wxWindow;

// The X server's own mouse and keyboard (XTest, through wxUIActionSimulator), moved and pressed at
// a human pace, while the application handles its events and runs its idle passes as its event
// loop would. Tests that use it need the X server to themselves: their names contain
// "RealKeyboard" or "RealMouse", which the test list runs one at a time.
class RealInput
{
public:
    // Lets the X server and the application deliver what is pending, with idle passes (the MIDI
    // tick, the frame's idle work) unless idle is false, for about this long.
    static void Pump(int milliseconds = 100, bool idle = true);
    // Shows and raises the window and waits until it is on the screen; false when it never was.
    static bool BringToFront(wxTopLevelWindow* window);
    // The window that takes the panel's mouse input, in whose client coordinates the layout of
    // the controls is given.
    static wxWindow* PanelWindow(CMainFrame* frame);

    // Glides the pointer in a few steps to the point of the window's client area.
    void MoveTo(wxWindow* window, const wxPoint& point);
    void Press();
    void Release();
    // Moves there, presses, releases.
    void Click(wxWindow* window, const wxPoint& point);
    void DoubleClick(wxWindow* window, const wxPoint& point);
    // Press at from, glide to to, release there.
    void Drag(wxWindow* window, const wxPoint& from, const wxPoint& to);
    // Types the text key by key.
    void Type(const wxString& text);
    // One key with modifiers (wxMOD_CONTROL, ...).
    void Key(int keyCode, int modifiers = wxMOD_NONE);
    // Off: the input is handled as it comes but no idle pass runs in between, as when the user is
    // quicker than the editor's next tick (a send started by one click is still on its way when
    // the next click comes). On again, the idle passes catch up.
    void SetIdlePasses(bool on) { m_bIdle = on; }

private:
    wxUIActionSimulator m_simulator;
    wxPoint m_position = wxDefaultPosition; // on the screen; unknown at first
    bool m_bIdle = true;
};

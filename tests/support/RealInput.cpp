#include "support/RealInput.h"

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

void SettleInput(int milliseconds)
{
    const wxStopWatch clock;
    do
    {
        wxYield();
        wxMilliSleep(10);
    } while (clock.Time() < milliseconds);
}

bool GiveKeyboardTo(wxTopLevelWindow* window, wxWindow* target)
{
    window->Show();
    window->Raise();
    for (int i = 0; i < 50 && !window->IsShownOnScreen(); ++i)
        SettleInput(20);
    SettleInput();
    // Without a window manager the keyboard may follow the pointer: keep it over the target.
    const wxSize size = target->GetClientSize();
    PointAt(target, wxPoint(size.GetWidth() / 2, size.GetHeight() - 2));
    target->SetFocus();
    SettleInput();
    return wxWindow::FindFocus() == target;
}

void PressKey(int keyCode, int modifiers, int pauseMilliseconds)
{
    wxUIActionSimulator keyboard;
    keyboard.Char(keyCode, modifiers);
    SettleInput(pauseMilliseconds);
}

void HoldKey(int keyCode)
{
    wxUIActionSimulator keyboard;
    keyboard.KeyDown(keyCode);
    SettleInput(100);
}

void ReleaseKey(int keyCode)
{
    wxUIActionSimulator keyboard;
    keyboard.KeyUp(keyCode);
    SettleInput(100);
}

void TypeText(const wxString& text, int millisecondsPerKey)
{
    for (const wxUniChar character : text)
        PressKey(static_cast<int>(character.GetValue()), wxMOD_NONE, millisecondsPerKey);
}

void PointAt(wxWindow* window, const wxPoint& point)
{
    wxUIActionSimulator mouse;
    mouse.MouseMove(window->ClientToScreen(point));
    SettleInput(100);
}

void ClickAt(wxWindow* window, const wxPoint& point)
{
    PointAt(window, point);
    wxUIActionSimulator mouse;
    mouse.MouseClick();
    SettleInput(150);
}

#include "support/RealInput.h"

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "support/TestApp.h"

// An event loop that runs for the time, not a yield: a yield goes on while events are pending,
// and the editor's tick timer makes one pending every 20 ms, sooner than a slow machine (or a
// sanitizer build) gets through a tick and a repaint.
void SettleInput(int milliseconds)
{
    GetTestApp().RunEventLoopFor(milliseconds);
}

void SettleInputWithoutIdle(int milliseconds)
{
    // The tick timer still fires: its ticks are held meanwhile.
    CTestApp& app = GetTestApp();
    const bool wereHeld = app.AreTicksHeld();
    app.HoldTicks(true);
    app.RunEventLoopFor(milliseconds);
    app.HoldTicks(wereHeld);
}

bool SettleInputUntil(const std::function<bool()>& done, int limitMilliseconds)
{
    const wxStopWatch clock;
    while (!done())
    {
        if (clock.Time() >= limitMilliseconds)
            return false;
        GetTestApp().RunEventLoopFor(10);
    }
    return true;
}

bool WaitUntilOnScreen(wxWindow* window)
{
    if (window == nullptr)
        return false;
    wxGetTopLevelParent(window)->Raise();
    if (!SettleInputUntil([window] { return window->IsShownOnScreen(); }, 5000))
        return false;
    SettleInput(300); // the first exposures and the pointer's crossing events
    return true;
}

bool GiveKeyboardTo(wxTopLevelWindow* window, wxWindow* target)
{
    // Showing a dialog again would fill its fields from their data anew.
    if (!window->IsShown())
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
    // One character at a time through the simulator's text typing, which holds Shift for the
    // characters that need it (capitals, '_', ':'), as a person types them.
    wxUIActionSimulator keyboard;
    for (const wxUniChar character : text)
    {
        keyboard.Text(wxString(character).utf8_str());
        SettleInput(millisecondsPerKey);
    }
}

void TypeOver(const wxString& text, int millisecondsPerKey)
{
    PressKey('a', wxMOD_CONTROL);
    TypeText(text, millisecondsPerKey);
}

void PointAt(wxWindow* window, const wxPoint& point)
{
    wxUIActionSimulator mouse;
    mouse.MouseMove(window->ClientToScreen(point));
    SettleInput(100);
}

void ClickAt(wxWindow* window, const wxPoint& point, int modifiers)
{
    PointAt(window, point);
    wxUIActionSimulator mouse;
    if (modifiers == wxMOD_NONE)
    {
        mouse.MouseClick();
        SettleInput(150);
        return;
    }
    if (modifiers & wxMOD_CONTROL)
        mouse.KeyDown(WXK_CONTROL);
    if (modifiers & wxMOD_SHIFT)
        mouse.KeyDown(WXK_SHIFT);
    mouse.MouseDown();
    SettleInput(80);
    mouse.MouseUp();
    if (modifiers & wxMOD_SHIFT)
        mouse.KeyUp(WXK_SHIFT);
    if (modifiers & wxMOD_CONTROL)
        mouse.KeyUp(WXK_CONTROL);
    SettleInput(150);
}

void ClickOn(wxWindow* window, int modifiers)
{
    const wxSize size = window->GetClientSize();
    ClickAt(window, wxPoint(size.GetWidth() / 2, size.GetHeight() / 2), modifiers);
}

namespace
{
// A hand moves the pointer over a few frames and pauses a little after pressing or letting go.
const int kGlideSteps = 6;
const int kGlideStepMilliseconds = 15;
const int kButtonPauseMilliseconds = 80;
} // namespace

void MouseHand::Settle(int milliseconds) const
{
    if (m_bIdle)
        SettleInput(milliseconds);
    else
        SettleInputWithoutIdle(milliseconds);
}

void MouseHand::MoveTo(wxWindow* window, const wxPoint& point)
{
    const wxPoint target = window->ClientToScreen(point);
    const wxPoint start = m_position == wxDefaultPosition ? target : m_position;
    for (int step = 1; step <= kGlideSteps; ++step)
    {
        m_mouse.MouseMove(wxPoint(start.x + (target.x - start.x) * step / kGlideSteps,
                                  start.y + (target.y - start.y) * step / kGlideSteps));
        Settle(kGlideStepMilliseconds);
    }
    m_position = target;
    Settle(kGlideStepMilliseconds);
}

void MouseHand::Press()
{
    m_mouse.MouseDown();
    Settle(kButtonPauseMilliseconds);
}

void MouseHand::Release()
{
    m_mouse.MouseUp();
    Settle(kButtonPauseMilliseconds);
}

void MouseHand::Click(wxWindow* window, const wxPoint& point)
{
    MoveTo(window, point);
    Press();
    Release();
}

void MouseHand::DoubleClick(wxWindow* window, const wxPoint& point)
{
    MoveTo(window, point);
    m_mouse.MouseDblClick();
    Settle(kButtonPauseMilliseconds);
}

void MouseHand::Drag(wxWindow* window, const wxPoint& from, const wxPoint& to)
{
    MoveTo(window, from);
    Press();
    MoveTo(window, to);
    Release();
}

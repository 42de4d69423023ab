#include "support/RealInput.h"

#include <chrono>

#include <wx/app.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace
{
// A person's pace: the pointer rests on the target before the press, and a press lasts a moment.
constexpr int kRestMilliseconds = 150;
constexpr int kPressMilliseconds = 80;
} // namespace

void RunEventsFor(int milliseconds)
{
    RunEventsUntil([] { return false; }, milliseconds);
}

bool RunEventsUntil(const std::function<bool()>& done, int limitMilliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMilliseconds);
    while (!done())
    {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        wxYield();
        wxMilliSleep(5);
    }
    return true;
}

bool WaitUntilOnScreen(wxWindow* window)
{
    if (window == nullptr)
        return false;
    wxWindow* top = wxGetTopLevelParent(window);
    top->Raise();
    if (!RunEventsUntil([window] { return window->IsShownOnScreen(); }, 5000))
        return false;
    RunEventsFor(300); // the first exposures and the pointer's crossing events
    return true;
}

void ClickWithMouseAt(wxWindow* window, const wxPoint& point, int modifiers)
{
    wxUIActionSimulator input;
    input.MouseMove(window->ClientToScreen(point));
    RunEventsFor(kRestMilliseconds);
    if (modifiers & wxMOD_CONTROL)
        input.KeyDown(WXK_CONTROL);
    input.MouseDown();
    RunEventsFor(kPressMilliseconds);
    // The keys go up with the button, before the release is handled: a release may open a menu
    // that holds the event loop until it closes.
    input.MouseUp();
    if (modifiers & wxMOD_CONTROL)
        input.KeyUp(WXK_CONTROL);
    RunEventsFor(kRestMilliseconds);
}

void ClickWithMouse(wxWindow* window, int modifiers)
{
    const wxSize size = window->GetClientSize();
    ClickWithMouseAt(window, wxPoint(size.x / 2, size.y / 2), modifiers);
}

void PressKey(int keyCode)
{
    wxUIActionSimulator input;
    input.KeyDown(keyCode);
    RunEventsFor(kPressMilliseconds);
    input.KeyUp(keyCode);
    RunEventsFor(kRestMilliseconds);
}

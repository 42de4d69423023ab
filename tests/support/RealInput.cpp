#include "support/RealInput.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "app/MainFrame.h"

namespace
{
// A hand moves the pointer over a few frames, pauses after pressing, and types a few keys a second
// faster than a slow typist.
const int kGlideSteps = 6;
const int kGlideStepMilliseconds = 15;
const int kButtonPauseMilliseconds = 80;
const int kKeyPauseMilliseconds = 40;
} // namespace

void RealInput::Pump(int milliseconds, bool idle)
{
    const wxStopWatch watch;
    do
    {
        if (idle)
        {
            wxYield();
            // Each pass sleeps its 20 ms, as the application's idle processing does.
            wxTheApp->ProcessIdle();
        }
        else
        {
            // Input and drawing only: a plain yield would also run an idle pass.
            const long input = wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT;
            if (wxEventLoopBase* active = wxEventLoopBase::GetActive())
                active->YieldFor(input);
            else
                wxGUIEventLoop().YieldFor(input);
            wxMilliSleep(10);
        }
    } while (watch.Time() < milliseconds);
}

bool RealInput::BringToFront(wxTopLevelWindow* window)
{
    window->Show();
    window->Raise();
    for (int i = 0; i < 50 && !window->IsShownOnScreen(); ++i)
        Pump(20);
    Pump(100);
    return window->IsShownOnScreen();
}

wxWindow* RealInput::PanelWindow(CMainFrame* frame)
{
    return frame;
}

void RealInput::MoveTo(wxWindow* window, const wxPoint& point)
{
    const wxPoint target = window->ClientToScreen(point);
    const wxPoint start = m_position == wxDefaultPosition ? target : m_position;
    for (int step = 1; step <= kGlideSteps; ++step)
    {
        m_simulator.MouseMove(wxPoint(start.x + (target.x - start.x) * step / kGlideSteps,
                                      start.y + (target.y - start.y) * step / kGlideSteps));
        Pump(kGlideStepMilliseconds, m_bIdle);
    }
    m_position = target;
    Pump(kGlideStepMilliseconds, m_bIdle);
}

void RealInput::Press()
{
    m_simulator.MouseDown();
    Pump(kButtonPauseMilliseconds, m_bIdle);
}

void RealInput::Release()
{
    m_simulator.MouseUp();
    Pump(kButtonPauseMilliseconds, m_bIdle);
}

void RealInput::Click(wxWindow* window, const wxPoint& point)
{
    MoveTo(window, point);
    Press();
    Release();
}

void RealInput::DoubleClick(wxWindow* window, const wxPoint& point)
{
    MoveTo(window, point);
    m_simulator.MouseDblClick();
    Pump(kButtonPauseMilliseconds, m_bIdle);
}

void RealInput::Drag(wxWindow* window, const wxPoint& from, const wxPoint& to)
{
    MoveTo(window, from);
    Press();
    MoveTo(window, to);
    Release();
}

void RealInput::Type(const wxString& text)
{
    for (const wxUniChar character : text)
    {
        m_simulator.Char(static_cast<int>(character.GetValue()));
        Pump(kKeyPauseMilliseconds, m_bIdle);
    }
}

void RealInput::Key(int keyCode, int modifiers)
{
    m_simulator.Char(keyCode, modifiers);
    Pump(kKeyPauseMilliseconds, m_bIdle);
}

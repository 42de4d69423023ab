/*
 * Replaces the application's user-facing and frame-facing calls with versions a test can script
 * and inspect. Message boxes take their answers from a queue, and frame calls are logged as text
 * before the base class handles them. Profile questions and the current template can be
 * overridden, with the edition's answer as the fallback. Ticks are counted as they run, which lets
 * a test pump the event loop until the next one has happened.
 */
#include "support/TestApp.h"

#include <algorithm>

#include <wx/defs.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>

#include "model/PlacedControl.h"

int CTestApp::ShowMessage(const wxString& text, long style)
{
    // Recorded before the hook runs, so the hook can already read this message. The queue is read
    // after it, so an answer queued by the hook serves this same box, and a box opened inside the
    // hook takes its answer first.
    m_messages.push_back({text, style});
    if (m_messageHook)
        m_messageHook();
    if (!m_answers.empty())
    {
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    return (style & wxYES_NO) ? wxYES : wxOK;
}

bool CTestApp::Tick()
{
    // TickNow comes through here too, so it also answers false while ticks are held.
    if (m_bTicksHeld)
        return false;
    const bool ran = CTrivexQXVentoEditorApp::Tick();
    // Only ticks that did their work count, because WaitForTick takes a higher count as proof that
    // one ran.
    if (ran)
        ++m_ticksRun;
    return ran;
}

namespace
{
// Runs iterations of the event loop that runs now (a modal dialog's, say) until done answers true
// or the time is up. No loop of its own: a dialog ended meanwhile must end its own loop, and a
// yield would go on while events are pending, which the tick timer keeps them every 20 ms.
template <typename Done>
void DispatchEvents(int milliseconds, Done done)
{
    // Used only when no loop is active, as in a test that is not inside a dialog.
    wxGUIEventLoop own;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (loop == nullptr)
        loop = &own;
    const wxStopWatch clock;
    // Each dispatch waits no longer than the time left, so a quiet event queue cannot hold the
    // loop far past the limit. The condition is checked before each dispatch, so nothing is
    // dispatched when it already holds.
    while (!done() && clock.Time() < milliseconds)
        loop->DispatchTimeout(static_cast<unsigned long>(milliseconds - clock.Time()));
}
} // namespace

bool CTestApp::WaitForTick()
{
    if (!IsTicking())
        return false;
    // Comparing with the count at the start ignores earlier ticks. While ticks stay held the count
    // does not move, so the wait lasts the full 5000 ms and answers false.
    const long before = m_ticksRun;
    DispatchEvents(5000, [&] { return m_ticksRun > before; });
    return m_ticksRun > before;
}

void CTestApp::RunEventLoopFor(int milliseconds)
{
    // The condition never holds, so only the time ends the loop.
    DispatchEvents(milliseconds, [] { return false; });
}

CTestApp& GetTestApp()
{
    // The cast is unchecked: the installed application object must be a CTestApp.
    return static_cast<CTestApp&>(wxGetApp());
}

// Each seam is recorded, then reaches the main frame as the real one does (nothing happens
// while there is no frame, as in the headless suites).
void CTestApp::NotifyValueObserver()
{
    RecordFrameCall("NotifyValueObserver");
    CTrivexQXVentoEditorApp::NotifyValueObserver();
}

void CTestApp::NotifyActionObservers()
{
    RecordFrameCall("NotifyActionObservers");
    CTrivexQXVentoEditorApp::NotifyActionObservers();
}

void CTestApp::SelectControl(int index, bool select)
{
    // The bool is written as 1 or 0, so deselecting control 12 gives "SelectControl 12 0".
    RecordFrameCall("SelectControl " + std::to_string(index) + " " + std::to_string(select));
    CTrivexQXVentoEditorApp::SelectControl(index, select);
}

void CTestApp::ClearControlSettings()
{
    RecordFrameCall("ClearControlSettings");
    CTrivexQXVentoEditorApp::ClearControlSettings();
}

void CTestApp::SetPendingEdit(CPlacedControl* control)
{
    // A null control is allowed and is logged as -1.
    RecordFrameCall("SetPendingEdit " + std::to_string(control ? control->GetIndex() : -1));
    CTrivexQXVentoEditorApp::SetPendingEdit(control);
}

bool CTestApp::IsControlSettingsShowing(int index)
{
    // A real frame takes precedence over the index set by the test. That index starts at -1, so
    // without a frame no real control counts as showing until a test sets one. This query is not
    // logged.
    if (GetMainFrame() != nullptr)
        return CTrivexQXVentoEditorApp::IsControlSettingsShowing(index);
    return index == m_shownSettingsIndex;
}

void CTestApp::RefreshControlSettings(CPlacedControl* control)
{
    // The index is read even when recording is off, so the control must not be null.
    RecordFrameCall("RefreshControlSettings " + std::to_string(control->GetIndex()));
    CTrivexQXVentoEditorApp::RefreshControlSettings(control);
}

void CTestApp::RebuildControlSettings(CPlacedControl* control, ePanelBuilder builder)
{
    // The builder is logged as its numeric enum value, so expected lines depend on the order of
    // ePanelBuilder.
    RecordFrameCall("RebuildControlSettings " + std::to_string(control->GetIndex()) + " " +
                    std::to_string(static_cast<int>(builder)));
    CTrivexQXVentoEditorApp::RebuildControlSettings(control, builder);
}

void CTestApp::UpdateEditMenu(bool canUndo, bool canRedo)
{
    RecordFrameCall("UpdateEditMenu " + std::to_string(canUndo) + " " + std::to_string(canRedo));
    CTrivexQXVentoEditorApp::UpdateEditMenu(canUndo, canRedo);
}

void CTestApp::UpdateTitle()
{
    RecordFrameCall("UpdateTitle");
    CTrivexQXVentoEditorApp::UpdateTitle();
}

void CTestApp::UpdateTemplateMenu()
{
    RecordFrameCall("UpdateTemplateMenu");
    CTrivexQXVentoEditorApp::UpdateTemplateMenu();
}

void CTestApp::InvalidateFrame()
{
    RecordFrameCall("InvalidateFrame");
    CTrivexQXVentoEditorApp::InvalidateFrame();
}

void CTestApp::FocusMainFrame()
{
    RecordFrameCall("FocusMainFrame");
    CTrivexQXVentoEditorApp::FocusMainFrame();
}

void CTestApp::HideControlSettings()
{
    RecordFrameCall("HideControlSettings");
    CTrivexQXVentoEditorApp::HideControlSettings();
}

void CTestApp::ReselectCurrentTemplate()
{
    RecordFrameCall("ReselectCurrentTemplate");
    CTrivexQXVentoEditorApp::ReselectCurrentTemplate();
}

void CTestApp::AddAutoCompletePhrase(const wxString& phrase)
{
    RecordFrameCall("AddAutoCompletePhrase " + phrase.ToStdString());
    CTrivexQXVentoEditorApp::AddAutoCompletePhrase(phrase);
}

void CTestApp::AddAutoCompleteWord(const wxString& word)
{
    RecordFrameCall("AddAutoCompleteWord " + word.ToStdString());
    CTrivexQXVentoEditorApp::AddAutoCompleteWord(word);
}

CEditorTemplate* CTestApp::GetCurrentTemplate()
{
    return m_pCurrentTemplate != nullptr ? m_pCurrentTemplate : CTrivexQXVentoEditorApp::GetCurrentTemplate();
}

bool CTestApp::IsTemplateOpen(const CEditorTemplate* editorTemplate)
{
    // Without the null test, a null argument would match m_pCurrentTemplate while none is set.
    return (editorTemplate != nullptr && editorTemplate == m_pCurrentTemplate) ||
           CTrivexQXVentoEditorApp::IsTemplateOpen(editorTemplate);
}

int CTestApp::CountFrameCalls(const std::string& call) const
{
    // Whole lines are compared, arguments included: "SelectControl 5" does not count a logged
    // "SelectControl 5 1".
    return static_cast<int>(std::count(m_frameCalls.begin(), m_frameCalls.end(), call));
}

void CTestApp::ReportProblem(const wxString& message, const wxString& attachmentPath, const wxString& kind)
{
    // The report is stored first and then still passed on to the base class.
    m_problemReports.push_back({message, attachmentPath, kind});
    CTrivexQXVentoEditorApp::ReportProblem(message, attachmentPath, kind);
}

bool CTestApp::Answer(eProfileSwitch question, bool editionAnswer) const
{
    // A lookup with find keeps "not set" apart from "set to false". With Keyboard set to false
    // HasKeyboard answers false; once the switches are cleared, the edition's answer returns.
    const auto found = m_profileSwitches.find(question);
    return found != m_profileSwitches.end() ? found->second : editionAnswer;
}

// The edition's answer is an argument here and below, so the base class is asked even when a
// switch overrides it.
bool CTestApp::HasManufacturerName() { return Answer(eProfileSwitch::ManufacturerName, CTrivexQXVentoEditorApp::HasManufacturerName()); }
bool CTestApp::HasPortGroups() { return Answer(eProfileSwitch::PortGroups, CTrivexQXVentoEditorApp::HasPortGroups()); }
bool CTestApp::HasGroupPages() { return Answer(eProfileSwitch::GroupPages, CTrivexQXVentoEditorApp::HasGroupPages()); }
bool CTestApp::HasXYPad() { return Answer(eProfileSwitch::XYPad, CTrivexQXVentoEditorApp::HasXYPad()); }
bool CTestApp::HasFourPadSpringModes() { return Answer(eProfileSwitch::FourPadSpringModes, CTrivexQXVentoEditorApp::HasFourPadSpringModes()); }
bool CTestApp::HasSynthModes() { return Answer(eProfileSwitch::SynthModes, CTrivexQXVentoEditorApp::HasSynthModes()); }
bool CTestApp::HasAutoSnapshot() { return Answer(eProfileSwitch::AutoSnapshot, CTrivexQXVentoEditorApp::HasAutoSnapshot()); }
bool CTestApp::HasSynthTemplateOption() { return Answer(eProfileSwitch::SynthTemplateOption, CTrivexQXVentoEditorApp::HasSynthTemplateOption()); }
bool CTestApp::HasPotPickupStrategy() { return Answer(eProfileSwitch::PotPickupStrategy, CTrivexQXVentoEditorApp::HasPotPickupStrategy()); }
bool CTestApp::HasKeyboard() { return Answer(eProfileSwitch::Keyboard, CTrivexQXVentoEditorApp::HasKeyboard()); }
bool CTestApp::HasKeyboardZones() { return Answer(eProfileSwitch::KeyboardZones, CTrivexQXVentoEditorApp::HasKeyboardZones()); }
bool CTestApp::HasTranspose() { return Answer(eProfileSwitch::Transpose, CTrivexQXVentoEditorApp::HasTranspose()); }
bool CTestApp::HasAfterTouchSetting() { return Answer(eProfileSwitch::AfterTouchSetting, CTrivexQXVentoEditorApp::HasAfterTouchSetting()); }
bool CTestApp::HasMIDIPort2() { return Answer(eProfileSwitch::MIDIPort2, CTrivexQXVentoEditorApp::HasMIDIPort2()); }
bool CTestApp::HasUSBPort2() { return Answer(eProfileSwitch::USBPort2, CTrivexQXVentoEditorApp::HasUSBPort2()); }
bool CTestApp::HasUSBPort3() { return Answer(eProfileSwitch::USBPort3, CTrivexQXVentoEditorApp::HasUSBPort3()); }

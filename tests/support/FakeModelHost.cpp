/*
 * Turns what the model asks of its host into records: message boxes and problem reports go into
 * lists of their own, requests to the frame become lines of text in one shared list, in call
 * order. CountFrameCalls matches whole lines, so the wording and spacing built here must agree
 * with what the tests spell out.
 */
#include "support/FakeModelHost.h"

#include <algorithm>

#include <wx/defs.h>

#include "model/PlacedControl.h"

int CFakeModelHost::ShowMessage(const wxString& text, long style)
{
    m_messages.push_back({text, style});
    // A queued answer is returned as it stands, without a check that the box offers such a button.
    if (!m_answers.empty())
    {
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    return (style & wxYES_NO) ? wxYES : wxOK;
}

void CFakeModelHost::ReportProblem(const wxString& message, const wxString& attachmentPath, const wxString& kind)
{
    m_problemReports.push_back({message, attachmentPath, kind});
}

void CFakeModelHost::SelectControl(int index, bool select)
{
    RecordFrameCall("SelectControl " + std::to_string(index) + " " + std::to_string(select));
}

void CFakeModelHost::SetPendingEdit(CPlacedControl* control)
{
    // No control is recorded as -1; the two settings calls below need a real one.
    RecordFrameCall("SetPendingEdit " + std::to_string(control ? control->GetIndex() : -1));
}

void CFakeModelHost::RefreshControlSettings(CPlacedControl* control)
{
    RecordFrameCall("RefreshControlSettings " + std::to_string(control->GetIndex()));
}

void CFakeModelHost::RebuildControlSettings(CPlacedControl* control, ePanelBuilder builder)
{
    RecordFrameCall("RebuildControlSettings " + std::to_string(control->GetIndex()) + " " +
                    std::to_string(static_cast<int>(builder)));
}

void CFakeModelHost::UpdateEditMenu(bool canUndo, bool canRedo)
{
    RecordFrameCall("UpdateEditMenu " + std::to_string(canUndo) + " " + std::to_string(canRedo));
}

void CFakeModelHost::AddAutoCompletePhrase(const wxString& phrase)
{
    RecordFrameCall("AddAutoCompletePhrase " + phrase.ToStdString());
}

int CFakeModelHost::CountFrameCalls(const std::string& call) const
{
    return static_cast<int>(std::count(m_frameCalls.begin(), m_frameCalls.end(), call));
}

CFakeModelHost& GetFakeHost()
{
    // Made at the first call and kept until the process ends, so records pile up until a test
    // clears them.
    static CFakeModelHost host;
    return host;
}

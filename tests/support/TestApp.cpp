#include "support/TestApp.h"

#include <algorithm>

#include <wx/defs.h>

#include "model/PlacedControl.h"

int CTestApp::ShowMessage(const wxString& text, long style)
{
    m_messages.push_back({text, style});
    if (!m_answers.empty())
    {
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    return (style & wxYES_NO) ? wxYES : wxOK;
}

CTestApp& GetTestApp()
{
    return static_cast<CTestApp&>(wxGetApp());
}

void CTestApp::NotifyValueObserver() { RecordFrameCall("NotifyValueObserver"); }
void CTestApp::NotifyActionObservers() { RecordFrameCall("NotifyActionObservers"); }

void CTestApp::SelectControl(int index, bool select)
{
    RecordFrameCall("SelectControl " + std::to_string(index) + " " + std::to_string(select));
}

void CTestApp::ClearControlSettings() { RecordFrameCall("ClearControlSettings"); }

void CTestApp::SetPendingEdit(CPlacedControl* control)
{
    RecordFrameCall("SetPendingEdit " + std::to_string(control ? control->GetIndex() : -1));
}

bool CTestApp::IsControlSettingsShowing(int index) { return index == m_shownSettingsIndex; }

void CTestApp::RefreshControlSettings(CPlacedControl* control)
{
    RecordFrameCall("RefreshControlSettings " + std::to_string(control->GetIndex()));
}

void CTestApp::RebuildControlSettings(CPlacedControl* control, ePanelBuilder builder)
{
    RecordFrameCall("RebuildControlSettings " + std::to_string(control->GetIndex()) + " " +
                    std::to_string(static_cast<int>(builder)));
}

void CTestApp::UpdateEditMenu(bool canUndo, bool canRedo)
{
    RecordFrameCall("UpdateEditMenu " + std::to_string(canUndo) + " " + std::to_string(canRedo));
}

void CTestApp::UpdateTitle() { RecordFrameCall("UpdateTitle"); }
void CTestApp::UpdateTemplateMenu() { RecordFrameCall("UpdateTemplateMenu"); }
void CTestApp::InvalidateFrame() { RecordFrameCall("InvalidateFrame"); }
void CTestApp::FocusMainFrame() { RecordFrameCall("FocusMainFrame"); }
void CTestApp::HideControlSettings() { RecordFrameCall("HideControlSettings"); }

void CTestApp::AddAutoCompletePhrase(const wxString& phrase)
{
    RecordFrameCall("AddAutoCompletePhrase " + phrase.ToStdString());
    CTrivexQXVentoEditorApp::AddAutoCompletePhrase(phrase);
}

void CTestApp::AddAutoCompleteWord(const wxString& word)
{
    RecordFrameCall("AddAutoCompleteWord " + word.ToStdString());
}

int CTestApp::CountFrameCalls(const std::string& call) const
{
    return static_cast<int>(std::count(m_frameCalls.begin(), m_frameCalls.end(), call));
}

void CTestApp::ReportProblem(const wxString& message, const wxString& attachmentPath, const wxString& kind)
{
    m_problemReports.push_back({message, attachmentPath, kind});
}

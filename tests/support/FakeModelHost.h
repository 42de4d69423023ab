#pragma once

#include <deque>
#include <string>
#include <vector>

#include <wx/string.h>

#include "model/ModelHost.h"
#include "model/StringAbbreviator.h"

// The host of the model's tests, in place of the application. Its message box records what it
// was asked to show and answers from a script; each seam towards the main frame is recorded as a
// line ("NotifyValueObserver", "SelectControl 5 1", "RebuildControlSettings 5 2", the history's
// "UpdateEditMenu 1 0", "UpdateTitle", "UpdateTemplateMenu", "InvalidateFrame", "FocusMainFrame",
// "HideControlSettings", "ReselectCurrentTemplate", "AddAutoCompletePhrase <phrase>"), so that
// tests can check what the model asked of the frame; problem reports are recorded instead of
// offered.
class CFakeModelHost : public IModelHost
{
public:
    struct Message
    {
        wxString text;
        long style;
    };
    struct ProblemReport
    {
        wxString message;
        wxString attachmentPath;
        wxString kind;
    };

    int ShowMessage(const wxString& text, long style) override;
    // Answers given to the next message boxes, in order; when none is queued the box answers
    // wxOK for an OK box and wxYES for a question.
    void QueueAnswer(int answer) { m_answers.push_back(answer); }
    const std::vector<Message>& GetMessages() const { return m_messages; }
    void ClearMessages() { m_messages.clear(); m_answers.clear(); }

    void ReportProblem(const wxString& message, const wxString& attachmentPath, const wxString& kind) override;
    const std::vector<ProblemReport>& GetProblemReports() const { return m_problemReports; }
    void ClearProblemReports() { m_problemReports.clear(); }
    // Whether the user lets data-error reports go; true until set.
    bool ShouldSendErrorsHome() override { return m_bSendErrorsHome; }
    void SetSendErrorsHome(bool send) { m_bSendErrorsHome = send; }

    void NotifyValueObserver() override { RecordFrameCall("NotifyValueObserver"); }
    void NotifyActionObservers() override { RecordFrameCall("NotifyActionObservers"); }
    void SelectControl(int index, bool select) override;
    void ClearControlSettings() override { RecordFrameCall("ClearControlSettings"); }
    void SetPendingEdit(CPlacedControl* control) override;
    // True for the index SetShownSettingsIndex set (none until then).
    bool IsControlSettingsShowing(int index) override { return index == m_shownSettingsIndex; }
    void SetShownSettingsIndex(int index) { m_shownSettingsIndex = index; }
    void RefreshControlSettings(CPlacedControl* control) override;
    void RebuildControlSettings(CPlacedControl* control, ePanelBuilder builder) override;
    void UpdateEditMenu(bool canUndo, bool canRedo) override;
    void UpdateTitle() override { RecordFrameCall("UpdateTitle"); }
    void UpdateTemplateMenu() override { RecordFrameCall("UpdateTemplateMenu"); }
    void InvalidateFrame() override { RecordFrameCall("InvalidateFrame"); }
    void FocusMainFrame() override { RecordFrameCall("FocusMainFrame"); }
    void HideControlSettings() override { RecordFrameCall("HideControlSettings"); }
    void ReselectCurrentTemplate() override { RecordFrameCall("ReselectCurrentTemplate"); }
    void AddAutoCompletePhrase(const wxString& phrase) override;

    const std::vector<std::string>& GetFrameCalls() const { return m_frameCalls; }
    int CountFrameCalls(const std::string& call) const;
    void ClearFrameCalls() { m_frameCalls.clear(); }

    // Empty until a test fills it (the application fills its own at start-up).
    CStringAbbreviator& GetAbbreviator() override { return m_abbreviator; }
    bool IsBulkStreamMode() const override { return m_bBulkStreamMode; }
    void SetBulkStreamMode(bool bulkStreamMode) override { m_bBulkStreamMode = bulkStreamMode; }

private:
    void RecordFrameCall(const std::string& call) { m_frameCalls.push_back(call); }

    std::vector<Message> m_messages;
    std::deque<int> m_answers;
    std::vector<ProblemReport> m_problemReports;
    bool m_bSendErrorsHome = true;
    std::vector<std::string> m_frameCalls;
    int m_shownSettingsIndex = -1;
    CStringAbbreviator m_abbreviator;
    bool m_bBulkStreamMode = false;
};

// The host that the model suite registers.
CFakeModelHost& GetFakeHost();

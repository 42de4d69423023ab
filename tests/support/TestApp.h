#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "edition/TrivexQXVentoEditorApp.h"

// The application object of the tests: the edition's own class, with a message box that records
// what it was asked to show and answers from a script instead of waiting for a user.
class CTestApp : public CTrivexQXVentoEditorApp
{
public:
    struct Message
    {
        wxString text;
        long style;
    };

    int ShowMessage(const wxString& text, long style) override;

    // Answers given to the next message boxes, in order; when none is queued the box answers
    // wxOK for an OK box and wxYES for a question.
    void QueueAnswer(int answer) { m_answers.push_back(answer); }

    // Runs while each message box is "open", after it was recorded: a test can act as the event
    // loop of a modal box would (an idle pass, say). Empty: nothing.
    void SetMessageHook(std::function<void()> hook) { m_messageHook = std::move(hook); }

    const std::vector<Message>& GetMessages() const { return m_messages; }
    void ClearMessages() { m_messages.clear(); m_answers.clear(); }

    // The seams towards the main frame record each call as a line ("NotifyValueObserver",
    // "SelectControl 5 1", "RebuildControlSettings 5 2", ...), so tests can check what the model
    // asked of the frame, and then reaches the main frame when there is one. Without a frame,
    // IsControlSettingsShowing answers true for SetShownSettingsIndex's index.
    void NotifyValueObserver() override;
    void NotifyActionObservers() override;
    void SelectControl(int index, bool select) override;
    void ClearControlSettings() override;
    void SetPendingEdit(CPlacedControl* control) override;
    bool IsControlSettingsShowing(int index) override;
    void RefreshControlSettings(CPlacedControl* control) override;
    void RebuildControlSettings(CPlacedControl* control, ePanelBuilder builder) override;
    // The history's frame refreshes: "UpdateEditMenu 1 0", "UpdateTitle", "UpdateTemplateMenu",
    // "InvalidateFrame", "FocusMainFrame", "HideControlSettings", "ReselectCurrentTemplate"; and
    // "AddAutoCompletePhrase <phrase>" (which then runs as in the application) and
    // "AddAutoCompleteWord <word>".
    void UpdateEditMenu(bool canUndo, bool canRedo) override;
    void UpdateTitle() override;
    void UpdateTemplateMenu() override;
    void InvalidateFrame() override;
    void FocusMainFrame() override;
    void HideControlSettings() override;
    void ReselectCurrentTemplate() override;
    void AddAutoCompletePhrase(const wxString& phrase) override;
    void AddAutoCompleteWord(const wxString& word) override;

    // Problem reports are recorded instead of offered.
    struct ProblemReport
    {
        wxString message;
        wxString attachmentPath;
        wxString kind;
    };
    void ReportProblem(const wxString& message, const wxString& attachmentPath, const wxString& kind) override;
    const std::vector<ProblemReport>& GetProblemReports() const { return m_problemReports; }
    void ClearProblemReports() { m_problemReports.clear(); }
    // The template a test sets as current, else the main frame's.
    CEditorTemplate* GetCurrentTemplate() override;
    void SetCurrentTemplate(CEditorTemplate* current) { m_pCurrentTemplate = current; }

    const std::vector<std::string>& GetFrameCalls() const { return m_frameCalls; }
    int CountFrameCalls(const std::string& call) const;
    void ClearFrameCalls() { m_frameCalls.clear(); }
    void SetShownSettingsIndex(int index) { m_shownSettingsIndex = index; }

private:
    void RecordFrameCall(const std::string& call) { m_frameCalls.push_back(call); }

    std::vector<std::string> m_frameCalls;
    std::vector<ProblemReport> m_problemReports;
    int m_shownSettingsIndex = -1;
    CEditorTemplate* m_pCurrentTemplate = nullptr;
    std::vector<Message> m_messages;
    std::deque<int> m_answers;
    std::function<void()> m_messageHook;
};

// The test application object that the test main installed.
CTestApp& GetTestApp();

#pragma once

#include <deque>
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

    const std::vector<Message>& GetMessages() const { return m_messages; }
    void ClearMessages() { m_messages.clear(); m_answers.clear(); }

    // The seams towards the main frame record each call as a line ("NotifyValueObserver",
    // "SelectControl 5 1", "RebuildControlSettings 5 2", ...), so tests can check what the model
    // asked of the frame. IsControlSettingsShowing answers true for SetShownSettingsIndex's index.
    void NotifyValueObserver() override;
    void NotifyActionObservers() override;
    void SelectControl(int index, bool select) override;
    void ClearControlSettings() override;
    void SetPendingEdit(CPlacedControl* control) override;
    bool IsControlSettingsShowing(int index) override;
    void RefreshControlSettings(CPlacedControl* control) override;
    void RebuildControlSettings(CPlacedControl* control, ePanelBuilder builder) override;
    // The history's frame refreshes: "UpdateEditMenu 1 0", "UpdateTitle", "UpdateTemplateMenu",
    // "InvalidateFrame", "FocusMainFrame", "HideControlSettings"; and "AddAutoCompletePhrase
    // <phrase>" (which then runs as in the application).
    void UpdateEditMenu(bool canUndo, bool canRedo) override;
    void UpdateTitle() override;
    void UpdateTemplateMenu() override;
    void InvalidateFrame() override;
    void FocusMainFrame() override;
    void HideControlSettings() override;
    void AddAutoCompletePhrase(const wxString& phrase) override;
    // The main frame's current template, as a test sets it (null: none).
    CEditorTemplate* GetCurrentTemplate() override { return m_pCurrentTemplate; }
    void SetCurrentTemplate(CEditorTemplate* current) { m_pCurrentTemplate = current; }

    const std::vector<std::string>& GetFrameCalls() const { return m_frameCalls; }
    int CountFrameCalls(const std::string& call) const;
    void ClearFrameCalls() { m_frameCalls.clear(); }
    void SetShownSettingsIndex(int index) { m_shownSettingsIndex = index; }

private:
    void RecordFrameCall(const std::string& call) { m_frameCalls.push_back(call); }

    std::vector<std::string> m_frameCalls;
    int m_shownSettingsIndex = -1;
    CEditorTemplate* m_pCurrentTemplate = nullptr;
    std::vector<Message> m_messages;
    std::deque<int> m_answers;
};

// The test application object that the test main installed.
CTestApp& GetTestApp();

#pragma once

#include <deque>
#include <functional>
#include <map>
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
    // A crash of a test process (a forked child meeting its fault) starts no reporter: the test
    // executable is not the editor.
    wxString GetCrashReporterProgram() override { return wxString(); }

    // Answers given to the next message boxes, in order; when none is queued the box answers
    // wxOK for an OK box and wxYES for a question.
    void QueueAnswer(int answer) { m_answers.push_back(answer); }

    // Runs while each message box is "open", after it was recorded: a test can act as the event
    // loop of a modal box would (RunEventLoopFor, say). Empty: nothing.
    void SetMessageHook(std::function<void()> hook) { m_messageHook = std::move(hook); }

    // The ticks of the periodic work, as the running program has them: its timer fires while the
    // event loop runs. WaitForTick runs the loop until the next tick has run; false when none came
    // within five seconds (or the timer is not running). RunEventLoopFor runs it for a while, as a
    // modal dialog's loop would run while the user looks at it.
    bool WaitForTick();
    void RunEventLoopFor(int milliseconds);
    bool IsTicking() const { return CTrivexQXVentoEditorApp::IsTicking(); }
    // A tick called directly, as a timer that fires inside a tick's own message box would call
    // it on a platform whose timers do: false when it did nothing.
    bool TickNow() { return Tick(); }
    // While held, the timer's ticks do nothing, as when the user is quicker than the next tick;
    // once let go, the next tick catches up.
    void HoldTicks(bool held) { m_bTicksHeld = held; }
    bool AreTicksHeld() const { return m_bTicksHeld; }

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
    // The template set as current counts as open too.
    bool IsTemplateOpen(const CEditorTemplate* editorTemplate) override;
    void SetCurrentTemplate(CEditorTemplate* current) { m_pCurrentTemplate = current; }

    // The panel view's first selected control, as a test sets it (null: none).
    CPlacedControl* GetFirstSelectedControl() override { return m_pFirstSelected; }
    void SetFirstSelectedControl(CPlacedControl* control) { m_pFirstSelected = control; }

    // A main frame that a test made itself (not through start-up) becomes the application's, so
    // that the seams reach it; null forgets it again.
    void SetMainFrame(CMainFrame* frame) { m_pMainFrame = frame; }
    // The device-lost notices show once per run; a test that wants to see one starts afresh.
    void ResetDeviceLostNotice() { m_bDeviceLostNoticeShown = false; }
    // Device-profile switches a test turns for a while, to see what a unit of another kind gets
    // (which rows a dialog shows, say); every question answers as the edition does until set.
    enum class eProfileSwitch
    {
        ManufacturerName, PortGroups, GroupPages, XYPad, FourPadSpringModes, SynthModes,
        AutoSnapshot, SynthTemplateOption, PotPickupStrategy, Keyboard, KeyboardZones, Transpose,
        AfterTouchSetting, MIDIPort2, USBPort2, USBPort3,
    };
    void SetProfileSwitch(eProfileSwitch question, bool answer) { m_profileSwitches[question] = answer; }
    void ClearProfileSwitches() { m_profileSwitches.clear(); }
    bool HasManufacturerName() override;
    bool HasPortGroups() override;
    bool HasGroupPages() override;
    bool HasXYPad() override;
    bool HasFourPadSpringModes() override;
    bool HasSynthModes() override;
    bool HasAutoSnapshot() override;
    bool HasSynthTemplateOption() override;
    bool HasPotPickupStrategy() override;
    bool HasKeyboard() override;
    bool HasKeyboardZones() override;
    bool HasTranspose() override;
    bool HasAfterTouchSetting() override;
    bool HasMIDIPort2() override;
    bool HasUSBPort2() override;
    bool HasUSBPort3() override;

    const std::vector<std::string>& GetFrameCalls() const { return m_frameCalls; }
    int CountFrameCalls(const std::string& call) const;
    void ClearFrameCalls() { m_frameCalls.clear(); }
    // The benchmarks and the fuzz targets, which never read the calls, time the program without
    // the recording (on by default).
    void SetRecordFrameCalls(bool record) { m_recordFrameCalls = record; }
    void SetShownSettingsIndex(int index) { m_shownSettingsIndex = index; }

protected:
    bool Tick() override;

private:
    void RecordFrameCall(const std::string& call)
    {
        if (m_recordFrameCalls)
            m_frameCalls.push_back(call);
    }
    void RecordFrameCall(const char* call)
    {
        if (m_recordFrameCalls)
            m_frameCalls.emplace_back(call);
    }
    bool Answer(eProfileSwitch question, bool editionAnswer) const;

    std::vector<std::string> m_frameCalls;
    bool m_recordFrameCalls = true;
    std::vector<ProblemReport> m_problemReports;
    int m_shownSettingsIndex = -1;
    CEditorTemplate* m_pCurrentTemplate = nullptr;
    CPlacedControl* m_pFirstSelected = nullptr;
    std::vector<Message> m_messages;
    std::deque<int> m_answers;
    std::function<void()> m_messageHook;
    std::map<eProfileSwitch, bool> m_profileSwitches;
    long m_ticksRun = 0;
    bool m_bTicksHeld = false;
};

// The test application object that the test main installed.
CTestApp& GetTestApp();

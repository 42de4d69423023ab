// The welcome dialog: shown at start-up when "StartupAction" is 0, the product name in its texts,
// the tasks it offers with and without MIDI devices, and each task running the frame's command,
// with "Dont_Show_Again" choosing what later start-ups do.
#include <gtest/gtest.h>

#include <functional>

#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include "support/AppSession.h"
#include "support/ToolkitWindows.h"
#include "Resources.h"
#include "app/Links.h"
#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "app/Preferences.h"
#include "app/WelcomeDialog.h"
#include "dialogs/TemplateDialogTestSupport.h"
#include "midi/MIDIDeviceManager.h"
#include "support/ModalDialogScript.h"
#include "support/RealInput.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{
// The order matters: the tests compare lists of results by position, and the first entry is the
// one whose label must name the product.
const char* const kTasks[] = {"Create_A_New_Template", "Listen_For_A_Template", "Update_The_OS",
                              "Send_Bulk_Dumps",       "Read_The_Help_File",    "Nothing"};

// Picks the task (and the box) as the user would, then OK.
ModalDialogScript::Answer Choose(const char* task, bool dontShowAgain)
{
    // Copies its arguments, because the script calls it long after Choose has returned.
    return [task, dontShowAgain](wxDialog& dialog) {
        auto* option = Find<wxRadioButton>(dialog, task);
        // In a lambda a failed assertion leaves only the lambda, so the rest of the test still
        // runs.
        ASSERT_NE(option, nullptr) << task;
        // SetValue sends no event in wxWidgets, so the dialog can learn of the choice only by
        // reading its controls.
        option->SetValue(true);
        Find<wxCheckBox>(dialog, "Dont_Show_Again")->SetValue(dontShowAgain);
        Click(dialog, wxID_OK);
    };
}

// Lets the X server and the dialog's event loop deliver what is pending (an event loop for a fifth
// of a second, not a yield: see SettleInput).
void Settle()
{
    GetTestApp().RunEventLoopFor(200);
}

// Runs each test in a session that has already started, with the start-up action set to the
// welcome dialog. A test can then tell a changed preference from one that was left alone.
class WelcomeDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_session.Started());
        m_frame = m_session.Frame();
        // Set after start-up, so it does not bring up the dialog by itself; the tests do that
        // through ShowWelcome.
        Preferences().startupAction = eStartupWelcome;
        GetTestApp().ClearMessages();
    }
    void TearDown() override
    {
        // Removes a launcher that a test may have installed, since it can hold references to that
        // test's local variables.
        SetURLLauncher({});
        // The session saves the preferences at its end: a later session must not wait on the
        // welcome dialog.
        Preferences().startupAction = eStartupBlankWindow;
    }

    // The welcome dialog as start-up shows it, answered by the script.
    std::vector<wxString> ShowWelcome(std::vector<ModalDialogScript::Answer> answers)
    {
        // The script has to exist before the dialog is shown, because the call below does not
        // return until the dialog has ended. Answers are used in order, one for each dialog, so a
        // task that opens further dialogs needs an answer for each of them. The result lists the
        // class names of the dialogs answered.
        const ModalDialogScript script(std::move(answers));
        GetTestApp().ShowWelcomeDialog();
        EXPECT_TRUE(script.GetUnexpected().empty());
        return script.GetAnswered();
    }

    // Copies out the texts alone, so that a test can compare the whole list and thereby also prove
    // that nothing else was reported.
    std::vector<wxString> MessageTexts() const
    {
        std::vector<wxString> texts;
        for (const CTestApp::Message& message : GetTestApp().GetMessages())
            texts.push_back(message.text);
        return texts;
    }

    // Reads the tick in the menu, which is checked separately from the actual listening state.
    bool ListenChecked() const { return m_frame->GetMenuBar()->IsChecked(kIdListen); }

    // Constructed with the fixture, before SetUp, and destroyed after TearDown. That order lets
    // TearDown still change the preferences that the session saves.
    CAppSession m_session;
    CMainFrame* m_frame = nullptr;
};
} // namespace

TEST(WelcomeAtStartup, StartupActionZeroShowsItOverTheFrameAndItsChoiceReachesTheFile)
{
    CAppSession::StorePreferences({"StartupAction=0"});
    wxString caption;
    int id = 0;
    wxWindow* parent = nullptr;
    // Installed before the session, because the dialog comes up inside the session's constructor.
    // Title, id and parent are noted while it is open and compared afterwards, when start-up is
    // complete.
    const ModalDialogScript script({[&](wxDialog& dialog) {
        caption = dialog.GetTitle();
        id = dialog.GetId();
        parent = dialog.GetParent();
        // Choose returns a function, which is called here at once on the open dialog.
        Choose("Nothing", true)(dialog);
    }});
    {
        CAppSession session;
        ASSERT_TRUE(session.Started());
        EXPECT_EQ(script.GetAnswered(), std::vector<wxString>{"CWelcomeDialog"});
        EXPECT_EQ(caption, "Welcome");
        EXPECT_EQ(id, CWelcomeDialog::kDialogID);
        EXPECT_EQ(parent, session.Frame());
        EXPECT_EQ(session.Frame()->GetTemplateCount(), 0);
        EXPECT_EQ(Preferences().startupAction, eStartupBlankWindow);
    }
    // The choice was so far checked in memory. This reads the file after the session has ended and
    // saved it.
    EXPECT_EQ(CAppSession::ReadStoredPreference("StartupAction"), "1");
}

TEST_F(WelcomeDialog, NamesTheProductAndOffersEveryTaskWithAUnitConnected)
{
    wxString intro;
    std::vector<wxString> labels;
    std::vector<bool> offered;
    // Labels and layout are collected while the dialog exists; the checks follow once it is gone.
    ShowWelcome({[&](wxDialog& dialog) {
        intro = dialog.FindWindow(wxID_STATIC)->GetLabel();
        for (const char* task : kTasks)
        {
            labels.push_back(Find<wxRadioButton>(dialog, task)->GetLabel());
            offered.push_back(IsInLayout(Find<wxRadioButton>(dialog, task)));
        }
        // The box comes after the six tasks, so its label is covered by the placeholder check too.
        labels.push_back(Find<wxCheckBox>(dialog, "Dont_Show_Again")->GetLabel());
    }});
    EXPECT_TRUE(intro.Contains("Trivex Vento QX")) << intro;
    // A label that still contains the placeholder was not passed through the replacement of the
    // product name.
    for (const wxString& text : labels)
        EXPECT_FALSE(text.Contains("$PRODUCT$")) << text;
    EXPECT_TRUE(labels[0].Contains("Trivex Vento QX")) << labels[0];
    EXPECT_EQ(offered, std::vector<bool>(6, true));
}

// Stands outside the fixture because it needs a session without devices, while the fixture starts
// one with the default set.
TEST(WelcomeWithoutDevices, OffersNeitherListeningNorTheOSUpdateNorBulkDumps)
{
    CAppSession session({}, CAppSession::NoDevices());
    ASSERT_TRUE(session.Started());
    ASSERT_EQ(GetNumMIDIDevices(), 0);
    std::vector<bool> offered;
    int height = 0;
    int neededHeight = 0;
    const ModalDialogScript script({[&](wxDialog& dialog) {
        for (const char* task : kTasks)
            offered.push_back(IsInLayout(Find<wxRadioButton>(dialog, task)));
        height = dialog.GetClientSize().y;
        neededHeight = dialog.GetSizer()->GetMinSize().y;
    }});
    GetTestApp().ShowWelcomeDialog();
    ASSERT_EQ(script.GetAnswered().size(), 1u);
    // By position in kTasks: the new template, the help file and "Nothing" stay, and the three
    // tasks in between that need a MIDI device are left out.
    EXPECT_EQ(offered, (std::vector<bool>{true, false, false, false, true, true}));
    // The client height must equal the smallest height the sizer asks for, so the dialog has to be
    // fitted again after the tasks are taken out.
    EXPECT_EQ(height, neededHeight) << "no empty band where the tasks were";
}

TEST_F(WelcomeDialog, ANewTemplateComesWithItsSettingsAndCanBecomeTheStartupAction)
{
    // Cancelling the settings dialog does not take the new template back: the count is 1 here and
    // 2 after the second round. Only the ticked box in the second round changes the start-up
    // action.
    EXPECT_EQ(ShowWelcome({Choose("Create_A_New_Template", false), ModalDialogScript::Cancel()}),
              (std::vector<wxString>{"CWelcomeDialog", "CTemplateSettings"}));
    EXPECT_EQ(m_frame->GetTemplateCount(), 1);
    EXPECT_EQ(Preferences().startupAction, eStartupWelcome);

    EXPECT_EQ(ShowWelcome({Choose("Create_A_New_Template", true), ModalDialogScript::Cancel()}),
              (std::vector<wxString>{"CWelcomeDialog", "CTemplateSettings"}));
    EXPECT_EQ(m_frame->GetTemplateCount(), 2);
    EXPECT_EQ(Preferences().startupAction, eStartupNewTemplate);
}

TEST_F(WelcomeDialog, ListeningAsksForTheInputEvenWhenOneIsChosenThenListens)
{
    // Makes sure an input is already chosen; otherwise the question would prove nothing about
    // being asked every time.
    ASSERT_GE(GetSelectedMIDIInput(), 0);
    // Starts as true, so that the check for false also fails if the device dialog never appeared.
    bool listeningDuringSelection = true;
    const std::vector<wxString> shown =
        ShowWelcome({Choose("Listen_For_A_Template", false),
                     [&](wxDialog&) { listeningDuringSelection = IsListeningForSysEx(); }});
    EXPECT_EQ(shown, (std::vector<wxString>{"CWelcomeDialog", "CSelectMIDIDevices"}));
    EXPECT_EQ(MessageTexts(), std::vector<wxString>{"You will need to select a MIDI input device - please do so now "
                                                    "before continuing."});
    EXPECT_FALSE(listeningDuringSelection);
    EXPECT_TRUE(IsListeningForSysEx());
    EXPECT_TRUE(ListenChecked());
    EXPECT_EQ(Preferences().startupAction, eStartupWelcome);
    // Ends the listening this test began, so that it does not carry on into the end of the
    // session.
    StopListeningForSysEx();
}

TEST_F(WelcomeDialog, BulkDumpsAskForTheOutputThenOpenTheBulkDumpDialog)
{
    // The device selection is cancelled and the bulk dump dialog opens all the same, so the second
    // Cancel is needed to close that one.
    const std::vector<wxString> shown =
        ShowWelcome({Choose("Send_Bulk_Dumps", true), ModalDialogScript::Cancel(), ModalDialogScript::Cancel()});
    EXPECT_EQ(shown, (std::vector<wxString>{"CWelcomeDialog", "CSelectMIDIDevices", "CBulkDumpDialog"}));
    EXPECT_EQ(MessageTexts(), std::vector<wxString>{"You will need to select a MIDI output device - please do so now "
                                                    "before continuing."});
    // Any task but New, with the box ticked, makes later start-ups open a blank window.
    EXPECT_EQ(Preferences().startupAction, eStartupBlankWindow);
}

TEST_F(WelcomeDialog, TheOSUpdateAsksForTheOutputAndShowsTheDeviceSelection)
{
    // Uses the script directly, because ShowWelcome also fails on dialogs that have no answer.
    // Here only the first two dialogs are fixed, and more may follow them.
    const ModalDialogScript script({Choose("Update_The_OS", false), ModalDialogScript::Cancel()});
    GetTestApp().ShowWelcomeDialog();
    ASSERT_GE(script.GetAnswered().size(), 2u);
    EXPECT_EQ(script.GetAnswered()[1], "CSelectMIDIDevices");
    EXPECT_EQ(MessageTexts(), std::vector<wxString>{"You will need to select a MIDI output device - please do so now "
                                                    "before continuing."});
}

TEST_F(WelcomeDialog, TheHelpFileOpensTheHelpPage)
{
    ScratchFolder resources;
    const wxString page = resources.WriteFile("help.html", "<html></html>");
    // Points the application at a folder holding just the help page. It is set back right after
    // the dialog, ahead of the checks, so that a failing check cannot leave it changed.
    SetBundleResourceFolder(resources.GetPath());
    std::vector<wxString> urls;
    // Records the address in place of opening a browser.
    SetURLLauncher([&](const wxString& url) { urls.push_back(url); });

    EXPECT_EQ(ShowWelcome({Choose("Read_The_Help_File", true)}), std::vector<wxString>{"CWelcomeDialog"});
    SetBundleResourceFolder(TE_TEST_RESOURCE_DIR);
    // The page is expected as a file URL built from its full path, and exactly once.
    EXPECT_EQ(urls, std::vector<wxString>{wxFileName::FileNameToURL(wxFileName(page))});
    EXPECT_EQ(Preferences().startupAction, eStartupBlankWindow);
}

TEST_F(WelcomeDialog, NothingRunsNoTaskAndClosingTheDialogOtherwiseChangesNothing)
{
    // OK with "Nothing" chosen and the box clear leaves the preference at the welcome dialog, so
    // the next start would show it again.
    EXPECT_EQ(ShowWelcome({Choose("Nothing", false)}), std::vector<wxString>{"CWelcomeDialog"});
    EXPECT_EQ(m_frame->GetTemplateCount(), 0);
    EXPECT_TRUE(GetTestApp().GetMessages().empty());
    EXPECT_EQ(Preferences().startupAction, eStartupWelcome);
}

// Escape on the keyboard and the close box (the window manager's close request) end the dialog
// without its task, whatever is chosen and ticked; wxWidgets alone would press OK for both.
TEST_F(WelcomeDialog, RealKeyboardEscapeAndTheCloseBoxRunNoTaskAndKeepTheStartupAction)
{
    // One way to dismiss the dialog. The function returns false if the gesture could not be made,
    // which leads to a skipped test and not to a failed one.
    struct Gesture
    {
        const char* name;
        std::function<bool(wxDialog&)> perform;
    };
    const Gesture gestures[] = {
        {"close box", [](wxDialog& dialog) { return RequestClose(dialog); }},
        {"Escape",
         [](wxDialog& dialog) {
             // A simulated key goes to whichever window has the keyboard, so the dialog must be
             // active before Escape is sent.
             Find<wxRadioButton>(dialog, "Create_A_New_Template")->SetFocus();
             Settle();
             if (!dialog.IsActive())
                 return false;
             wxUIActionSimulator().Char(WXK_ESCAPE);
             return true;
         }},
    };
    for (const Gesture& gesture : gestures)
    {
        bool performed = false;
        // Both flags start at the value that does not pass, so an answer that never ran cannot
        // look like success.
        bool stillOpen = true;
        const std::vector<wxString> shown = ShowWelcome({[&](wxDialog& dialog) {
            // Waits at most 50 times 200 ms, about ten seconds, for the dialog to appear on the
            // screen.
            for (int i = 0; i < 50 && !dialog.IsShownOnScreen(); ++i)
                Settle();
            // If OK were pressed after all, this choice would add a template and change the
            // start-up action, and the checks below would notice both.
            Find<wxRadioButton>(dialog, "Create_A_New_Template")->SetValue(true);
            Find<wxCheckBox>(dialog, "Dont_Show_Again")->SetValue(true);
            performed = gesture.perform(dialog);
            // The close may arrive as a later event, so it gets up to ten rounds, about two
            // seconds, before the dialog counts as still open.
            for (int i = 0; i < 10 && dialog.IsModal(); ++i)
                Settle();
            stillOpen = dialog.IsModal();
        }});
        // Skipping leaves the whole test, but the close box comes first in the list and has been
        // checked by the time Escape is tried.
        if (!performed)
            GTEST_SKIP() << "the X server did not give the dialog the keyboard";
        EXPECT_FALSE(stillOpen) << gesture.name << " left the dialog open";
        EXPECT_EQ(shown, std::vector<wxString>{"CWelcomeDialog"}) << gesture.name;
        EXPECT_EQ(m_frame->GetTemplateCount(), 0) << gesture.name;
        EXPECT_TRUE(GetTestApp().GetMessages().empty()) << gesture.name;
        EXPECT_EQ(Preferences().startupAction, eStartupWelcome) << gesture.name;
    }
}

namespace
{
// Every message logged through wxWidgets while it lives, debug messages included.
class LogRecorder : public wxLog
{
public:
    // SetActiveTarget returns the target it replaces. That one is kept and put back by the
    // destructor, so recorders have to end in the reverse order of their creation.
    LogRecorder() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~LogRecorder() override { wxLog::SetActiveTarget(m_previous); }
    const std::vector<wxString>& GetTexts() const { return m_texts; }

protected:
    // Overridden at this level because the base class sends debug messages elsewhere before they
    // would reach DoLogText. Messages are kept here and not passed on to the previous target.
    void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { m_texts.push_back(text); }

private:
    wxLog* m_previous;
    std::vector<wxString> m_texts;
};
} // namespace

// A first start: the welcome dialog over the frame that is not shown yet, Return on its first
// task, the new template's settings dialog, still over the hidden frame, left open for a while
// with the pointer moving, then Escape. Nothing asks the hidden frame where the pointer is (the
// toolkit logs each such question as "ScreenToClient cannot work when toplevel window is not
// shown").
TEST(WelcomeAtStartup, RealKeyboardTheFirstTemplatesSettingsOverTheHiddenFrameLogNothing)
{
    CAppSession::StorePreferences({"StartupAction=0"});
    // Declared before the session, so that it records all of start-up and is still in place when
    // the session ends.
    LogRecorder log;
    bool welcomed = false;
    bool settingsSeen = false;
    bool frameHidden = false;
    // Waits for the dialog, gives its OK button the keyboard, presses the key and waits for the
    // dialog to end. Both answers below share it, with Return and with Escape.
    const auto pressWhenShown = [](wxDialog& dialog, int key) {
        for (int i = 0; i < 50 && !dialog.IsShownOnScreen(); ++i)
            Settle();
        ASSERT_TRUE(GiveKeyboardTo(&dialog, dialog.FindWindow(wxID_OK)));
        PressKey(key);
        for (int i = 0; i < 10 && dialog.IsModal(); ++i)
            Settle();
    };
    // The answers run in the order of the dialogs: first the welcome dialog, then the settings of
    // the template it creates.
    const ModalDialogScript script({[&](wxDialog& dialog) {
                                        welcomed = true;
                                        Find<wxRadioButton>(dialog, "Create_A_New_Template")->SetValue(true);
                                        pressWhenShown(dialog, WXK_RETURN);
                                    },
                                    [&](wxDialog& dialog) {
                                        settingsSeen = true;
                                        // Noted while the settings are open, because the frame is
                                        // shown later in start-up.
                                        frameHidden = !dialog.GetParent()->IsShown();
                                        MouseHand hand;
                                        // Moves the pointer across the top of the dialog, from 5
                                        // pixels inside the left edge to 5 inside the right, so
                                        // that the toolkit has mouse movement to handle while the
                                        // frame is hidden.
                                        hand.MoveTo(&dialog, wxPoint(5, 5));
                                        hand.MoveTo(&dialog, wxPoint(dialog.GetClientSize().x - 5, 5));
                                        SettleInput(500);
                                        pressWhenShown(dialog, WXK_ESCAPE);
                                    }});
    CAppSession session;
    ASSERT_TRUE(session.Started());
    EXPECT_TRUE(welcomed);
    EXPECT_TRUE(settingsSeen);
    // Without a hidden frame the message could not occur, and the search of the log below would
    // pass without testing anything.
    EXPECT_TRUE(frameHidden) << "the settings came over the shown frame: the case is not played";
    EXPECT_EQ(session.Frame()->GetTemplateCount(), 1);
    for (const wxString& text : log.GetTexts())
        EXPECT_FALSE(text.Contains("cannot work when toplevel window is not shown")) << text;
}

// The preferences dialog as the frame's Preferences command shows it: what this edition offers,
// OK writing the file (the preferences without a visible box kept), Cancel writing nothing,
// Restore Defaults, and the two buttons that take effect at once.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>

#include "support/AppSession.h"
#include "FrameCommands.h"
#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "app/Preferences.h"
#include "app/PreferencesDialog.h"
#include "app/RecentFiles.h"
#include "dialogs/EditControlDialog.h"
#include "model/TemplateLoading.h"
#include "dialogs/TemplateDialogTestSupport.h"
#include "support/ModalDialogScript.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{
// The file keys of the six flags that have a box in the dialog, hidden boxes included; the Restore
// Defaults test expects a 1 for each.
const char* const kFlagKeys[] = {"UseExpandPanes", "ShowOldOSDialog",  "SendErrorsHome",
                                 "ShowCtrlToolTips", "AbbreviateNames", "ShouldUseAutoComplete"};
// The boxes the user can see. Their names differ from the file keys: Send_Error_Reports is the box
// behind SendErrorsHome.
const char* const kVisibleBoxes[] = {"Warn_On_Old_OS", "Send_Error_Reports", "Show_Control_Tooltips"};

// The lines of a preferences file that holds these values.
std::vector<wxString> StoredLines(const std::map<wxString, wxString>& values)
{
    std::vector<wxString> lines;
    for (const auto& [key, value] : values)
        lines.push_back(key + "=" + value);
    return lines;
}

// Each test calls Start with the values the file should hold, runs the dialog, then compares
// StoredNow or Preferences() with what it expects. The frame belongs to the session and is null
// until Start has succeeded.
class PreferencesDialogTest : public ::testing::Test
{
protected:
    void Start(const std::map<wxString, wxString>& stored)
    {
        m_stored = stored;
        // The file has to be written before the session is made, as the session takes its
        // preferences from it at the start.
        CAppSession::StorePreferences(StoredLines(stored));
        m_session = std::make_unique<CAppSession>();
        ASSERT_TRUE(m_session->Started());
        m_frame = m_session->Frame();
    }

    void TearDown() override
    {
        // The session saves the preferences at its end: a later session must start to a blank
        // window, not to a dialog that waits for a user.
        Preferences().startupAction = eStartupBlankWindow;
        // Ending the session here, after the action was changed, makes its last save write the
        // blank window whatever the test chose.
        m_session.reset();
    }

    // The Preferences command, its dialog answered inside its modal run.
    void RunPreferences(const ModalDialogScript::Answer& answer)
    {
        // The script has to be in place before the command, which comes back only when the dialog
        // has closed. Comparing the whole list of answered dialogs also catches a second one.
        const ModalDialogScript script({answer});
        RunMenuCommand(m_frame, kIdPreferences);
        ASSERT_EQ(script.GetAnswered(), std::vector<wxString>{"CPreferencesDialog"});
    }

    // The file as it is now, for the keys that were stored.
    std::map<wxString, wxString> StoredNow() const
    {
        // Reads only the keys given to Start, so the result can be compared directly with
        // m_stored; other keys in the file are ignored.
        std::map<wxString, wxString> now;
        for (const auto& entry : m_stored)
            now[entry.first] = CAppSession::ReadStoredPreference(entry.first);
        return now;
    }

    std::map<wxString, wxString> m_stored;
    std::unique_ptr<CAppSession> m_session;
    CMainFrame* m_frame = nullptr;
};

// Every flag on and a start-up action other than the default, as most users would have them.
const std::map<wxString, wxString> kUsual = {
    {"StartupAction", "1"},  {"UseExpandPanes", "1"},   {"ShowOldOSDialog", "1"},      {"SendErrorsHome", "1"},
    {"ShowCtrlToolTips", "1"}, {"AbbreviateNames", "1"}, {"ShouldUseAutoComplete", "1"}};
} // namespace

TEST_F(PreferencesDialogTest, OffersTheStartupActionsAndOnlyTheBoxesThisEditionUses)
{
    // (Start-up itself opens nothing: there is no last template.)
    Start({{"StartupAction", "3"}});
    // An open template, a visible settings window and an idle pass bring the frame to rest with no
    // refresh pending. Only then do the hidden window and the pending refresh checked below come
    // from the command.
    ASSERT_TRUE(RunNewCommand(m_frame));
    m_frame->GetSettingsWindow()->Show(true);
    m_session->Idle();
    ASSERT_FALSE(m_frame->NeedsRefresh());

    bool settingsShown = true;
    wxString title;
    int id = 0;
    std::vector<wxString> actions;
    int selected = -1;
    RunPreferences([&](wxDialog& dialog) {
        settingsShown = m_frame->GetSettingsWindow()->IsShown();
        title = dialog.GetTitle();
        id = dialog.GetId();
        auto* choice = Find<wxChoice>(dialog, "Startup_Action");
        ASSERT_NE(choice, nullptr);
        for (unsigned item = 0; item < choice->GetCount(); ++item)
            actions.push_back(choice->GetString(item));
        selected = choice->GetSelection();
        for (const char* name : kVisibleBoxes)
            EXPECT_TRUE(IsInLayout(Find<wxCheckBox>(dialog, name))) << name;
        // Unlike the auto-complete box below, these two are expected to be out of the layout and
        // not just hidden, and a spacer with them.
        for (const char* name : {"Use_Expanding_Pages", "Abbreviate_Names"})
            EXPECT_TRUE(IsOutOfLayout(Find<wxCheckBox>(dialog, name))) << name;
        EXPECT_TRUE(IsOutOfLayout(dialog.FindWindow(XRCID("ID_ABBREV_SPACER"))));
        // Hidden, but left in its place.
        wxCheckBox* autoComplete = Find<wxCheckBox>(dialog, "Auto_Complete_Names");
        ASSERT_NE(autoComplete, nullptr);
        EXPECT_FALSE(autoComplete->IsShown());
        EXPECT_NE(autoComplete->GetContainingSizer(), nullptr);
    });
    EXPECT_FALSE(settingsShown);
    EXPECT_EQ(title, "Trivex Vento QX Editor preferences");
    EXPECT_EQ(id, CPreferencesDialog::kDialogID);
    EXPECT_EQ(actions, (std::vector<wxString>{"Show welcome dialog", "Blank window", "New blank template",
                                              "Open last template", "File open dialog"}));
    // The position in the list is the stored number: 3 is the fourth entry, "Open last template".
    EXPECT_EQ(selected, 3);
    EXPECT_TRUE(m_frame->NeedsRefresh());
}

// The data-error notice tells the user which box to uncheck: the dialog shows a box of that
// wording, and it is the one that switches the reports off.
TEST_F(PreferencesDialogTest, TheBoxTheDataErrorNoticeNamesIsThereAndSwitchesTheReportsOff)
{
    Start(kUsual);
    const wxString notice = GetDataErrorMessage();
    // Takes the text between the first two double quotes: a notice with 'uncheck "Some box" in'
    // would give Some box. A notice without quotes gives an empty string, which the next line
    // rejects.
    const wxString named = notice.AfterFirst('"').BeforeFirst('"');
    ASSERT_FALSE(named.empty()) << notice;
    wxString label;
    RunPreferences([&](wxDialog& dialog) {
        for (const char* name : kVisibleBoxes)
            if (Find<wxCheckBox>(dialog, name)->GetLabelText() == named)
            {
                label = name;
                Find<wxCheckBox>(dialog, name)->SetValue(false);
            }
        // Pressed whether or not a box matched, so the dialog closes either way; without a match
        // the label stays empty and the check below reports the wording.
        Click(dialog, wxID_OK);
    });
    EXPECT_EQ(label, "Send_Error_Reports") << "no box reads \"" << named << "\"";
    EXPECT_EQ(CAppSession::ReadStoredPreference("SendErrorsHome"), "0");
}

TEST_F(PreferencesDialogTest, OKWritesTheEditsAndKeepsThePreferencesWithoutAVisibleBox)
{
    // A stored 2 counts as off; the three preferences without a visible box are off.
    Start({{"StartupAction", "1"}, {"UseExpandPanes", "0"}, {"ShowOldOSDialog", "2"}, {"SendErrorsHome", "1"},
           {"ShowCtrlToolTips", "0"}, {"AbbreviateNames", "0"}, {"ShouldUseAutoComplete", "0"}});
    bool warnShown = true;
    RunPreferences([&](wxDialog& dialog) {
        warnShown = Find<wxCheckBox>(dialog, "Warn_On_Old_OS")->GetValue();
        // Selections and ticks set from code send no events, so these edits reach the preferences
        // only if OK reads the controls.
        Find<wxChoice>(dialog, "Startup_Action")->SetSelection(eStartupOpenDialog);
        Find<wxCheckBox>(dialog, "Send_Error_Reports")->SetValue(false);
        Find<wxCheckBox>(dialog, "Show_Control_Tooltips")->SetValue(true);
        Click(dialog, wxID_OK);
    });
    // The stored 2 shows as an unticked box, and OK then writes that box as 0. The three flags
    // without a visible box keep their 0.
    EXPECT_FALSE(warnShown);
    // In the file at once, not only at exit.
    EXPECT_EQ(StoredNow(), (std::map<wxString, wxString>{{"StartupAction", "4"},
                                                         {"UseExpandPanes", "0"},
                                                         {"ShowOldOSDialog", "0"},
                                                         {"SendErrorsHome", "0"},
                                                         {"ShowCtrlToolTips", "1"},
                                                         {"AbbreviateNames", "0"},
                                                         {"ShouldUseAutoComplete", "0"}}));
    EXPECT_EQ(Preferences().startupAction, eStartupOpenDialog);
    EXPECT_EQ(Preferences().sendErrorsHome, 0);
}

TEST_F(PreferencesDialogTest, RestoreDefaultsSelectsTheLastTemplateAndTicksEveryBoxForOK)
{
    // Every stored value differs from what the button sets, 1 against 3 and 0 against 1, so a
    // preference it misses shows up in the comparison.
    Start({{"StartupAction", "1"}, {"UseExpandPanes", "0"}, {"ShowOldOSDialog", "0"}, {"SendErrorsHome", "0"},
           {"ShowCtrlToolTips", "0"}, {"AbbreviateNames", "0"}, {"ShouldUseAutoComplete", "0"}});
    RunPreferences([&](wxDialog& dialog) {
        Click(dialog, XRCID("Restore_Defaults"));
        Click(dialog, wxID_OK);
    });
    // The button selects 3, the last template, whereas a first run without a file starts with 0,
    // the welcome dialog. The loop below covers the hidden boxes too.
    std::map<wxString, wxString> expected = {{"StartupAction", "3"}};
    for (const char* key : kFlagKeys)
        expected[key] = "1";
    EXPECT_EQ(StoredNow(), expected);
}

TEST_F(PreferencesDialogTest, CancelStoresNothingEvenAfterRestoreDefaults)
{
    Start({{"StartupAction", "3"}, {"UseExpandPanes", "0"}, {"ShowOldOSDialog", "0"}, {"SendErrorsHome", "0"},
           {"ShowCtrlToolTips", "0"}, {"AbbreviateNames", "0"}, {"ShouldUseAutoComplete", "0"}});
    // A copy, since Preferences() hands out the live values and a reference would follow any
    // change the dialog made.
    const PreferenceValues before = Preferences();
    RunPreferences([&](wxDialog& dialog) {
        Click(dialog, XRCID("Restore_Defaults"));
        // Restore Defaults selects 3, which is also the stored action, so a change that got
        // through would not be seen. Moving on to the welcome entry, 0, makes it differ.
        Find<wxChoice>(dialog, "Startup_Action")->SetSelection(eStartupWelcome);
        Click(dialog, wxID_CANCEL);
    });
    EXPECT_EQ(StoredNow(), m_stored);
    EXPECT_EQ(Preferences().startupAction, before.startupAction);
    EXPECT_EQ(Preferences().showOldOSDialog, before.showOldOSDialog);
    EXPECT_EQ(Preferences().shouldUseAutoComplete, before.shouldUseAutoComplete);
}

TEST_F(PreferencesDialogTest, AStoredStartupActionThatIsNoActionSurvivesOK)
{
    // The list has the entries 0 to 4, so 7 matches none and nothing is selected. OK has to leave
    // the 7 alone rather than store the wxNOT_FOUND of the empty selection.
    Start({{"StartupAction", "7"}});
    int selected = 0;
    RunPreferences([&](wxDialog& dialog) {
        selected = Find<wxChoice>(dialog, "Startup_Action")->GetSelection();
        Click(dialog, wxID_OK);
    });
    EXPECT_EQ(selected, wxNOT_FOUND);
    EXPECT_EQ(CAppSession::ReadStoredPreference("StartupAction"), "7");
}

TEST_F(PreferencesDialogTest, PurgingTheRecentFilesEmptiesTheMenuAtOnceEvenWithCancel)
{
    Start({{"StartupAction", "1"}, {"RecentFile0", "/tmp/first.syx"}, {"RecentFile1", "/tmp/second.syx"}});
    ASSERT_EQ(GetRecentFileCount(), 2);
    wxMenuBar* menuBar = m_frame->GetMenuBar();
    ASSERT_TRUE(menuBar->IsEnabled(kIdRecentFiles));

    bool menuEmptiedWhileOpen = false;
    RunPreferences([&](wxDialog& dialog) {
        Click(dialog, XRCID("Purge_Recent_Files"));
        // Taken before Cancel is pressed, which shows that the button itself empties the menu and
        // not the closing of the dialog.
        menuEmptiedWhileOpen = !menuBar->IsEnabled(kIdRecentFiles) &&
                               menuBar->FindItem(kIdRecentFiles)->GetSubMenu()->GetMenuItemCount() == 0;
        Click(dialog, wxID_CANCEL);
    });
    EXPECT_TRUE(menuEmptiedWhileOpen);
    EXPECT_EQ(GetRecentFileCount(), 0);
    // The emptied list reaches the file with the next save.
    EXPECT_EQ(CAppSession::ReadStoredPreference("RecentFile0"), "/tmp/first.syx");
    // Leaving the session saves the preferences, and only then is the stored entry blank.
    m_session->Exit();
    EXPECT_EQ(CAppSession::ReadStoredPreference("RecentFile0"), "");
}

TEST_F(PreferencesDialogTest, TurningToolTipsOffTakesTheFramesToolTipDown)
{
    Start(kUsual);
    m_frame->SetPanelToolTip("Pot 1: CC 20");
    // First a run with the box still ticked: OK alone must keep the tip, so its loss in the second
    // run comes from the unticked box.
    RunPreferences([&](wxDialog& dialog) { Click(dialog, wxID_OK); });
    ASSERT_EQ(m_frame->GetPanelWindow()->GetToolTipText(), "Pot 1: CC 20") << "tool tips stay on";

    RunPreferences([&](wxDialog& dialog) {
        Find<wxCheckBox>(dialog, "Show_Control_Tooltips")->SetValue(false);
        Click(dialog, wxID_OK);
    });
    EXPECT_EQ(m_frame->GetPanelWindow()->GetToolTipText(), "");
    EXPECT_EQ(Preferences().showCtrlToolTips, 0);
}

namespace
{
// The dialog with its folder dialog answered: the proposal is noted, the answer given.
class FolderChoosingDialog : public CPreferencesDialog
{
public:
    FolderChoosingDialog(wxWindow* parent, const wxString& answer) : m_answer(answer) { Create(parent); }

    wxString proposed;

protected:
    // The folder goes both ways: it comes in as the proposal and leaves as the choice. An empty
    // answer plays the cancelled folder dialog and leaves it as it came.
    bool ChooseFolder(wxString& folder) override
    {
        proposed = folder;
        if (m_answer.empty())
            return false;
        folder = m_answer;
        return true;
    }

private:
    wxString m_answer;
};
} // namespace

TEST_F(PreferencesDialogTest, TheVSTFolderStartsAtTheStoredOneAndIsTakenAtOnce)
{
    Start({{"StartupAction", "1"}, {"VSTDir", "/opt/vst"}});
    {
        // Shown directly and not by the menu command, because the command makes its own dialog,
        // without the replaced ChooseFolder.
        FolderChoosingDialog dialog(m_frame, "/home/user/plugins");
        EXPECT_EQ(RunModal(dialog, [&] {
                      Click(dialog, XRCID("Choose_VST_Directory"));
                      Click(dialog, wxID_CANCEL);
                  }),
                  -1);
        EXPECT_EQ(dialog.proposed, "/opt/vst");
    }
    // The dialog was cancelled, yet the new folder stays: the choice is taken when the button is
    // pressed, not at OK.
    EXPECT_EQ(Preferences().vstDir, "/home/user/plugins");

    // A cancelled folder dialog keeps the folder.
    FolderChoosingDialog cancelled(m_frame, "");
    RunModal(cancelled, [&] { Click(cancelled, XRCID("Choose_VST_Directory")); });
    EXPECT_EQ(cancelled.proposed, "/home/user/plugins");
    EXPECT_EQ(Preferences().vstDir, "/home/user/plugins");
}

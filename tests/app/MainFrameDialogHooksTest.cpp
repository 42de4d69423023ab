// The frame's commands that open the dialogs of the other libraries: template settings (also
// after New), port groups, a keyboard zone and the bulk dumps. Each hides the settings window
// first; the dialogs are answered from inside their modal runs.
#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/textctrl.h>

#include "support/AppSession.h"
#include "FrameCommands.h"
#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "dialogs/EditControlDialog.h"
#include "dialogs/TemplateDialogTestSupport.h"
#include "midi/MIDIDeviceManager.h"
#include "model/EditorTemplate.h"
#include "model/TemplateLocalData.h"
#include "support/ModalDialogScript.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{
// What a dialog looked like from inside its modal run.
struct SeenDialog
{
    wxString caption;
    // Starts as true, so a test expecting false passes only if the dialog really opened and found
    // the window hidden.
    bool settingsWindowShown = true;
};

// Gives each test a started session of its own. Tests that need a template create one first with
// RunNewCommand, and RunCommand then records the state seen from inside the dialog.
class MainFrameDialogHooks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_session.Started());
        m_frame = m_session.Frame();
    }

    // Runs the command; the dialog it opens is noted, then answered.
    std::vector<wxString> RunCommand(int id, SeenDialog& seen, const std::function<void(wxDialog&)>& answer = {})
    {
        // Shown beforehand, so that finding it hidden later is the command's doing. The pointer is
        // checked because the window may not exist when the command starts.
        if (m_frame->GetSettingsWindow() != nullptr)
            m_frame->GetSettingsWindow()->Show(true);
        // The script holds a single answer, so a second dialog would count as unexpected. The
        // lambda refers to locals and parameters of this method, which is fine because the command
        // finishes before the method returns.
        const ModalDialogScript script({[&](wxDialog& dialog) {
            seen.caption = dialog.GetTitle();
            seen.settingsWindowShown = m_frame->GetSettingsWindow()->IsShown();
            // Without an answer the dialog is only looked at, and ending it is left to the script.
            if (answer)
                answer(dialog);
        }});
        RunMenuCommand(m_frame, id);
        EXPECT_TRUE(script.GetUnexpected().empty());
        return script.GetAnswered();
    }

    CAppSession m_session;
    CMainFrame* m_frame = nullptr;
};

ModalDialogScript::Answer NameTheTemplate(const wxString& name)
{
    // The name is captured by value because the answer runs later, when the parameter of this
    // function is gone.
    return [name](wxDialog& dialog) {
        Find<wxTextCtrl>(dialog, "Template_Name")->SetValue(name);
        Click(dialog, wxID_OK);
    };
}
} // namespace

TEST_F(MainFrameDialogHooks, NewOpensTheSettingsOfTheNewTemplate)
{
    // The session starts without a template, so the count of 1 below is the one this command made.
    SeenDialog seen;
    EXPECT_EQ(RunCommand(kIdNew, seen, NameTheTemplate("Fresh")), std::vector<wxString>{"CTemplateSettings"});
    EXPECT_EQ(seen.caption, "Template settings");
    ASSERT_EQ(m_frame->GetTemplateCount(), 1);
    EXPECT_EQ(m_frame->GetCurrentTemplate()->GetLocalData().GetName(), "Fresh");
}

TEST_F(MainFrameDialogHooks, TemplateSettingsEditTheCurrentTemplate)
{
    // RunNewCommand cancels the settings dialog that New opens, yet the new template stays and is
    // the current one for the next command.
    ASSERT_TRUE(RunNewCommand(m_frame));
    SeenDialog seen;
    EXPECT_EQ(RunCommand(kIdTemplateSettings, seen, NameTheTemplate("Hooked")),
              std::vector<wxString>{"CTemplateSettings"});
    EXPECT_EQ(seen.caption, "Template settings");
    EXPECT_FALSE(seen.settingsWindowShown);
    CEditorTemplate* current = m_frame->GetCurrentTemplate();
    EXPECT_EQ(current->GetLocalData().GetName(), "Hooked");
    // The undo name shows that the edit was recorded as a step on the template, and the menu check
    // that the frame has enabled Undo for it.
    EXPECT_EQ(current->GetUndoName(), "Edit Template Settings");
    EXPECT_TRUE(m_frame->GetMenuBar()->IsEnabled(kIdUndo));
}

TEST_F(MainFrameDialogHooks, PortGroupsEditTheGroupsOfTheCurrentTemplate)
{
    ASSERT_TRUE(RunNewCommand(m_frame));
    SeenDialog seen;
    EXPECT_EQ(RunCommand(kIdPortGroups, seen,
                         [](wxDialog& dialog) {
                             // The change is made through the dialog's own check box and OK
                             // button, so the undo name below shows that it got from there to the
                             // template.
                             SetTick(Find<wxCheckBox>(dialog, "As_Common_Ports"), true);
                             Click(dialog, wxID_OK);
                         }),
              std::vector<wxString>{"CEditPortGroups"});
    EXPECT_EQ(seen.caption, "Edit Port Groups");
    EXPECT_FALSE(seen.settingsWindowShown);
    EXPECT_EQ(m_frame->GetCurrentTemplate()->GetUndoName(), "Edit Port Groups");
}

TEST_F(MainFrameDialogHooks, TheZoneCommandOpensTheDialogOfItsZone)
{
    ASSERT_TRUE(RunNewCommand(m_frame));
    SeenDialog seen;
    // Zone commands have consecutive ids while the captions count from 1: an offset of 1 opens
    // "Keyboard zone 2 settings".
    EXPECT_EQ(RunCommand(kIdFirstKeyboardZone + 1, seen), std::vector<wxString>{"CKbdZoneDialog"});
    EXPECT_EQ(seen.caption, "Keyboard zone 2 settings");
    EXPECT_FALSE(seen.settingsWindowShown);
}

TEST_F(MainFrameDialogHooks, TheTemplateCommandsOpenNothingWithoutATemplate)
{
    // No New has run here, so there is no current template. Each command must come back with no
    // dialog answered, and RunCommand also checks that none opened unexpectedly.
    for (int id : {kIdTemplateSettings, kIdPortGroups, kIdFirstKeyboardZone})
    {
        SeenDialog seen;
        EXPECT_TRUE(RunCommand(id, seen).empty()) << id;
    }
}

TEST_F(MainFrameDialogHooks, BulkDumpsEndTheFramesListenBeforeTheirDialogOpens)
{
    RunMenuCommand(m_frame, kIdListen);
    ASSERT_TRUE(IsListeningForSysEx());
    // Both flags start as true and are overwritten only inside the dialog, so the checks for false
    // also fail if the dialog never opens.
    bool listening = true;
    bool listenChecked = true;
    SeenDialog seen;
    EXPECT_EQ(RunCommand(kIdBulkDumps, seen,
                         [&](wxDialog&) {
                             // Read while the dialog is open: a look after it closed could not
                             // tell whether listening had ended before or during the dialog.
                             listening = IsListeningForSysEx();
                             listenChecked = m_frame->GetMenuBar()->IsChecked(kIdListen);
                         }),
              std::vector<wxString>{"CBulkDumpDialog"});
    EXPECT_EQ(seen.caption, "Bulk dump");
    EXPECT_FALSE(seen.settingsWindowShown);
    EXPECT_FALSE(listening);
    EXPECT_FALSE(listenChecked);
}

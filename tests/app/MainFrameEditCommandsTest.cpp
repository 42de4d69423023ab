// The main frame's Edit menu and context menu on the selected controls: delete, cut, copy and
// paste with undo and redo through the menu, a template from the selection, and the imported
// controls of the context menu.
#include <gtest/gtest.h>

#include <memory>

#include <wx/menu.h>

#include "support/AppSession.h"
#include "FrameCommands.h"
#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "model/BaseControlState.h"
#include "model/Selection.h"
#include "model/SettingNames.h"
#include "model/TrivexQXTemplate.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"
#include "view/DevicePanel.h"

namespace
{
// Each test starts with a running session and Lead.syx open as the current template. Its control 0
// is a CC named "Cutoff" with number 74, so a test can follow that control through cut, paste and
// undo by its name.
class MainFrameEditCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use the
        // frame and the template without checking them for null.
        ASSERT_TRUE(m_session.Started());
        m_frame = m_session.Frame();
        m_menuBar = m_frame->GetMenuBar();
        CTrivexQXTemplate qx;
        qx.GetControlState(0)->SetName("Cutoff");
        qx.GetControlState(0)->SetControlType(eMIDICC, false);
        qx.GetControlState(0)->SetMIDIControlLSBNum(74);
        m_path = WriteMessage(m_folder / "Lead.syx", qx.ToSysEx());
        m_frame->OpenTemplateFile(m_path, true);
        m_template = m_frame->GetCurrentTemplate();
        ASSERT_NE(m_template, nullptr);
        GetTestApp().ClearMessages();
    }

    // Replaces the selection with the given controls. Their states come from m_template, the
    // template opened in SetUp, even if another one is current by then. The menu update at the end
    // is there because the selection is changed directly, and the tests read the item states right
    // after this call.
    void Select(std::initializer_list<int> indexes)
    {
        m_frame->GetPanelSelection().Clear();
        for (int index : indexes)
        {
            CPlacedControl control(index, m_template->GetControlState(index));
            m_frame->GetPanelSelection().Add(&control);
        }
        m_frame->UpdateEditMenuFromHistory();
    }

    CBaseControlState* State(int index) { return m_template->GetControlState(index); }
    // The text comes with its mnemonic and, after a tab, its accelerator, so expected values must
    // hold both. The id has to be in the menu bar, as the result of FindItem is used unchecked.
    wxString Label(int id) { return m_menuBar->FindItem(id)->GetItemLabel(); }

    // Imports the file of another unit until the current template holds at least count imported
    // states.
    void ImportStates(std::size_t count)
    {
        const wxString path = WriteMessage(m_folder / "Trivex.syx", TrivexTemplateMessage());
        while (m_template->GetImportedControlCount() < count)
        {
            const std::size_t before = m_template->GetImportedControlCount();
            // With false the file's controls are added to the current template; SetUp passes true
            // to open a file as a template of its own.
            m_frame->OpenTemplateFile(path, false);
            // Without growth the loop would never end. The ASSERT leaves this helper but not its
            // caller, which is why the tests check HasFatalFailure() after calling it.
            ASSERT_GT(m_template->GetImportedControlCount(), before);
        }
    }

    // Declared before the session and so destroyed after it: the folder outlives the frame that
    // works on its files.
    ScratchFolder m_folder;
    CAppSession m_session;
    CMainFrame* m_frame = nullptr;
    wxMenuBar* m_menuBar = nullptr;
    wxString m_path;
    CEditorTemplate* m_template = nullptr;
};
} // namespace

TEST_F(MainFrameEditCommands, TheEditMenuFollowsTheSelection)
{
    // A template is open here but no control is selected, so it is the empty selection that
    // disables these items.
    for (int id : {kIdCut, kIdCopy, kIdPaste, kIdDelete, kIdGetInfo})
        EXPECT_FALSE(m_menuBar->IsEnabled(id)) << id;
    Select({0});
    for (int id : {kIdCut, kIdCopy, kIdDelete, kIdGetInfo, kIdSelectAll})
        EXPECT_TRUE(m_menuBar->IsEnabled(id)) << id;
    EXPECT_FALSE(m_menuBar->IsEnabled(kIdPaste)); // nothing copied yet
    RunMenuCommand(m_frame, kIdCopy);
    EXPECT_TRUE(m_menuBar->IsEnabled(kIdPaste));
    // The clipboard holds one control: it does not fit two.
    Select({1, 2});
    EXPECT_FALSE(m_menuBar->IsEnabled(kIdPaste));
}

TEST_F(MainFrameEditCommands, DeleteIsUndoneAndRedoneThroughTheMenu)
{
    Select({0});
    RunMenuCommand(m_frame, kIdDelete);
    EXPECT_EQ(State(0)->GetType(), eMIDIDisabled);
    EXPECT_EQ(m_frame->GetTitle(), "Trivex Vento QX Editor - " + m_path + "*");
    EXPECT_TRUE(m_menuBar->IsEnabled(kIdUndo));
    EXPECT_EQ(Label(kIdUndo), "&Undo Delete Control\tCtrl+Z");
    EXPECT_EQ(Label(kIdRedo), "Can't redo\tCtrl+Shift+Z");

    // Another control is selected before the undo. Otherwise the check for index 0 below could
    // pass just because the old selection was still there.
    Select({5});
    RunMenuCommand(m_frame, kIdUndo);
    EXPECT_EQ(State(0)->GetName(), "Cutoff");
    EXPECT_EQ(State(0)->GetType(), eMIDICC);
    EXPECT_EQ(m_frame->GetTitle(), "Trivex Vento QX Editor - " + m_path); // back at the saved state
    // The selection was dropped and the undone delete selects the control it gave back.
    ASSERT_EQ(m_frame->GetPanelSelection().size(), 1u);
    EXPECT_EQ(m_frame->GetPanelSelection()[0]->GetIndex(), 0);
    // The delete was the one command in the history, so after undoing it nothing is left to undo
    // and the label changes as well as the state.
    EXPECT_FALSE(m_menuBar->IsEnabled(kIdUndo));
    EXPECT_EQ(Label(kIdUndo), "Can't undo\tCtrl+Z");
    EXPECT_EQ(Label(kIdRedo), "&Redo Delete Control\tCtrl+Shift+Z");

    RunMenuCommand(m_frame, kIdRedo);
    EXPECT_EQ(State(0)->GetType(), eMIDIDisabled);
    EXPECT_EQ(Label(kIdUndo), "&Undo Delete Control\tCtrl+Z");
    EXPECT_FALSE(m_menuBar->IsEnabled(kIdRedo));
}

TEST_F(MainFrameEditCommands, CutAndPasteMoveAControlAndUndoPutsItBack)
{
    Select({0});
    RunMenuCommand(m_frame, kIdCut);
    EXPECT_EQ(State(0)->GetType(), eMIDIDisabled);
    Select({3});
    ASSERT_TRUE(m_menuBar->IsEnabled(kIdPaste));
    RunMenuCommand(m_frame, kIdPaste);
    EXPECT_EQ(State(3)->GetName(), "Cutoff");
    EXPECT_EQ(State(3)->GetMIDIControlLSBNum(), 74);
    EXPECT_EQ(Label(kIdUndo), "&Undo Paste Control\tCtrl+Z");

    // The history is undone in reverse order: the first undo takes the paste out of control 3, the
    // second gives control 0 back what the cut removed. After both, the template counts as saved
    // again.
    RunMenuCommand(m_frame, kIdUndo);
    EXPECT_NE(State(3)->GetName(), "Cutoff");
    RunMenuCommand(m_frame, kIdUndo);
    EXPECT_EQ(State(0)->GetName(), "Cutoff");
    EXPECT_TRUE(m_template->IsSaved());
}

TEST_F(MainFrameEditCommands, PasteWithoutAFittingClipboardDoesNothing)
{
    Select({0});
    RunMenuCommand(m_frame, kIdCopy);
    Select({1, 2});
    RunMenuCommand(m_frame, kIdPaste); // as the accelerator would, with the item disabled
    // Neither the copy nor the refused paste may leave an entry in the history, or the user could
    // undo a step that changed nothing.
    EXPECT_FALSE(m_template->CanUndo());
    EXPECT_NE(State(1)->GetName(), "Cutoff");
}

TEST_F(MainFrameEditCommands, ANewTemplateFromTheSelectionHoldsTheCopiesAndNoHistory)
{
    Select({0});
    RunMenuCommand(m_frame, kIdNewFromSelection);
    ASSERT_EQ(m_frame->GetTemplateCount(), 2);
    CEditorTemplate* made = m_frame->GetCurrentTemplate();
    // The new template becomes the current one, while m_template still points to the source. The
    // checks on both depend on that difference.
    ASSERT_NE(made, m_template);
    EXPECT_EQ(made->GetControlState(0)->GetName(), "Cutoff");
    EXPECT_EQ(made->GetControlState(0)->GetMIDIControlLSBNum(), 74);
    EXPECT_FALSE(made->CanUndo());
    EXPECT_FALSE(made->IsSaved());
    EXPECT_FALSE(made->IsNamed());
    EXPECT_FALSE(m_template->CanUndo()); // the source is untouched
}

TEST_F(MainFrameEditCommands, TheContextMenuOffersEditingOnlyForOneControl)
{
    // With nothing selected there is no menu at all, not an empty one, so a caller has to expect
    // null.
    EXPECT_EQ(m_frame->CreateContextMenu(), nullptr);
    Select({0});
    // The caller owns the menu it gets, hence the unique_ptr.
    std::unique_ptr<wxMenu> one(m_frame->CreateContextMenu());
    ASSERT_NE(one, nullptr);
    for (int id : {kIdCut, kIdCopy, kIdPaste, kIdDelete, kIdEditSelection, kIdGetInfo})
        EXPECT_NE(one->FindItem(id), nullptr) << id;
    // Paste is listed but disabled, because nothing has been copied in this session.
    EXPECT_FALSE(one->IsEnabled(kIdPaste));
    EXPECT_EQ(one->FindItem(kIdImportedControls), nullptr); // the template has no imported states

    Select({0, 1});
    std::unique_ptr<wxMenu> two(m_frame->CreateContextMenu());
    EXPECT_EQ(two->FindItem(kIdEditSelection), nullptr);
}

TEST_F(MainFrameEditCommands, ImportedControlsAreOfferedAndAssignedThroughTheContextMenu)
{
    ImportStates(1);
    ASSERT_FALSE(HasFatalFailure());
    Select({0});
    std::unique_ptr<wxMenu> menu(m_frame->CreateContextMenu());
    wxMenuItem* submenuItem = menu->FindItem(kIdImportedControls);
    ASSERT_NE(submenuItem, nullptr);
    wxMenu* submenu = submenuItem->GetSubMenu();
    ASSERT_NE(submenu, nullptr);
    const std::size_t count = m_template->GetImportedControlCount();
    // There is one item for each imported state. This holds only up to the limit of 513 items,
    // which a single import must not exceed here.
    ASSERT_EQ(submenu->GetMenuItemCount(), count);

    // The first state control 0 accepts and holds nothing equal to yet.
    int chosen = -1;
    for (std::size_t j = 0; j < count && chosen < 0; ++j)
    {
        // Item ids follow the order of the imported states, starting at kIdFirstImportedControl.
        // The state at j = 2 has the id kIdFirstImportedControl + 2, and subtracting the first id
        // from the chosen one below gives 2 again.
        const int id = kIdFirstImportedControl + static_cast<int>(j);
        const CBaseControlState* state = m_template->GetImportedControl(j);
        EXPECT_TRUE(submenu->FindItem(id)->IsCheckable());
        EXPECT_EQ(submenu->FindItem(id)->GetItemLabel(),
                  state->GetLongName() + " (" + GetMIDIControlTypeName(state->GetType()) + ")");
        if (submenu->IsEnabled(id) && !submenu->IsChecked(id))
            chosen = id;
    }
    ASSERT_GE(chosen, 0);
    // Copied before the command runs, so the comparison does not depend on what the assignment
    // does to the imported states.
    const CBaseControlState assigned = *m_template->GetImportedControl(chosen - kIdFirstImportedControl);
    RunMenuCommand(m_frame, chosen);
    EXPECT_EQ(State(0)->GetName(), assigned.GetName());
    EXPECT_EQ(State(0)->GetType(), assigned.GetType());
    EXPECT_EQ(Label(kIdUndo), "&Undo Assign Imported Control\tCtrl+Z");

    // Now the template holds that state: its item is checked.
    Select({0});
    // The first menu was built before the assignment, so the check mark is looked for in a new
    // one.
    std::unique_ptr<wxMenu> again(m_frame->CreateContextMenu());
    EXPECT_TRUE(again->FindItem(kIdImportedControls)->GetSubMenu()->IsChecked(chosen));
}

TEST_F(MainFrameEditCommands, AtMost513ImportedControlsAreListed)
{
    // Whole files are imported until 600 is reached, so the template may hold more. What matters
    // is that it is above 513.
    ImportStates(600);
    ASSERT_FALSE(HasFatalFailure());
    Select({0});
    std::unique_ptr<wxMenu> menu(m_frame->CreateContextMenu());
    wxMenu* submenu = menu->FindItem(kIdImportedControls)->GetSubMenu();
    EXPECT_EQ(submenu->GetMenuItemCount(), 513u);
    EXPECT_NE(submenu->FindItem(kIdLastImportedControl), nullptr);
}

TEST_F(MainFrameEditCommands, SelectAllSelectsEveryWidgetOfThePanel)
{
    RunMenuCommand(m_frame, kIdSelectAll);
    // The cast is to a reference, so a panel of another type throws and fails the test instead of
    // giving a null pointer.
    EXPECT_EQ(m_frame->GetPanelSelection().size(), dynamic_cast<CDevicePanel&>(*m_frame->GetPanel()).GetButtons().size());
    // Guards the comparison above, which would also hold for a panel without buttons and an empty
    // selection.
    EXPECT_GT(m_frame->GetPanelSelection().size(), 1u);
    EXPECT_TRUE(m_menuBar->IsEnabled(kIdDelete));
    EXPECT_TRUE(m_frame->NeedsRefresh());
}

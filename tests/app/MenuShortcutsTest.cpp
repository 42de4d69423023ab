// The shortcuts the menus show, pressed on the X server's keyboard over the drawn panel: each one
// runs the command of its own item; Ctrl+G shows the selection's information, Ctrl+Shift+G the
// MIDI groups, and Ctrl+Q quits, asking about unsaved templates first.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <wx/accel.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "dialogs/EditControlDialog.h"
#include "model/EditorTemplate.h"
#include "support/AppSession.h"
#include "support/RealInput.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"
#include "view/DevicePanel.h"

namespace
{
// Every modal dialog the commands open is noted and cancelled before it is shown: a message box
// by its caption and text, any other dialog by its class.
class DialogRecorder : public wxModalDialogHook
{
public:
    struct Shown
    {
        wxString kind;
        wxString caption;
        wxString message;
    };

    DialogRecorder() { Register(); }
    const std::vector<Shown>& GetShown() const { return m_shown; }
    void Clear() { m_shown.clear(); }

protected:
    int Enter(wxDialog* dialog) override
    {
        Shown shown{dialog->GetClassInfo()->GetClassName(), dialog->GetTitle(), wxString()};
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
        {
            shown.kind = "message box";
            shown.caption = box->GetCaption();
            shown.message = box->GetMessage();
        }
        m_shown.push_back(shown);
        return wxID_CANCEL;
    }

private:
    std::vector<Shown> m_shown;
};

int Modifiers(int acceleratorFlags)
{
    int modifiers = wxMOD_NONE;
    if ((acceleratorFlags & wxACCEL_CTRL) != 0)
        modifiers |= wxMOD_CONTROL;
    if ((acceleratorFlags & wxACCEL_SHIFT) != 0)
        modifiers |= wxMOD_SHIFT;
    if ((acceleratorFlags & wxACCEL_ALT) != 0)
        modifiers |= wxMOD_ALT;
    return modifiers;
}

void CollectItems(wxMenu* menu, std::vector<wxMenuItem*>& items)
{
    for (wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->IsSubMenu())
            CollectItems(item->GetSubMenu(), items);
        else if (!item->IsSeparator())
            items.push_back(item);
    }
}

class MenuShortcuts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_session.Started());
        m_frame = m_session.Frame();
        m_frame->AddTemplate(GetTestApp().CreateTemplate());
        m_frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
            m_commands.push_back(event.GetId());
            event.Skip();
        });
        ASSERT_TRUE(GiveKeyboardTo(m_frame, m_frame->GetPanelWindow()));
    }

    // One control selected, the settings window closed: every Edit item can act.
    void SelectOneControl()
    {
        m_frame->GetSettingsWindow()->Show(false);
        m_frame->GetPanel()->GetSelection().Clear();
        m_frame->GetPanel()->SelectControl(1, true);
        m_frame->UpdateEditMenuFromHistory();
    }

    CAppSession m_session;
    CMainFrame* m_frame = nullptr;
    std::vector<int> m_commands;
    DialogRecorder m_dialogs;
};
} // namespace

TEST_F(MenuShortcuts, RealKeyboardEveryShortcutTheMenusShowRunsItsOwnItem)
{
    std::vector<wxMenuItem*> items;
    wxMenuBar* menuBar = m_frame->GetMenuBar();
    for (std::size_t menu = 0; menu < menuBar->GetMenuCount(); ++menu)
        CollectItems(menuBar->GetMenu(menu), items);

    std::vector<int> pressed;
    for (wxMenuItem* item : items)
    {
        const std::unique_ptr<wxAcceleratorEntry> accelerator(item->GetAccel());
        // Quitting has a test of its own; an item that cannot act now (Undo, Redo) is skipped.
        if (!accelerator || item->GetId() == kIdCloseWindow)
            continue;
        SelectOneControl();
        if (!item->IsEnabled())
            continue;
        SCOPED_TRACE(item->GetItemLabel());
        m_commands.clear();
        ASSERT_EQ(wxWindow::FindFocus(), m_frame->GetPanelWindow());
        PressKey(accelerator->GetKeyCode(), Modifiers(accelerator->GetFlags()));
        EXPECT_EQ(m_commands, std::vector<int>{item->GetId()});
        pressed.push_back(item->GetId());
    }
    // The loop reached the items of every menu, the two that once shared Ctrl+G among them.
    for (int id : {kIdNew, kIdOpen, kIdSaveAs, kIdCut, kIdPaste, kIdDelete, kIdSelectAll, kIdGetInfo, kIdListen,
                   kIdUpload, kIdBulkDumps, kIdTemplateSettings, kIdPortGroups, kIdAbout, kIdPreferences})
        EXPECT_NE(std::find(pressed.begin(), pressed.end(), id), pressed.end()) << id;
}

TEST_F(MenuShortcuts, RealKeyboardCtrlGShowsTheSelectionsInfoAndCtrlShiftGTheMIDIGroups)
{
    SelectOneControl();
    PressKey('g', wxMOD_CONTROL);
    ASSERT_EQ(m_dialogs.GetShown().size(), 1u);
    EXPECT_EQ(m_dialogs.GetShown()[0].kind, "message box");
    EXPECT_EQ(m_dialogs.GetShown()[0].caption, "Selection info");
    EXPECT_EQ(m_dialogs.GetShown()[0].message, "Pot 2\n");

    m_dialogs.Clear();
    PressKey('g', wxMOD_CONTROL | wxMOD_SHIFT);
    ASSERT_EQ(m_dialogs.GetShown().size(), 1u);
    EXPECT_EQ(m_dialogs.GetShown()[0].kind, "CEditPortGroups");
}

TEST_F(MenuShortcuts, RealKeyboardCtrlQQuitsAfterTheSaveQuestions)
{
    m_frame->GetCurrentTemplate()->MarkSaved(false);
    // Cancel at the question keeps the window and the template.
    GetTestApp().ClearMessages();
    GetTestApp().QueueAnswer(wxCANCEL);
    PressKey('q', wxMOD_CONTROL);
    ASSERT_EQ(GetTestApp().GetMessages().size(), 1u);
    EXPECT_TRUE(GetTestApp().GetMessages()[0].text.StartsWith("Save changes to template"));
    m_session.Idle();
    ASSERT_NE(m_session.Frame(), nullptr);
    EXPECT_EQ(m_session.Frame()->GetTemplateCount(), 1);

    // No: the window closes without saving.
    GetTestApp().ClearMessages();
    GetTestApp().QueueAnswer(wxNO);
    PressKey('q', wxMOD_CONTROL);
    EXPECT_EQ(GetTestApp().GetMessages().size(), 1u);
    m_session.Idle();
    EXPECT_EQ(m_session.Frame(), nullptr) << "the main window is gone";
}

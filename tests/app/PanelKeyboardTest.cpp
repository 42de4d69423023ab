// Keys pressed on the X server's keyboard reach the drawn panel of the main window: Tab and the
// arrows walk the controls, Return and Space open their settings, Ctrl+` cycles the open
// templates, and the panel still has the keyboard after a dialog or the settings window closes.
#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/statusbr.h>

#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "app/SettingsWindow.h"
#include "dialogs/EditControlDialog.h"
#include "model/BaseControlState.h"
#include "model/EditorTemplate.h"
#include "model/PlacedControl.h"
#include "support/AppSession.h"
#include "support/ModalDialogScript.h"
#include "support/RealInput.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"
#include "view/DevicePanel.h"

namespace
{
using Indexes = std::vector<int>;

class PanelKeyboard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_session.Started());
        m_frame = m_session.Frame();
        Open("/templates/A.syx");
        ASSERT_TRUE(GiveKeyboardTo(m_frame, m_frame->GetPanelWindow()))
            << "the panel window takes the keyboard";
    }

    void TearDown() override { m_frame->GetSettingsWindow()->Show(false); }

    // A saved template of this edition whose controls are named after their indexes, so that the
    // status bar tells which one is selected.
    CEditorTemplate* Open(const wxString& path)
    {
        CEditorTemplate* editorTemplate = GetTestApp().CreateTemplate();
        for (int index = 0; index <= editorTemplate->GetLastControlIndex(); ++index)
            if (CBaseControlState* state = editorTemplate->GetControlState(index))
                state->SetName(wxString::Format("C%d", index));
        editorTemplate->SetNamed(true);
        editorTemplate->SetFileName(path);
        editorTemplate->MarkSaved(true);
        m_frame->AddTemplate(editorTemplate);
        return editorTemplate;
    }

    Indexes Selected() const
    {
        Indexes indexes;
        for (const CPlacedControl* control : m_frame->GetPanel()->GetSelection())
            indexes.push_back(control->GetIndex());
        return indexes;
    }
    wxString StatusText() const { return m_frame->GetStatusBar()->GetStatusText(0); }
    CDevicePanel& Panel() const { return dynamic_cast<CDevicePanel&>(*m_frame->GetPanel()); }

    // A click on the control's widget, with the real mouse.
    void Click(int index) { ClickAt(m_frame->GetPanelWindow(), Panel().GetControlCentre(index)); }
    // A click where no control lies: the selection empties and the settings window closes.
    void ClickBackground() { ClickAt(m_frame->GetPanelWindow(), wxPoint(450, 420)); }

    bool SettingsShown() const { return m_frame->GetSettingsWindow()->IsShown(); }
    int SettingsIndex() const { return m_frame->GetSettingsWindow()->GetControlIndex(); }

    // The labels of the Template menu's template items, top to bottom.
    std::vector<wxString> TemplateMenu() const
    {
        std::vector<wxString> labels;
        for (int id = kIdFirstTemplate; id <= kIdLastTemplate; ++id)
            if (const wxMenuItem* item = m_frame->GetMenuBar()->FindItem(id))
                labels.push_back(item->GetItemLabelText());
        return labels;
    }

    CAppSession m_session;
    CMainFrame* m_frame = nullptr;
};

struct KeyStep
{
    const char* what;
    int clickFirst; // the control clicked before the key; -1: none, -2: the background
    int key;
    int modifiers;
    Indexes selected;
};
} // namespace

TEST_F(PanelKeyboard, RealKeyboardTabAndTheArrowsMoveTheSelection)
{
    const KeyStep steps[] = {
        {"Tab with nothing selected: Pot 1", -2, WXK_TAB, wxMOD_NONE, {0}},
        {"Tab: the next index", -1, WXK_TAB, wxMOD_NONE, {1}},
        {"Shift+Tab: back", -1, WXK_TAB, wxMOD_SHIFT, {0}},
        {"Shift+Tab before Pot 1: Drumpad 8", -1, WXK_TAB, wxMOD_SHIFT, {77}},
        {"Tab after Drumpad 8: Pot 1", -1, WXK_TAB, wxMOD_NONE, {0}},
        {"Tab after the expression pedal skips to Drumpad 1", 63, WXK_TAB, wxMOD_NONE, {70}},
        {"Shift+Tab with nothing selected: Drumpad 8", -2, WXK_TAB, wxMOD_SHIFT, {77}},
        {"an arrow with nothing selected: Pot 1", -2, WXK_DOWN, wxMOD_NONE, {0}},
        {"Up from Pot 1: the nearer control straight above", -1, WXK_UP, wxMOD_NONE, {32}},
        {"Right from Pot 8: only Right Bottom Button 1 lies more beside than above", 7, WXK_RIGHT, wxMOD_NONE, {48}},
        {"Left from Pot 1 finds nothing and keeps it", 0, WXK_LEFT, wxMOD_NONE, {0}},
        {"Down from Pot 1", -1, WXK_DOWN, wxMOD_NONE, {70}},
        {"the keypad's Up acts as Up", 0, WXK_NUMPAD_UP, wxMOD_NONE, {32}},
        {"the keypad's Left acts as Left", 1, WXK_NUMPAD_LEFT, wxMOD_NONE, {0}},
        {"the keypad's Down acts as Down", -1, WXK_NUMPAD_DOWN, wxMOD_NONE, {70}},
        {"the keypad's Right acts as Right", 7, WXK_NUMPAD_RIGHT, wxMOD_NONE, {48}},
        {"Page Up changes nothing on this unit", -1, WXK_PAGEUP, wxMOD_NONE, {48}},
        {"Page Down changes nothing on this unit", -1, WXK_PAGEDOWN, wxMOD_NONE, {48}},
    };
    for (const KeyStep& step : steps)
    {
        SCOPED_TRACE(step.what);
        if (step.clickFirst == -2)
            ClickBackground();
        else if (step.clickFirst >= 0)
            Click(step.clickFirst);
        PressKey(step.key, step.modifiers);
        EXPECT_EQ(Selected(), step.selected);
        EXPECT_EQ(StatusText(), wxString::Format("C%d", step.selected.back()));
        EXPECT_FALSE(SettingsShown());
    }
}

TEST_F(PanelKeyboard, RealKeyboardReturnSpaceAndKeypadEnterOpenTheSettingsOfTheSelectedControl)
{
    const struct
    {
        const char* what;
        int key;
    } openers[] = {{"Return", WXK_RETURN}, {"Space", WXK_SPACE}, {"keypad Enter", WXK_NUMPAD_ENTER}};
    int index = 2;
    for (const auto& opener : openers)
    {
        SCOPED_TRACE(opener.what);
        ClickBackground();
        Click(index);
        ASSERT_FALSE(SettingsShown());
        PressKey(opener.key);
        EXPECT_TRUE(SettingsShown());
        EXPECT_EQ(SettingsIndex(), index);

        // While the settings window is shown the panel leaves the keys alone.
        PressKey(WXK_TAB);
        EXPECT_EQ(Selected(), Indexes{index});
        ++index;
    }

    // With nothing selected there is nothing to open.
    ClickBackground();
    EXPECT_FALSE(SettingsShown());
    PressKey(WXK_RETURN);
    EXPECT_FALSE(SettingsShown());
}

TEST_F(PanelKeyboard, RealKeyboardCtrlBackquoteCyclesTheTemplatesAndReleasingCtrlKeepsTheOneReached)
{
    Open("/templates/B.syx");
    Open("/templates/C.syx");
    ASSERT_EQ(TemplateMenu(), (std::vector<wxString>{"C.syx", "B.syx", "A.syx"}));
    ASSERT_TRUE(GiveKeyboardTo(m_frame, m_frame->GetPanelWindow()));

    HoldKey(WXK_CONTROL);
    PressKey('`');
    EXPECT_EQ(m_frame->GetTitle(), "Trivex Vento QX Editor - /templates/B.syx");
    PressKey('`');
    EXPECT_EQ(m_frame->GetTitle(), "Trivex Vento QX Editor - /templates/A.syx");
    EXPECT_EQ(TemplateMenu(), (std::vector<wxString>{"C.syx", "B.syx", "A.syx"}))
        << "cycling does not reorder";
    ReleaseKey(WXK_CONTROL);
    EXPECT_EQ(TemplateMenu(), (std::vector<wxString>{"A.syx", "C.syx", "B.syx"}))
        << "the template reached becomes the most recently used";
    EXPECT_EQ(m_frame->GetTitle(), "Trivex Vento QX Editor - /templates/A.syx");

    // The panel shows the template reached, and its keys work on it.
    PressKey(WXK_TAB);
    EXPECT_EQ(Selected(), Indexes{0});
    EXPECT_EQ(Panel().GetTemplate(), m_frame->GetCurrentTemplate());
}

TEST_F(PanelKeyboard, RealKeyboardThePanelKeepsTheKeysAfterADialogOrTheSettingsWindowCloses)
{
    // A dialog opened from the keyboard (Template > Edit Settings, Ctrl+T) and cancelled.
    {
        const ModalDialogScript script({ModalDialogScript::Cancel()});
        PressKey('t', wxMOD_CONTROL);
        ASSERT_EQ(script.GetAnswered(), std::vector<wxString>{"CTemplateSettings"});
    }
    SettleInput();
    EXPECT_EQ(wxWindow::FindFocus(), m_frame->GetPanelWindow());
    PressKey(WXK_TAB);
    EXPECT_EQ(Selected(), Indexes{0});

    // The settings window opened with Return, its field given the keyboard, then closed.
    PressKey(WXK_RETURN);
    ASSERT_TRUE(SettingsShown());
    CSettingsWindow* settings = m_frame->GetSettingsWindow();
    wxWindow* name = settings->FindWindow("Name");
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(GiveKeyboardTo(settings, name));
    settings->Close();
    SettleInput();
    EXPECT_FALSE(SettingsShown());
    EXPECT_EQ(wxWindow::FindFocus(), m_frame->GetPanelWindow());
    PointAt(m_frame->GetPanelWindow(), wxPoint(450, 420));
    PressKey(WXK_TAB);
    EXPECT_EQ(Selected(), Indexes{1});
}

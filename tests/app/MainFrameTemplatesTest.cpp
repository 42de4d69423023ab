// The main frame's open templates: the current one, the title and its unsaved mark, the
// Template menu, the menus' states with a template, and the save questions when a template or
// the window closes.
#include <gtest/gtest.h>

#include <wx/menu.h>

#include "support/AppSession.h"
#include "FrameCommands.h"
#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "model/TrivexQXTemplate.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"
#include "support/TestTemplate.h"
#include "support/ToolkitWindows.h"
#include "support/WxStringPrinter.h"

namespace
{
class MainFrameTemplates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_session.Started());
        m_frame = m_session.Frame();
        m_menuBar = m_frame->GetMenuBar();
        GetTestApp().ClearMessages();
    }

    // A template opened from the file, saved, added as the frame adds an opened one.
    CTestTemplate* Open(const wxString& path)
    {
        auto* editorTemplate = new CTestTemplate;
        editorTemplate->SetNamed(true);
        editorTemplate->SetFileName(path);
        editorTemplate->MarkSaved(true);
        m_frame->AddTemplate(editorTemplate);
        return editorTemplate;
    }

    wxMenuItem* TemplateItem(int position) { return m_menuBar->FindItem(kIdFirstTemplate + position); }

    CAppSession m_session;
    CMainFrame* m_frame = nullptr;
    wxMenuBar* m_menuBar = nullptr;
};
} // namespace

TEST_F(MainFrameTemplates, OpenedTemplatesAreListedMostRecentFirst)
{
    Open("/templates/A.syx");
    Open("/templates/B.syx");
    CTestTemplate* c = Open("/templates/C.syx");
    EXPECT_EQ(m_frame->GetCurrentTemplate(), c);
    EXPECT_EQ(m_frame->GetCurrentIndex(), 0);
    EXPECT_EQ(m_frame->GetTitle(), "Trivex Vento QX Editor - /templates/C.syx");
    // The label is the file name without its folders.
    const char* const labels[] = {"C.syx", "B.syx", "A.syx"};
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_NE(TemplateItem(i), nullptr) << i;
        EXPECT_EQ(TemplateItem(i)->GetItemLabel(), labels[i]) << i;
        EXPECT_TRUE(TemplateItem(i)->IsEnabled()) << i;
        EXPECT_EQ(TemplateItem(i)->IsChecked(), i == 0) << i;
    }
    EXPECT_EQ(TemplateItem(3), nullptr);
}

TEST_F(MainFrameTemplates, ChoosingATemplateFromTheMenuMovesItToTheFront)
{
    CTestTemplate* a = Open("/templates/A.syx");
    Open("/templates/B.syx");
    wxCommandEvent choose(wxEVT_MENU, kIdFirstTemplate + 1);
    m_frame->OnSelectTemplate(choose);
    EXPECT_EQ(m_frame->GetCurrentTemplate(), a);
    EXPECT_EQ(m_frame->GetTemplate(0), a);
    EXPECT_TRUE(TemplateItem(0)->IsChecked());
    EXPECT_FALSE(TemplateItem(1)->IsChecked());
}

TEST_F(MainFrameTemplates, TheTitleAndTheMenuMarkAnUnsavedTemplate)
{
    CTestTemplate* a = Open("/templates/A.syx");
    a->MarkSaved(false);
    m_frame->UpdateTitle();
    m_frame->UpdateTemplateMenu();
    EXPECT_EQ(m_frame->GetTitle(), "Trivex Vento QX Editor - /templates/A.syx*");
    EXPECT_EQ(TemplateItem(0)->GetItemLabel(), "A.syx*");
    a->MarkSaved(true);
    m_frame->UpdateTitle();
    m_frame->UpdateTemplateMenu();
    EXPECT_EQ(m_frame->GetTitle(), "Trivex Vento QX Editor - /templates/A.syx");
    EXPECT_EQ(TemplateItem(0)->GetItemLabel(), "A.syx");
}

// File names show in the menus as they are spelled: an "&" is not taken for a mnemonic mark, a
// tab not for an accelerator, and on this platform only "/" separates folders (a backslash is a
// character of the name). Read from what the menu items show on the screen.
TEST_F(MainFrameTemplates, OpenedFilesShowTheirNamesAsSpelledInTheTemplateAndRecentMenus)
{
    ScratchFolder folder;
    const std::string names[] = {"Drums & Bass.syx", "R&B && Soul.syx", "Back\\slash.syx", "Tab\tbed.syx"};
    const wxString shownTemplateNames[] = {"Drums & Bass.syx", "R&B && Soul.syx", "Back\\slash.syx", "Tab bed.syx"};
    for (const std::string& name : names)
    {
        CTrivexQXTemplate qx;
        m_frame->OpenTemplateFile(WriteMessage(folder / name, qx.ToSysEx()), true);
    }
    ASSERT_EQ(m_frame->GetTemplateCount(), 4);
    for (int i = 0; i < 4; ++i)
    {
        const int opened = 3 - i; // most recent first
        ASSERT_NE(TemplateItem(i), nullptr) << i;
        EXPECT_EQ(ShownMenuText(*TemplateItem(i)), shownTemplateNames[opened]) << i;
        wxMenuItem* recent = m_menuBar->FindItem(kIdFirstRecentFile + i);
        ASSERT_NE(recent, nullptr) << i;
        wxString fullPath = wxString::FromUTF8((folder / names[opened]).c_str());
        fullPath.Replace("\t", " ");
        EXPECT_EQ(ShownMenuText(*recent), fullPath) << i;
    }
}

TEST_F(MainFrameTemplates, MenuStatesWithATemplate)
{
    Open("/templates/A.syx");
    for (int id : {kIdSave, kIdSaveAs, kIdCloseTemplate, kIdImportControls, kIdSelectAll, kIdTemplateSettings,
                   kIdPortGroups, kIdUpload})
        EXPECT_TRUE(m_menuBar->IsEnabled(id)) << id;
    // Nothing to undo, and nothing selected to cut or copy.
    for (int id : {kIdUndo, kIdRedo, kIdCut, kIdCopy, kIdDelete, kIdGetInfo})
        EXPECT_FALSE(m_menuBar->IsEnabled(id)) << id;
    // Opening a named template puts it at the front of the recent files.
    wxMenuItem* recent = m_menuBar->FindItem(kIdRecentFiles);
    EXPECT_TRUE(recent->IsEnabled());
    ASSERT_NE(m_menuBar->FindItem(kIdFirstRecentFile), nullptr);
    EXPECT_EQ(m_menuBar->FindItem(kIdFirstRecentFile)->GetItemLabel(), "/templates/A.syx");
}

TEST_F(MainFrameTemplates, ClosingTheLastTemplateGoesBackToNone)
{
    Open("/templates/A.syx");
    m_frame->CloseCurrentTemplate();
    EXPECT_TRUE(GetTestApp().GetMessages().empty()); // it was saved: no question
    EXPECT_EQ(m_frame->GetCurrentTemplate(), nullptr);
    EXPECT_EQ(m_frame->GetTitle(), "Trivex Vento QX Editor - No Template Loaded");
    EXPECT_EQ(TemplateItem(0)->GetItemLabel(), "No templates loaded");
    EXPECT_FALSE(TemplateItem(0)->IsEnabled());
    EXPECT_FALSE(TemplateItem(0)->IsChecked());
    EXPECT_EQ(TemplateItem(1), nullptr);
    EXPECT_FALSE(m_menuBar->IsEnabled(kIdSave));
}

TEST_F(MainFrameTemplates, ClosingAnUnsavedTemplateAsksAndNoDiscardsIt)
{
    Open("/templates/A.syx");
    CTestTemplate* b = Open("/templates/B.syx");
    b->MarkSaved(false);
    GetTestApp().QueueAnswer(wxNO);
    m_frame->CloseCurrentTemplate();
    const auto& messages = GetTestApp().GetMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Save changes to template \"/templates/B.syx\"?");
    EXPECT_EQ(messages[0].style, wxYES_NO);
    ASSERT_EQ(m_frame->GetTemplateCount(), 1);
    EXPECT_EQ(m_frame->GetTitle(), "Trivex Vento QX Editor - /templates/A.syx");
}

TEST_F(MainFrameTemplates, ClosingTheWindowAsksForEachUnsavedTemplateUntilCancel)
{
    for (const char* path : {"/templates/A.syx", "/templates/B.syx", "/templates/C.syx"})
        Open(path)->MarkSaved(false);
    GetTestApp().QueueAnswer(wxNO);
    GetTestApp().QueueAnswer(wxCANCEL);
    EXPECT_FALSE(m_session.CloseWindow());
    const auto& messages = GetTestApp().GetMessages();
    ASSERT_EQ(messages.size(), 2u); // the third is not asked about
    EXPECT_EQ(messages[0].text, "Save changes to template \"/templates/C.syx\"?");
    EXPECT_EQ(messages[0].style, wxYES_NO | wxCANCEL);
    EXPECT_EQ(messages[1].text, "Save changes to template \"/templates/B.syx\"?");
    // The window stays, showing the template asked about last.
    ASSERT_NE(m_session.Frame(), nullptr);
    EXPECT_EQ(m_frame->GetTemplateCount(), 3);
    EXPECT_EQ(m_frame->GetCurrentIndex(), 1);
}

TEST_F(MainFrameTemplates, ClosingTheWindowWithNoToEveryQuestionCloses)
{
    Open("/templates/A.syx")->MarkSaved(false);
    Open("/templates/B.syx");
    GetTestApp().QueueAnswer(wxNO);
    EXPECT_TRUE(m_session.CloseWindow());
    EXPECT_EQ(GetTestApp().GetMessages().size(), 1u); // B was saved
}

TEST_F(MainFrameTemplates, APendingEditBelongsToTheCurrentTemplate)
{
    Open("/templates/A.syx");
    m_frame->SetPendingEdit(2);
    Open("/templates/B.syx");
    EXPECT_EQ(m_frame->GetPendingEdit(), -1);

    // A pending edit of the current template is taken at the next idle tick.
    m_frame->SetPendingEdit(1);
    m_session.Idle();
    EXPECT_EQ(m_frame->GetPendingEdit(), -1);
}

// The main frame's menu bar, its items and their states, and the status bar.
#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/statusbr.h>

#include "support/AppSession.h"
#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "view/DevicePanel.h"

namespace
{
// The expected texts and state of one menu item, compared with the real item by
// ItemsTextsAndStatesWithoutATemplate.
struct ItemCase
{
    int id;
    // Given as GetItemLabel returns it, with the & before the mnemonic and the accelerator after a
    // tab, so a changed shortcut fails the comparison too.
    const char* label;
    const char* help;
    // True for items that work without a template, such as New and Open. Items that act on the
    // current template or on selected controls are false.
    bool enabledWithoutTemplate;
};

// Every item of the menu bar with no template open and the unit connected.
const ItemCase kItems[] = {
    {kIdNew, "&New\tCtrl+N", "Create a new empty template", true},
    {kIdOpen, "&Open...\tCtrl+O", "Open file...", true},
    {kIdCloseTemplate, "&Close", "Close current template", false},
    {kIdSave, "&Save\tCtrl+S", "Save file", false},
    {kIdSaveAs, "S&ave As...\tCtrl+Shift+S", "Save file as...", false},
    {kIdImportControls, "&Import Controls from Template...\tCtrl+I", "Import controls from another template", false},
    {kIdImportPlugin, "Import Names from &Plug-in...\tCtrl+Shift+I", "Import parameter names from a plug-in", true},
    {kIdRecentFiles, "Recent files...", "", false},
    {kIdCloseWindow, "&Quit\tCtrl+Q", "Quit the editor", true},
    {kIdUndo, "Can't undo\tCtrl+Z", "Undo", false},
    {kIdRedo, "Can't redo\tCtrl+Shift+Z", "Redo", false},
    {kIdCut, "Cu&t\tCtrl+X", "Cut", false},
    {kIdCopy, "&Copy\tCtrl+C", "Copy", false},
    {kIdPaste, "&Paste\tCtrl+V", "Paste", false},
    {kIdDelete, "&Delete\tDel", "Delete", false},
    {kIdSelectAll, "Select &All\tCtrl+A", "Select All", false},
    {kIdGetInfo, "&Get Info...\tCtrl+G", "Info on selected control(s)", false},
    {kIdSelectMIDIDevices, "&Select MIDI input/output device...", "Choose input and output MIDI devices", true},
    {kIdListen, "&Listen for template dump\tCtrl+L", "Listen for a template dump from the hardware", true},
    {kIdUpload, "&Upload template\tCtrl+U", "Send a template dump to the hardware", false},
    {kIdBulkDumps, "&Bulk dumps...\tCtrl+B", "Dump multiple templates", true},
    {kIdUpdateOS, "Update &OS...", "Update the hardware operating system", true},
    {kIdTemplateSettings, "Edit Se&ttings...\tCtrl+T", "Edit the settings of the current template", false},
    {kIdPortGroups, "MIDI &Groups...\tCtrl+Shift+G", "Edit the Keyboard and Common MIDI port & channel groups", false},
    {kIdFirstTemplate, "No templates loaded", "", false},
    {kIdHelp, "&View help...", "View documentation", true},
    {kIdWebsite, "Visit the Orvanta &website...", "Visit the Orvanta website", true},
    {kIdSupport, "Online &support...", "Visit the online answerbase", true},
    {kIdAbout, "&About...\tF1", "Show about dialog", true},
    {kIdPreferences, "&Preferences...\tCtrl-,", "Edit preferences", true},
};

// Opens no template, so the tests see the menu bar as it is right after the start.
class MainFrameMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_session.Started());
        m_menuBar = m_session.Frame()->GetMenuBar();
        // Checked here once, since the tests use the menu bar without looking for null.
        ASSERT_NE(m_menuBar, nullptr);
    }

    CAppSession m_session;
    wxMenuBar* m_menuBar = nullptr;
};
} // namespace

TEST_F(MainFrameMenus, MenusInOrderWithoutAViewMenu)
{
    const char* const titles[] = {"&File", "&Edit", "&Device", "&Template", "&Help"};
    ASSERT_EQ(m_menuBar->GetMenuCount(), 5u);
    // The labels keep their & mnemonics, so a moved access key is noticed as well as a changed
    // order.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(m_menuBar->GetMenuLabel(i), titles[i]) << i;
    EXPECT_EQ(m_menuBar->FindItem(kIdViewName), nullptr);
    EXPECT_EQ(m_menuBar->FindItem(kIdPatchLibrarian), nullptr);
}

TEST_F(MainFrameMenus, ItemsTextsAndStatesWithoutATemplate)
{
    for (const ItemCase& item : kItems)
    {
        wxMenuItem* menuItem = m_menuBar->FindItem(item.id);
        // Stops at a missing item, because the checks below would use a null pointer. Those are
        // EXPECTs, so one run lists every wrong text and state of the items that exist.
        ASSERT_NE(menuItem, nullptr) << item.id;
        EXPECT_EQ(menuItem->GetItemLabel(), item.label) << item.id;
        EXPECT_EQ(menuItem->GetHelp(), item.help) << item.id;
        EXPECT_EQ(menuItem->IsEnabled(), item.enabledWithoutTemplate) << item.id;
    }
}

TEST(MainFrameDeviceMenu, WithoutDevicesNothingCanBeSentOrReceived)
{
    // This test does not use the fixture, whose session starts with the unit connected. It builds
    // its own session without devices instead.
    CAppSession session({}, CAppSession::NoDevices());
    ASSERT_TRUE(session.Started());
    wxMenuBar* menuBar = session.Frame()->GetMenuBar();
    // Select, Listen and Update OS are enabled in kItems, also without a template, so here it is
    // the lack of devices that disables them. Upload is disabled in both cases.
    for (int id : {kIdSelectMIDIDevices, kIdListen, kIdUpload, kIdUpdateOS})
        EXPECT_FALSE(menuBar->IsEnabled(id)) << id;
    EXPECT_TRUE(menuBar->IsEnabled(kIdBulkDumps));
}

TEST_F(MainFrameMenus, NoTemplatesLoadedIsUncheckedAndTheOnlyTemplateItem)
{
    wxMenuItem* item = m_menuBar->FindItem(kIdFirstTemplate);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsCheckable());
    EXPECT_FALSE(item->IsChecked());
    // Template items take consecutive ids from kIdFirstTemplate, so a second item would be found
    // under the next one.
    EXPECT_EQ(m_menuBar->FindItem(kIdFirstTemplate + 1), nullptr);
    // Updating again adds nothing.
    m_session.Frame()->UpdateTemplateMenu();
    m_session.Frame()->UpdateTemplateMenu();
    // FindMenu compares titles without the & mnemonic, so "Template" finds "&Template". It returns
    // an int, -1 if there is no such menu, while GetMenu takes an unsigned position, hence the
    // cast.
    wxMenu* templateMenu = m_menuBar->GetMenu(static_cast<size_t>(m_menuBar->FindMenu("Template")));
    EXPECT_EQ(templateMenu->GetMenuItemCount(), 4u); // settings, groups, separator, "No templates loaded"
}

TEST_F(MainFrameMenus, ListenIsACheckItem)
{
    wxMenuItem* listen = m_menuBar->FindItem(kIdListen);
    ASSERT_TRUE(listen->IsCheckable());
    // The check mark is set by the program as well as by the user, so it must follow the call in
    // both directions.
    m_session.Frame()->CheckListenItem(true);
    EXPECT_TRUE(listen->IsChecked());
    m_session.Frame()->CheckListenItem(false);
    EXPECT_FALSE(listen->IsChecked());
}

TEST_F(MainFrameMenus, StatusBarHasFiveFieldsSizedToThePicture)
{
    wxStatusBar* statusBar = m_session.Frame()->GetStatusBar();
    ASSERT_NE(statusBar, nullptr);
    ASSERT_EQ(statusBar->GetFieldsCount(), 5);
    // Fields 1 to 4 fit the texts of short messages (MainFrameTransfers checks each text); the
    // first takes the rest of the picture's width.
    const int pictureWidth = m_session.Frame()->GetPanel()->GetBackgroundWidth();
    int messageFields = 0;
    for (int field = 1; field < 5; ++field)
    {
        // In wxWidgets a negative width means a share of the free space. These fields must have a
        // fixed width in pixels, or the sum below would mean nothing.
        EXPECT_GT(statusBar->GetStatusWidth(field), 0) << field;
        messageFields += statusBar->GetStatusWidth(field);
    }
    // The five fields together are exactly as wide as the picture. With a picture of 1000 pixels
    // and 300 for fields 1 to 4, the first field gets 700.
    EXPECT_EQ(statusBar->GetStatusWidth(0), pictureWidth - messageFields);
    // In other words, the four message fields together must stay below half of the picture's
    // width. Widening them for longer texts can break this check.
    EXPECT_GT(statusBar->GetStatusWidth(0), pictureWidth / 2) << "room for the status texts";
}

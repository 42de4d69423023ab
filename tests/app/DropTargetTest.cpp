// Files dropped on the main window: only drops made entirely of ".syx" files open anything.
#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include "AppSession.h"
#include "app/MainFrame.h"
#include "app/SyxFileDropTarget.h"
#include "support/TestApp.h"

namespace
{
wxArrayString Names(std::initializer_list<const char*> names)
{
    wxArrayString result;
    for (const char* name : names)
        result.Add(name);
    return result;
}

// One row of the table below; name goes into the failure message, since the paths alone would not
// tell which rule broke.
struct DropCase
{
    const char* name;
    wxArrayString names;
    bool accepted;
};
} // namespace

TEST(DropTarget, AcceptsOnlyDropsOfSyxFiles)
{
    // The test creates none of these paths, so the accepted rows show that a file need not exist
    // to pass. "/tmp/syx" ends in the right letters but has no dot, and the empty drop is refused
    // although it holds no wrong file.
    const DropCase cases[] = {
        {"nothing", Names({}), false},
        {"one file", Names({"/tmp/a.syx"}), true},
        {"two files", Names({"/tmp/a.syx", "/tmp/b.syx"}), true},
        {"upper-case extension", Names({"/tmp/a.SYX"}), false},
        {"mixed-case extension", Names({"/tmp/a.Syx"}), false},
        {"other file", Names({"/tmp/a.blk"}), false},
        {"no extension", Names({"/tmp/syx"}), false},
        {"folder with a slash", Names({"/tmp/folder.syx/"}), false},
        {"mixed drop", Names({"/tmp/a.syx", "/tmp/b.txt"}), false},
        {"mixed drop, other first", Names({"/tmp/b.txt", "/tmp/a.syx"}), false},
    };
    for (const DropCase& c : cases)
        EXPECT_EQ(CSyxFileDropTarget::AcceptsFiles(c.names), c.accepted) << c.name;
}

TEST(DropTarget, AFolderNamedLikeATemplateIsRefused)
{
    // The path has no trailing slash, so unlike "/tmp/folder.syx/" above its text looks just like
    // a file's; the folder must really exist for this case.
    const wxString folder = wxFileName(wxFileName::GetTempDir(), "te-drop-folder.syx").GetFullPath();
    ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    EXPECT_FALSE(CSyxFileDropTarget::AcceptsFiles(Names({folder.c_str()})));
    // Reached even when the check above fails, because EXPECT does not leave the test.
    wxFileName::Rmdir(folder);
}

TEST(DropTarget, ARefusedDropOpensNothing)
{
    CAppSession session;
    ASSERT_TRUE(session.Started());
    // Cleared after the start, so that what follows counts only the drop's messages.
    GetTestApp().ClearMessages();
    CSyxFileDropTarget target(session.Frame());
    // The .syx file does not exist either: opening it before refusing the drop would leave a
    // message.
    EXPECT_FALSE(target.OnDropFiles(0, 0, Names({"/tmp/te-drop-a.syx", "/tmp/te-drop-b.txt"})));
    EXPECT_TRUE(GetTestApp().GetMessages().empty());
    EXPECT_EQ(session.Frame()->GetTemplateCount(), 0);
}

TEST(DropTarget, AnAcceptedDropOpensItsFilesInDropOrder)
{
    CAppSession session;
    ASSERT_TRUE(session.Started());
    GetTestApp().ClearMessages();
    CSyxFileDropTarget target(session.Frame());
    // Neither file exists, so each open reports its own name: the reports show the order.
    EXPECT_TRUE(target.OnDropFiles(0, 0, Names({"/tmp/te-drop-z.syx", "/tmp/te-drop-a.syx"})));
    const auto& messages = GetTestApp().GetMessages();
    // An ASSERT, because the next lines index both messages.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[0].text.StartsWith("Cannot find file: /tmp/te-drop-z.syx"));
    EXPECT_TRUE(messages[1].text.StartsWith("Cannot find file: /tmp/te-drop-a.syx"));
}

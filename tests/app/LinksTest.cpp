/*
 * Checks what reaches the browser for local files, web addresses and the help page. The fixture
 * swaps the launcher for one that collects each URL in a list, so the tests compare strings and no
 * browser opens. Home and resource folders are scratch folders, which makes the expected paths
 * known.
 */
#include <gtest/gtest.h>

#include <vector>

#include <wx/filename.h>
#include <wx/utils.h>

#include "Resources.h"
#include "app/Links.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{
// Records the URLs that would open in the browser.
class LinksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetURLLauncher([this](const wxString& url) { m_opened.push_back(url); });
        // The "~" in a path is expanded from HOME, so it leads into the scratch folder.
        wxSetEnv("HOME", m_home.GetPath());
    }
    void TearDown() override
    {
        // The launcher captures this fixture and must be removed before the fixture is destroyed.
        SetURLLauncher(nullptr);
        SetBundleResourceFolder(wxString());
    }
    ScratchFolder m_home;
    std::vector<wxString> m_opened;
};
} // namespace

TEST_F(LinksTest, LocalFileBecomesAnAbsoluteEncodedFileURL)
{
    // "Help Pages/.." cancels out, leaving "a b#1?%.html"; the space, "#", "?" and "%" then become
    // %20, %23, %3f and %25.
    LaunchLocalFile("~/Help Pages/../a b#1?%.html");
    LaunchLocalFile("/tmp/x/./y.html");
    // The accented letter is two bytes in UTF-8, C3 A9, and each byte is encoded separately.
    LaunchLocalFile(wxString::FromUTF8("/tmp/R\xC3\xA9sum\xC3\xA9.html"));
    LaunchLocalFile("/tmp/back\\slash.html");
    ASSERT_EQ(m_opened.size(), 4u);
    EXPECT_EQ(m_opened[0], "file://" + m_home.GetPath() + "/a%20b%231%3f%25.html");
    EXPECT_EQ(m_opened[1], "file:///tmp/x/y.html");
    EXPECT_EQ(m_opened[2], "file:///tmp/R%c3%a9sum%c3%a9.html");
    EXPECT_EQ(m_opened[3], "file:///tmp/back%5cslash.html"); // a file name character here
}

TEST_F(LinksTest, URLIsPassedUnchanged)
{
    LaunchURL("https://example.org/support?q=a b");
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0], "https://example.org/support?q=a b");
}

TEST_F(LinksTest, HelpPageOpensTheBundledPageOrSaysThatItIsMissing)
{
    ScratchFolder resources;
    SetBundleResourceFolder(resources.GetPath());
    GetTestApp().ClearMessages();
    ShowHelpPage();
    EXPECT_TRUE(m_opened.empty()) << "an empty path would open the current folder";
    ASSERT_EQ(GetTestApp().GetMessages().size(), 1u);
    EXPECT_TRUE(GetTestApp().GetMessages()[0].text.StartsWith("The help page cannot be found"));
    GetTestApp().ClearMessages();

    // The page is added to the same folder after the failed attempt, so the second call has to
    // look it up again.
    const wxString page = resources.WriteFile("help.html", "<html></html>");
    ShowHelpPage();
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0], wxFileName::FileNameToURL(wxFileName(page)));
    EXPECT_TRUE(m_opened[0].StartsWith("file:///"));
    EXPECT_TRUE(GetTestApp().GetMessages().empty());
}

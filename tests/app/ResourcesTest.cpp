/*
 * Checks how a bundled resource is found from its name and extension: which spellings are tried,
 * in what order, and which folder comes first. The fixture points the search at a scratch folder,
 * a setting shared by the process, and clears it after each test so that it does not reach the
 * next one. The expected results rely on a file system that tells upper from lower case.
 */
#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "Resources.h"
#include "support/ScratchFolder.h"
#include "support/WxStringPrinter.h"

namespace
{
class ResourcesTest : public ::testing::Test
{
protected:
    void SetUp() override { SetBundleResourceFolder(m_folder.GetPath()); }
    void TearDown() override { SetBundleResourceFolder(wxString()); }
    ScratchFolder m_folder;
};
} // namespace

TEST_F(ResourcesTest, CasesAreTriedInOrderButNeverTheNameInUpperCase)
{
    struct Case
    {
        const char* stored;
        const char* name;
        const char* extension;
        bool found;
    };
    const Case cases[] = {
        {"Font.png", "Font", "PNG", true},   // extension in lower case first
        {"Font.png", "Font", "png", true},
        {"Font.PNG", "Font", "png", true},   // then the extension in upper case
        {"font.PNG", "Font", "PNG", true},   // then the name in lower case, extension in upper
        {"FONT.png", "Font", "png", false},  // the name is never tried in upper case
        {"font.png", "Font", "png", false},  // the lower-case name only with the upper extension
        {"Font.Png", "Font", "png", false},
        {"help.html", "help", "html", true},
    };
    for (const Case& c : cases)
    {
        ScratchFolder folder;
        // Each row gets an empty folder of its own, so a file stored for an earlier row cannot
        // answer a later one.
        SetBundleResourceFolder(folder.GetPath());
        const wxString stored = folder.WriteFile(c.stored);
        EXPECT_EQ(FindBundleResource(c.name, c.extension), c.found ? stored : wxString())
            << c.stored << " for " << c.name << "." << c.extension;
    }
}

TEST_F(ResourcesTest, EarlierCaseWinsWhenSeveralAreStored)
{
    // Files are added from the last spelling tried to the first, so each new one must win over
    // those already there, whichever case the caller asks for.
    m_folder.WriteFile("font.PNG");
    const wxString upperExtension = m_folder.WriteFile("Font.PNG");
    EXPECT_EQ(FindBundleResource("Font", "png"), upperExtension);
    const wxString lowerExtension = m_folder.WriteFile("Font.png");
    EXPECT_EQ(FindBundleResource("Font", "PNG"), lowerExtension);
}

TEST_F(ResourcesTest, SetFolderComesBeforeTheExecutablesFolder)
{
    // The process id keeps test runs that share the executable's folder from using the same file.
    const wxString name = wxString::Format("te-resource-%lu", wxGetProcessId());
    const wxString besideExecutable =
        wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/" + name + ".xrc";
    ASSERT_TRUE(wxFFile(besideExecutable, "w").IsOpened());
    // The set folder does not hold the file yet, so the search has to go on to the executable's
    // folder.
    const wxString foundBeside = FindBundleResource(name, "xrc");
    const wxString inSetFolder = m_folder.WriteFile(name + ".xrc");
    const wxString foundInSetFolder = FindBundleResource(name, "xrc");
    // Both results are already stored, so the file can go before they are compared and does not
    // stay beside the executable.
    wxRemoveFile(besideExecutable);

    EXPECT_EQ(foundBeside, besideExecutable);
    EXPECT_EQ(foundInSetFolder, inSetFolder);
}

TEST_F(ResourcesTest, MissingResourceIsAnEmptyPath)
{
    EXPECT_EQ(FindBundleResource("te-no-such-resource", "png"), wxString());
}

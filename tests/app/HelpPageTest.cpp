// The help page: it stands beside the editor with every picture it shows, Help > View help opens
// it in the browser, and an editor whose resources lack it says so instead of doing nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/regex.h>
#include <wx/xrc/xmlres.h>

#include "Resources.h"
#include "app/Links.h"
#include "app/MainFrame.h"
#include "support/AppSession.h"
#include "support/RealInput.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{
wxString ReadText(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// Every value of the attribute in the page, in order of appearance.
std::vector<wxString> AttributeValues(const wxString& html, const wxString& attribute)
{
    std::vector<wxString> values;
    wxRegEx pattern("[[:space:]]" + attribute + "=\"([^\"]*)\"", wxRE_ADVANCED);
    wxString rest = html;
    size_t start = 0;
    size_t length = 0;
    while (pattern.Matches(rest))
    {
        values.push_back(pattern.GetMatch(rest, 1));
        pattern.GetMatch(&start, &length, 0);
        rest = rest.Mid(start + length);
    }
    return values;
}

// A reference to a file beside the page: no scheme ("https:", "mailto:") and no mere "#section".
bool IsLocalFile(const wxString& reference)
{
    return !reference.empty() && !reference.StartsWith("#") && !reference.Contains(":");
}
} // namespace

TEST(HelpPage, TheEditorFindsItBesideItselfWithEveryPictureAndSectionItLinksTo)
{
    // The editor started from the build tree looks in its own folder first: the same lookup there.
    const wxString editorFolder = wxFileName(TE_EDITOR_PATH).GetPath();
    SetBundleResourceFolder(editorFolder);
    const wxString page = FindBundleResource("help", "html");
    SetBundleResourceFolder(TE_TEST_RESOURCE_DIR);
    ASSERT_EQ(page, wxFileName(editorFolder, "help.html").GetFullPath());

    const wxString html = ReadText(page);
    const wxString pageFolder = wxFileName(page).GetPath();
    int pictures = 0;
    for (const wxString& picture : AttributeValues(html, "src"))
    {
        EXPECT_TRUE(IsLocalFile(picture)) << picture << " is not a file beside the page";
        EXPECT_TRUE(wxFileName(pageFolder + "/" + picture).FileExists()) << picture << " is missing";
        EXPECT_TRUE(picture.EndsWith(".png")) << picture;
        ++pictures;
    }
    EXPECT_GE(pictures, 3) << "the page shows the main window, the settings window and the bulk-dump dialog";

    const std::vector<wxString> ids = AttributeValues(html, "id");
    for (const wxString& link : AttributeValues(html, "href"))
    {
        if (link.StartsWith("#"))
        {
            EXPECT_NE(std::find(ids.begin(), ids.end(), link.Mid(1)), ids.end()) << "no section " << link;
        }
        else if (IsLocalFile(link))
        {
            EXPECT_TRUE(wxFileName(pageFolder + "/" + link).FileExists()) << link << " is missing";
        }
    }
}

namespace
{
// An editor whose resources folder holds everything but the help page, until a test puts it
// there; the browser is replaced by a list of the addresses it was given.
class HelpMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wxDir source(TE_TEST_RESOURCE_DIR);
        ASSERT_TRUE(source.IsOpened());
        wxString name;
        for (bool more = source.GetFirst(&name, wxEmptyString, wxDIR_FILES); more; more = source.GetNext(&name))
        {
            if (name == "help.html")
                continue;
            ASSERT_TRUE(wxCopyFile(wxString(TE_TEST_RESOURCE_DIR) + "/" + name, m_resources / name.ToStdString()));
        }
        SetURLLauncher([this](const wxString& url) { m_opened.push_back(url); });
        m_session = std::make_unique<CAppSession>(std::vector<wxString>{}, CAppSession::ConnectedUnit(),
                                                  m_resources.GetPath());
        ASSERT_TRUE(m_session->Started());
        ASSERT_EQ(FindBundleResource("help", "html"), wxString())
            << "no other folder of the lookup may hold a help page";
        CMainFrame* frame = m_session->Frame();
        ASSERT_TRUE(GiveKeyboardTo(frame, frame->GetPanelWindow()));
    }

    void TearDown() override
    {
        m_session.reset();
        SetURLLauncher(nullptr);
        // The layouts were loaded from the scratch folder, which goes with the test: a later
        // session of this process would try to reload them from there.
        for (const char* layouts : {"Common.xrc", "TrivexQXVentoEditor.xrc"})
            wxXmlResource::Get()->Unload(wxFileName(m_resources.GetPath(), layouts).GetFullPath());
    }

    // Help > View help... from the keyboard: Alt+H opens the Help menu, V chooses the item.
    static void ChooseViewHelp()
    {
        PressKey('h', wxMOD_ALT, 500);
        PressKey('v', wxMOD_NONE, 500);
    }

    ScratchFolder m_resources;
    std::unique_ptr<CAppSession> m_session;
    std::vector<wxString> m_opened;
};
} // namespace

TEST_F(HelpMenu, RealKeyboardViewHelpSaysThatThePageIsMissingAndOpensItOnceItIsThere)
{
    ChooseViewHelp();
    const auto& messages = GetTestApp().GetMessages();
    ASSERT_EQ(messages.size(), 1u) << "the user is told, not left with nothing";
    EXPECT_EQ(messages[0].text, "The help page cannot be found: the file \"help.html\" is missing from the resources "
                                "of the Trivex Vento QX Editor.\n\nInstalling the editor again puts it back.");
    EXPECT_EQ(messages[0].style, wxOK);
    EXPECT_TRUE(m_opened.empty());

    const wxString page = m_resources.WriteFile("help.html", "<html></html>");
    ChooseViewHelp();
    EXPECT_EQ(GetTestApp().GetMessages().size(), 1u);
    EXPECT_EQ(m_opened, std::vector<wxString>{wxFileName::FileNameToURL(wxFileName(page))});
}

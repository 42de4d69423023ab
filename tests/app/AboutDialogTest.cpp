// The About box: what the frame's About command shows (caption, picture, text, OK), and the box
// without its picture.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/image.h>
#include <wx/stattext.h>

#include "support/AppSession.h"
#include "FrameCommands.h"
#include "app/AboutDialog.h"
#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "dialogs/EditControlDialog.h"
#include "support/ModalDialogScript.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{
// The size of resources/signatures.png.
const wxSize kPictureSize(160, 200);
const int kBorder = 26;

// Start-up registers the PNG reader; a box made without a session needs it too.
void UsePNGPictures()
{
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
}

// Clicks OK inside the box's modal run; returns what ShowModal gave.
int ShowAndClickOK(CAboutDialog& dialog)
{
    dialog.CallAfter([&dialog] {
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(dialog.GetOKButton());
        dialog.GetOKButton()->GetEventHandler()->ProcessEvent(click);
    });
    return dialog.ShowModal();
}
} // namespace

TEST(AboutDialog, TheAboutCommandShowsThePictureTheTextAndOK)
{
    CAppSession session;
    ASSERT_TRUE(session.Started());
    CMainFrame* frame = session.Frame();
    ASSERT_TRUE(RunNewCommand(frame));
    frame->GetSettingsWindow()->Show(true);

    bool settingsShown = true;
    wxString caption;
    bool pictureShown = false;
    wxSize picture;
    wxString text;
    wxString okLabel;
    bool okIsDefault = false;
    wxRect textRect;
    wxRect okRect;
    int columnMiddle = 0;
    int rowMiddle = 0;
    const ModalDialogScript script({[&](wxDialog& dialog) {
        settingsShown = frame->GetSettingsWindow()->IsShown();
        caption = dialog.GetTitle();
        auto* about = dynamic_cast<CAboutDialog*>(&dialog);
        ASSERT_NE(about, nullptr);
        pictureShown = about->HasPicture();
        if (pictureShown)
            picture = about->GetPicture()->GetSize();
        text = about->GetTextControl()->GetLabel();
        okLabel = about->GetOKButton()->GetLabel();
        okIsDefault = about->GetDefaultItem() == about->GetOKButton();
        textRect = about->GetTextControl()->GetRect();
        okRect = about->GetOKButton()->GetRect();
        columnMiddle = (textRect.y - kBorder + okRect.GetBottom() + 1 + kBorder) / 2;
        rowMiddle = about->GetClientSize().y / 2;
    }});
    RunMenuCommand(frame, kIdAbout);

    ASSERT_EQ(script.GetAnswered().size(), 1u);
    EXPECT_FALSE(settingsShown);
    EXPECT_EQ(caption, "About Trivex Vento QX Editor");
    EXPECT_TRUE(pictureShown);
    EXPECT_EQ(picture, kPictureSize);
    EXPECT_EQ(text, GetTestApp().GetAboutText());
    EXPECT_TRUE(text.StartsWith("Orvanta Trivex Vento QX Template Editor Version 1.1\n"));
    EXPECT_EQ(okLabel, "OK");
    EXPECT_TRUE(okIsDefault);
    // Text and button stand to the right of the picture, the button below the text, the two
    // centred vertically in the box.
    EXPECT_GE(textRect.x, kPictureSize.x);
    EXPECT_GE(okRect.x, kPictureSize.x);
    EXPECT_GT(okRect.y, textRect.GetBottom());
    EXPECT_GE(2 * rowMiddle, kPictureSize.y);
    EXPECT_NEAR(columnMiddle, rowMiddle, 1);
}

TEST(AboutDialog, AShortTextIsCentredBesideThePictureAndOKEndsTheBoxWithZero)
{
    UsePNGPictures();
    CAboutDialog dialog(nullptr, TE_TEST_RESOURCE_DIR "/signatures.png", "About", "Text", kBorder);
    ASSERT_TRUE(dialog.HasPicture());
    EXPECT_EQ(dialog.GetClientSize().y, kPictureSize.y);
    const wxRect text = dialog.GetTextControl()->GetRect();
    const wxRect ok = dialog.GetOKButton()->GetRect();
    EXPECT_NEAR((text.y - kBorder + ok.GetBottom() + 1 + kBorder) / 2, kPictureSize.y / 2, 1);
    EXPECT_EQ(ShowAndClickOK(dialog), 0);
}

TEST(AboutDialog, WithoutItsPictureTheTextAndButtonStandAlone)
{
    // No picture named, and a picture that is not there: neither is an error the user sees.
    for (const wxString& path : {wxString(), wxString("/nonexistent/signatures.png")})
    {
        CAboutDialog dialog(nullptr, path, "About Editor", "Two lines\nof text", kBorder);
        EXPECT_FALSE(dialog.HasPicture()) << path;
        EXPECT_EQ(dialog.GetTitle(), "About Editor") << path;
        EXPECT_EQ(dialog.GetTextControl()->GetLabel(), "Two lines\nof text") << path;
        EXPECT_LT(dialog.GetTextControl()->GetPosition().x, kPictureSize.x) << path;
        EXPECT_EQ(dialog.GetTextControl()->GetPosition().y, kBorder) << path;
        EXPECT_EQ(ShowAndClickOK(dialog), 0) << path;
    }
}

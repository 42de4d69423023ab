// Placeholders in labels, and taking unsupported fields out of a layout.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "dialogs/WindowHelpers.h"
#include "support/WxStringPrinter.h"

namespace
{
// The frame owns the controls the tests create, so destroying it in TearDown frees them as well.
class WindowHelpersTest : public ::testing::Test
{
protected:
    void SetUp() override { m_frame = new wxFrame(nullptr, wxID_ANY, "Helpers"); }
    void TearDown() override { m_frame->Destroy(); }
    wxFrame* m_frame = nullptr;
};

TEST_F(WindowHelpersTest, ReplaceInLabelReplacesEveryOccurrence)
{
    auto* text = new wxStaticText(m_frame, wxID_ANY, "Send %s to the %s?");
    ReplaceInLabel(text, "%s", "Trivex");
    EXPECT_EQ(text->GetLabel(), "Send Trivex to the Trivex?");
    // A placeholder that does not occur leaves the label as it was.
    ReplaceInLabel(text, "absent", "x");
    EXPECT_EQ(text->GetLabel(), "Send Trivex to the Trivex?");
}

TEST_F(WindowHelpersTest, RemoveFromLayoutDetachesFromTheSizerOrOnlyHides)
{
    // Two buttons are managed by the sizer and one is not, which separates detaching from plain
    // hiding.
    auto* kept = new wxButton(m_frame, wxID_ANY, "Kept");
    auto* dropped = new wxButton(m_frame, wxID_ANY, "Dropped");
    auto* loose = new wxButton(m_frame, wxID_ANY, "Loose");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(kept);
    sizer->Add(dropped);
    m_frame->SetSizer(sizer);
    m_frame->Show();

    // With false the call changes nothing, so callers can pass a condition directly instead of
    // testing it first.
    RemoveFromLayout(dropped, false);
    EXPECT_TRUE(dropped->IsShown());
    EXPECT_EQ(dropped->GetContainingSizer(), sizer);
    EXPECT_EQ(sizer->GetItemCount(), 2u);

    RemoveFromLayout(dropped, true);
    EXPECT_FALSE(dropped->IsShown());
    EXPECT_EQ(dropped->GetContainingSizer(), nullptr);
    EXPECT_EQ(sizer->GetItemCount(), 1u);
    // The button is still a child of the frame and can be found by its id, so code that looks it
    // up keeps working after the removal.
    EXPECT_EQ(m_frame->FindWindow(dropped->GetId()), dropped) << "the window is not destroyed";

    // With no containing sizer there is nothing to detach, and the button is just hidden.
    RemoveFromLayout(loose, true);
    EXPECT_FALSE(loose->IsShown());
    EXPECT_TRUE(kept->IsShown());
}
} // namespace

// The completion popup of a name field, driven by real keys under the X server: typing shows the
// completions of the last word, keys typed into the popup go on into the field, Return takes the
// first one, Escape and Tab hide it, and the field's length limit leaves out what would not fit.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "FieldTestSupport.h"
#include "app/AutoCompleteWords.h"
#include "dialogs/AutoCompleteMenu.h"
#include "support/WxStringPrinter.h"

namespace
{
class AutoCompleteMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* word : {"volume", "filter", "Fine tune", "Filter Q"})
            m_words.AddAutoCompleteWord(word);
        m_frame = new wxFrame(nullptr, wxID_ANY, "Names", wxDefaultPosition, wxSize(300, 120));
        m_field = new wxTextCtrl(m_frame, wxID_ANY, wxString(), wxDefaultPosition, wxSize(200, -1));
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_field, 0, wxALL, 10);
        m_frame->SetSizer(sizer);
    }
    void TearDown() override
    {
        delete m_menu;
        m_frame->Destroy();
        Settle();
    }

    void MakeMenu(int maxLength)
    {
        m_menu = new CAutoCompleteMenu(m_frame, m_field, maxLength, nullptr, m_words);
    }

    // Types at a human pace, letting each key's repaint and popup happen.
    void Type(const char* text)
    {
        for (const char* c = text; *c != '\0'; ++c)
        {
            m_keyboard.Char(*c);
            Settle();
        }
    }
    void Press(int key)
    {
        m_keyboard.Char(key);
        Settle();
    }

    std::vector<wxString> ShownRows() const
    {
        std::vector<wxString> rows;
        if (m_menu->IsShown())
            for (long row = 0; row < m_menu->GetList()->GetItemCount(); ++row)
                rows.push_back(m_menu->GetList()->GetItemText(row));
        return rows;
    }

    AutoCompleteWords m_words;
    wxFrame* m_frame = nullptr;
    wxTextCtrl* m_field = nullptr;
    CAutoCompleteMenu* m_menu = nullptr;
    wxUIActionSimulator m_keyboard;
};
} // namespace

TEST_F(AutoCompleteMenuTest, RealKeyboardTypingOffersCompletionsAndReturnTakesTheFirst)
{
    MakeMenu(-1);
    if (!FocusForTyping(m_frame, m_field))
        GTEST_SKIP() << "the X server did not give this window the keyboard";
    Type("fi");
    // Most recent word first, each completing what was typed as it was typed.
    EXPECT_EQ(ShownRows(), (std::vector<wxString>{"filter Q", "fine tune", "filter"}));
    EXPECT_EQ(wxWindow::FindFocus(), m_menu->GetList());
    // Keys typed while the popup has the keyboard go on into the field.
    Type("lter");
    EXPECT_EQ(m_field->GetValue(), "filter");
    EXPECT_EQ(ShownRows(), (std::vector<wxString>{"filter Q"}));
    Press(WXK_RETURN);
    EXPECT_EQ(m_field->GetValue(), "filter Q ");
    EXPECT_FALSE(m_menu->IsShown());
    EXPECT_EQ(wxWindow::FindFocus(), m_field);
    EXPECT_EQ(m_field->GetInsertionPoint(), m_field->GetLastPosition());

    // The next word completes on its own, after the blank.
    Type("vo");
    EXPECT_EQ(ShownRows(), std::vector<wxString>{"volume"});
    Press(WXK_BACK);
    EXPECT_EQ(m_field->GetValue(), "filter Q v");
    Press(WXK_ESCAPE);
    EXPECT_FALSE(m_menu->IsShown());
    EXPECT_EQ(m_field->GetValue(), "filter Q v");
    EXPECT_EQ(wxWindow::FindFocus(), m_field);
}

TEST_F(AutoCompleteMenuTest, RealKeyboardTheArrowsChooseARowAndCompletionsThatWouldNotFitAreLeftOut)
{
    MakeMenu(8);
    if (!FocusForTyping(m_frame, m_field))
        GTEST_SKIP() << "the X server did not give this window the keyboard";
    Type("fi");
    // "fine tune" has nine characters: it does not fit a field of eight.
    EXPECT_EQ(ShownRows(), (std::vector<wxString>{"filter Q", "filter"}));
    Press(WXK_DOWN);
    EXPECT_EQ(m_menu->GetList()->GetFirstSelected(), 1);
    Press(WXK_RETURN);
    // The field has room for the blank after the word.
    EXPECT_EQ(m_field->GetValue(), "filter ");
    EXPECT_FALSE(m_menu->IsShown());

    Press(WXK_BACK);
    Press(WXK_BACK);
    Type("x");
    EXPECT_EQ(m_field->GetValue(), "filtex");
    EXPECT_FALSE(m_menu->IsShown()) << "nothing completes \"filtex\"";
}

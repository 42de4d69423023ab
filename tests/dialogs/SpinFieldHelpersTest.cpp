// The spin-field helpers: clamping, showing and repairing what the user types into a spin field.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "dialogs/SpinFieldHelpers.h"
#include "support/RealInput.h"
#include "support/WxStringPrinter.h"

namespace
{
class SpinFieldHelpersTest : public ::testing::Test
{
protected:
    void SetUp() override { m_frame = new wxFrame(nullptr, wxID_ANY, "Spin fields"); }
    void TearDown() override { m_frame->Destroy(); }

    wxSpinCtrl* MakeSpin(int min, int max, int value)
    {
        return new wxSpinCtrl(m_frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                              wxSP_ARROW_KEYS, min, max, value);
    }

    wxFrame* m_frame = nullptr;
};

TEST_F(SpinFieldHelpersTest, ClampedValueReadText)
{
    wxSpinCtrl* spin = MakeSpin(1, 16, 5);
    EXPECT_EQ(GetClampedSpinValue(spin), 5);
    SetSpinText(spin, 12);
    EXPECT_EQ(spin->GetTextValue(), "12");
    EXPECT_EQ(GetClampedSpinValue(spin), 12);
    int value = 0;
    EXPECT_TRUE(ReadSpinText(spin, value));
    EXPECT_EQ(value, 12);
    EXPECT_FALSE(ReadSpinText(spin, value, 10)) << "above the given maximum";
    spin->SetRange(1, 8);
    EXPECT_LE(GetClampedSpinValue(spin), 8);
    EXPECT_GE(GetClampedSpinValue(spin), 1);
}

// Each case types over the field's whole text, as a user who selects it and types does; the
// helper runs on every text event, as the dialogs' handlers call it. GTK's spin fields refuse
// letters and the decimal point themselves, and report a replacement as the deletion of the old
// text followed by the insertion of each new character.
TEST_F(SpinFieldHelpersTest, RealKeyboardValidateSpinTextTakesWhatIsTypedAndRepairsTheRest)
{
    struct Case
    {
        const char* name;
        int min, max;
        int previous;
        int maximum;
        const char* typed;
        const char* shown; // the text the field holds afterwards
        bool changed;      // what the helper reported last
    };
    const Case cases[] = {
        {"one digit over another", 1, 16, 1, -1, "4", "4", true},
        {"two digits over one", 1, 16, 1, -1, "12", "12", true},
        {"the value it had", 1, 16, 7, -1, "7", "7", false},
        {"above the spin's maximum", 1, 16, 4, -1, "17", "4", false},
        {"below the minimum", 1, 16, 4, -1, "0", "4", false},
        {"above the given maximum", 0, 127, 10, 99, "100", "10", false},
        {"a minus where no value is negative", 0, 127, 10, -1, "-", "10", false},
        {"a lone minus where values can be negative", -12, 12, 4, -1, "-", "-", true},
        {"a negative value", -12, 12, 3, -1, "-7", "-7", true},
        {"letters, which the field refuses: the emptied field waits", 0, 127, 10, -1, "ab", "", false},
    };
    wxTextCtrl* elsewhere = new wxTextCtrl(m_frame, wxID_ANY);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        wxSpinCtrl* spin = MakeSpin(c.min, c.max, c.previous);
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(spin);
        sizer->Add(elsewhere);
        m_frame->SetSizerAndFit(sizer);
        std::vector<bool> reports;
        spin->Bind(wxEVT_TEXT, [&, spin](wxCommandEvent& event) {
            reports.push_back(ValidateSpinText(spin, event, c.previous, c.maximum));
        });
        ASSERT_TRUE(GiveKeyboardTo(m_frame, spin));
        TypeOver(c.typed);
        EXPECT_EQ(spin->GetTextValue(), c.shown);
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back(), c.changed);
        if (c.shown == wxString())
        {
            // Left empty, the field shows its minimum, which counts as typed.
            elsewhere->SetFocus();
            SettleInput();
            EXPECT_EQ(spin->GetTextValue(), wxString::Format("%d", std::max(c.min, 0)));
            EXPECT_EQ(reports.back(), std::max(c.min, 0) != c.previous);
        }
        m_frame->SetSizer(nullptr);
        spin->Destroy();
    }
}
} // namespace

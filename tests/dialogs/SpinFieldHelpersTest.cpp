// The spin-field helpers: clamping, showing and repairing what the user types into a spin field.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/spinctrl.h>

#include "dialogs/SpinFieldHelpers.h"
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

    // The text event a spin field sends: its text and the integer the control made of it.
    static wxCommandEvent TextEvent(const wxString& text, int integer)
    {
        wxCommandEvent event(wxEVT_TEXT);
        event.SetString(text);
        event.SetInt(integer);
        return event;
    }

    wxFrame* m_frame = nullptr;
};

TEST_F(SpinFieldHelpersTest, ClampedValueAndText)
{
    wxSpinCtrl* spin = MakeSpin(1, 16, 5);
    EXPECT_EQ(GetClampedSpinValue(spin), 5);
    SetSpinText(spin, 12);
    EXPECT_EQ(spin->GetTextValue(), "12");
    spin->SetRange(1, 8);
    EXPECT_LE(GetClampedSpinValue(spin), 8);
    EXPECT_GE(GetClampedSpinValue(spin), 1);
}

TEST_F(SpinFieldHelpersTest, ValidateSpinTextRepairsTheField)
{
    struct Case
    {
        const char* name;
        int min, max;
        const char* text;
        int integer;
        int previous;
        int maximum;
        bool changed;
        const char* shown; // the text the helper leaves; null: the helper leaves the text alone
    };
    const Case cases[] = {
        {"a new value in range", 0, 127, "64", 64, 10, -1, true, nullptr},
        {"the same value", 0, 127, "10", 10, 10, -1, false, nullptr},
        {"leading zeros of the same value", 0, 127, "007", 7, 3, -1, true, nullptr},
        {"text the control did not take yet", 0, 127, "12", 5, 3, -1, false, "5"},
        {"a decimal point", 0, 127, "3.5", 3, 10, -1, false, "10"},
        {"letters", 0, 127, "ab", 0, 10, -1, false, "10"},
        {"above the given maximum", 0, 127, "100", 100, 10, 99, false, "10"},
        {"above the spin's maximum", 0, 16, "17", 17, 4, -1, false, "4"},
        {"below the minimum", 1, 16, "0", 0, 4, -1, false, "4"},
        {"emptied, minimum 1", 1, 16, "", 0, 4, -1, true, "1"},
        {"emptied, minimum 1, was 1", 1, 16, "", 0, 1, -1, false, "1"},
        {"emptied, negative minimum", -12, 12, "", 0, 4, -1, true, "0"},
        {"a lone minus, minimum 0", 0, 127, "-", 0, 10, -1, false, "10"},
        {"a lone minus, negative minimum", -12, 12, "-", 0, 10, -1, true, "-"},
        {"a lone minus after -1", -12, 12, "-", 0, -1, -1, false, "-"},
        {"a negative value", -12, 12, "-7", -7, 3, -1, true, nullptr},
        {"a plus sign alone", 0, 127, "+", 0, 10, -1, false, "10"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        wxSpinCtrl* spin = MakeSpin(c.min, c.max, c.previous);
        spin->SetValue(c.text);
        EXPECT_EQ(ValidateSpinText(spin, TextEvent(c.text, c.integer), c.previous, c.maximum), c.changed);
        if (c.shown)
        {
            EXPECT_EQ(spin->GetTextValue(), c.shown);
        }
        spin->Destroy();
    }
}
} // namespace

// The keystroke filters of number and name fields, their copies and their data transfer.
#include <gtest/gtest.h>

#include <memory>

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "dialogs/NameValidator.h"
#include "dialogs/NumberValidator.h"
#include "support/RealInput.h"
#include "support/WxStringPrinter.h"
#include "FieldTestSupport.h"

namespace
{
// Each test gets its own frame. The fields are created as its children, so destroying the frame
// takes them and their validators along, and tests can hold plain pointers without deleting
// anything.
class ValidatorTest : public ::testing::Test
{
protected:
    void SetUp() override { m_frame = new wxFrame(nullptr, wxID_ANY, "Validators"); }
    void TearDown() override { m_frame->Destroy(); }

    // The control keeps a clone of the validator, so callers may pass a temporary or destroy their
    // original afterwards. ChangeValue bypasses the keystroke filter, which lets a test start from
    // text that typing could not produce, such as a lone minus. The insertion point goes to the
    // end so that typed keys append.
    wxTextCtrl* MakeField(const wxValidator& validator, const wxString& text)
    {
        auto* field = new wxTextCtrl(m_frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                     validator);
        field->ChangeValue(text);
        field->SetInsertionPointEnd();
        return field;
    }

    wxFrame* m_frame = nullptr;
};

TEST_F(ValidatorTest, NumberFieldsTakeDigitsAndASingleLeadingMinus)
{
    wxTextCtrl* field = MakeField(CNumberValidator(), "");
    EXPECT_FALSE(TypeKey(field, '-')) << "a minus alone is no number";
    EXPECT_TRUE(TypeKey(field, '5'));
    // The same key that was refused in the empty field is accepted here, because the result is
    // "-5". The filter judges the text that would arise, so the insertion point matters as much as
    // the key.
    field->SetInsertionPoint(0);
    EXPECT_TRUE(TypeKey(field, '-'));
    EXPECT_EQ(field->GetValue(), "-5");
    field->SetInsertionPoint(0);
    EXPECT_FALSE(TypeKey(field, '-')) << "a second minus";
    field->SetInsertionPointEnd();
    EXPECT_FALSE(TypeKey(field, '-')) << "a minus after the digits";
    for (wxChar refused : {':', '+', '.', ' ', 'a', '/'})
        EXPECT_FALSE(TypeKey(field, refused)) << static_cast<char>(refused);
    // The character comes in as a Unicode value with no key code. U+0660 counts as a digit in
    // Unicode, so a filter built on a general digit test would let it through.
    EXPECT_FALSE(SendKey(field, WXK_NONE, 0x0660)) << "a digit of another script";
    EXPECT_TRUE(TypeKey(field, '0'));
    EXPECT_EQ(field->GetValue(), "-50");
}

TEST_F(ValidatorTest, NumberFieldsCheckTheTextWithTheTypedKeyReplacingTheSelection)
{
    wxTextCtrl* field = MakeField(CNumberValidator(), "-12");
    // The selection covers the minus of "-12", so typing 3 gives "312". Without counting the
    // selection as replaced, the result would be "3-12", which is no number.
    field->SetSelection(0, 1);
    EXPECT_TRUE(TypeKey(field, '3')) << "the selected minus is replaced";
    EXPECT_EQ(field->GetValue(), "312");
    field->SetSelection(0, 3);
    EXPECT_FALSE(TypeKey(field, '-')) << "a lone minus over the whole text";
    // Equal bounds select nothing and just place the insertion point at the start, so the minus is
    // inserted before "312".
    field->SetSelection(0, 0);
    EXPECT_TRUE(TypeKey(field, '-'));
    EXPECT_EQ(field->GetValue(), "-312");
}

TEST_F(ValidatorTest, ControlAndNavigationKeysPassBothFilters)
{
    // Both fields start where a character would be refused: the number field holds a minus alone
    // and the name field is full at 3 of 3. Editing keys must still pass, or the user could not
    // correct the text.
    wxTextCtrl* number = MakeField(CNumberValidator(), "-");
    wxTextCtrl* name = MakeField(CNameValidator(3), "abc");
    for (int key : {WXK_BACK, WXK_TAB, WXK_RETURN, WXK_ESCAPE, WXK_DELETE, WXK_LEFT, WXK_RIGHT, WXK_HOME})
    {
        SCOPED_TRACE(key);
        EXPECT_TRUE(SendKey(number, key));
        EXPECT_TRUE(SendKey(name, key)) << "also at the maximum length";
    }
}

TEST_F(ValidatorTest, NameFieldsTakeBlankPunctuationDigitsAndLettersOnly)
{
    // The maximum of 200 is well above the 85 characters that get through, so a refusal in the
    // loop comes from the character and not from the length.
    wxTextCtrl* field = MakeField(CNameValidator(200), "");
    int accepted = 0;
    for (int code = 32; code <= 255; ++code)
    {
        // Codes 32 to 90 are 59 characters and 97 to 122 are 26 more, which makes the 85 counted
        // below. The gap from 91 to 96 leaves out the brackets, backslash, caret, underscore and
        // backquote.
        const bool expected = (code >= 32 && code <= 90) || (code >= 97 && code <= 122);
        const bool taken = SendKey(field, code);
        // Code 127 lies in the loop's range but is the Delete key, which passes as an editing key.
        // It is left out of both the comparison and the count.
        if (code != WXK_DELETE)
        {
            EXPECT_EQ(taken, expected) << "code " << code;
        }
        accepted += taken && code != WXK_DELETE;
    }
    EXPECT_EQ(accepted, 85);
    EXPECT_FALSE(SendKey(field, WXK_NONE, 0x20AC)) << "beyond Latin-1";
}

TEST_F(ValidatorTest, NameFieldsStopAtTheMaximumUnlessTextIsSelected)
{
    wxTextCtrl* field = MakeField(CNameValidator(8), "");
    for (wxChar key : wxString("Cutoff 1"))
        EXPECT_TRUE(TypeKey(field, key));
    EXPECT_EQ(field->GetValue(), "Cutoff 1");
    EXPECT_FALSE(TypeKey(field, '2')) << "at the maximum";
    EXPECT_FALSE(TypeKey(field, ' '));

    // Positions 6 to 8 hold the blank and the 1. Replacing both with one key turns 8 characters
    // into 7, so exactly one more fits before the field is full again.
    field->SetSelection(6, 8);
    EXPECT_TRUE(TypeKey(field, '@')) << "a key replaces the selection";
    EXPECT_EQ(field->GetValue(), "Cutoff@");
    EXPECT_TRUE(TypeKey(field, '!'));
    EXPECT_FALSE(TypeKey(field, '!'));

    field->SetSelection(0, 1);
    EXPECT_FALSE(TypeKey(field, '_')) << "refused characters stay refused with a selection";
    EXPECT_FALSE(TypeKey(field, '['));
}

// Real keyboard input under the X server.
TEST_F(ValidatorTest, RealKeyboardTypedNamesStopAtTheMaximumAndNumbersTakeOnlyDigits)
{
    wxTextCtrl* name = MakeField(CNameValidator(8), "x");
    wxTextCtrl* number = MakeField(CNumberValidator(), "x");
    if (!FocusForTyping(m_frame, name))
        GTEST_SKIP() << "the X server did not give this window the keyboard";
    // At a person's pace: keys typed all at once can still be on their way when the focus moves
    // to the next field, and land there.
    TypeText("Cut_off [12]");
    // The underscore and the opening bracket are dropped, leaving "Cutoff 12". That is 9
    // characters, so the 2 is refused at the maximum of 8. The starting "x" is gone because the
    // typed text replaces it.
    EXPECT_EQ(name->GetValue(), "Cutoff 1");

    ASSERT_TRUE(FocusForTyping(m_frame, number));
    TypeText("-4a-2");
    EXPECT_EQ(number->GetValue(), "42") << "a minus into the emptied field and a second one are refused";
}

TEST_F(ValidatorTest, HasSelectionFollowsTheField)
{
    wxTextCtrl* field = MakeField(CNameValidator(8), "Level");
    // The field's own clone has to be asked, since that is the validator attached to the window
    // whose selection is read.
    auto* validator = static_cast<CNameValidator*>(field->GetValidator());
    EXPECT_FALSE(validator->HasSelection());
    field->SetSelection(1, 3);
    EXPECT_TRUE(validator->HasSelection());
    field->SetSelection(2, 2);
    EXPECT_FALSE(validator->HasSelection());
}

TEST_F(ValidatorTest, CopiesKeepAnOutsideTargetAndGetTheirOwnStringOtherwise)
{
    wxString outside = "42";
    CNumberValidator withTarget(&outside);
    // The target pointer has to survive two copies here: the explicit clone, and the one the field
    // makes of that clone. Both transfers below go through the last one and still reach the
    // outside string.
    std::unique_ptr<CNumberValidator> copy(static_cast<CNumberValidator*>(withTarget.Clone()));
    wxTextCtrl* field = MakeField(*copy, "");
    ASSERT_TRUE(field->GetValidator()->TransferToWindow());
    EXPECT_EQ(field->GetValue(), "42");
    field->ChangeValue("17");
    ASSERT_TRUE(field->GetValidator()->TransferFromWindow());
    EXPECT_EQ(outside, "17");

    // Without a target: the original and its copies each own their string, so transferring into
    // one leaves the others alone (and nothing points into a validator that is gone).
    auto original = std::make_unique<CNumberValidator>();
    wxTextCtrl* first = MakeField(*original, "5");
    // The original goes away before the first transfer, so the field's validator must not depend
    // on its string.
    original.reset();
    ASSERT_TRUE(first->GetValidator()->TransferFromWindow());
    // The clone is taken after "5" was transferred into the first validator. The second field
    // starts empty, so the "5" it shows can come only from the copied string.
    std::unique_ptr<wxObject> copyOfFirst(first->GetValidator()->Clone());
    wxTextCtrl* second = MakeField(*static_cast<wxValidator*>(copyOfFirst.get()), "");
    ASSERT_TRUE(second->GetValidator()->TransferToWindow());
    EXPECT_EQ(second->GetValue(), "5") << "the copy holds the same text";
    second->ChangeValue("9");
    ASSERT_TRUE(second->GetValidator()->TransferFromWindow());
    ASSERT_TRUE(first->GetValidator()->TransferToWindow());
    EXPECT_EQ(first->GetValue(), "5");
}

TEST_F(ValidatorTest, NameValidatorTransfersThroughItsTarget)
{
    wxDialog* dialog = new wxDialog(m_frame, wxID_ANY, "Rename");
    wxString name = "Bass";
    auto* field = new wxTextCtrl(dialog, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                 CNameValidator(16, &name));
    // The dialog runs the transfer through the validators of its child controls, the way a dialog
    // does when it opens and when it is confirmed.
    ASSERT_TRUE(dialog->TransferDataToWindow());
    EXPECT_EQ(field->GetValue(), "Bass");
    field->ChangeValue("Lead 2");
    ASSERT_TRUE(dialog->TransferDataFromWindow());
    EXPECT_EQ(name, "Lead 2");

    std::unique_ptr<wxObject> copy(field->GetValidator()->Clone());
    EXPECT_EQ(static_cast<CNameValidator*>(copy.get())->GetMaxLength(), 16);
    dialog->Destroy();
}

// Creation by name works for classes registered with wxWidgets' run-time type information and
// gives null for an unknown name. The objects come from the default constructor, so this also
// fixes the default character sets and the default maximum.
TEST(ValidatorClasses, CreatedByClassNameWithTheirDefaults)
{
    std::unique_ptr<wxObject> number(wxCreateDynamicObject("CNumberValidator"));
    ASSERT_NE(dynamic_cast<CNumberValidator*>(number.get()), nullptr);
    EXPECT_EQ(static_cast<CNumberValidator*>(number.get())->GetCharIncludes(), "0123456789-");

    std::unique_ptr<wxObject> name(wxCreateDynamicObject("CNameValidator"));
    auto* nameValidator = dynamic_cast<CNameValidator*>(name.get());
    ASSERT_NE(nameValidator, nullptr);
    EXPECT_EQ(nameValidator->GetMaxLength(), 16);
    EXPECT_EQ(nameValidator->GetCharIncludes().length(), 85u);

    // A default-constructed control has no parent and no native window yet, so the unique_ptr can
    // delete it directly.
    std::unique_ptr<wxObject> field(wxCreateDynamicObject("NumberTextCtrl"));
    EXPECT_NE(field.get(), nullptr);
}
} // namespace

// The number field: committing typed values as commands of the current template, normalising
// and restoring its text, and its creation by class name from a layout.
#include <gtest/gtest.h>

#include <memory>

#include <wx/frame.h>
#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/NumberTextCtrl.h"
#include "dialogs/NumberValidator.h"
#include "model/CommandCreator.h"
#include "support/RealInput.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"
#include "FieldTestSupport.h"

namespace
{
// Typed text becomes a number only when the field loses the focus or Enter is pressed. If it is
// valid and differs from the last value, this creator supplies the command that sets the bound
// control's channel, and the command enters the current template's history. The creator is handed
// to fields by address, so it lives at namespace scope, beyond any single test.
CommandCreator<CSetChannelTestCommand> channelCreator;

// Holds a template, one of its controls and a field bound to that control. Most tests put text
// into the field, send it a made-up event, and compare the field's text, the control's channel and
// the size of the history.
class NumberTextCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetTestApp().SetCurrentTemplate(&m_template);
        m_frame = new wxFrame(nullptr, wxID_ANY, "Number field");
        m_field = new NumberTextCtrl;
        m_field->Create(m_frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                        CNumberValidator());
        // The range of MIDI channels as they are shown, 1 to 16.
        m_field->SetRange(1, 16);
        m_control = CPlacedControl(2, m_template.GetControlState(2));
        m_field->SetCommandCreator(&channelCreator, &m_control);
        // Sets the last value, to which refused text falls back. It makes no command, so the
        // control's own channel need not be 12; that is why it is read separately in the next
        // step.
        m_field->SetNumber(12);
        m_initialChannel = Channel();
    }

    // Destroy only queues a top-level window for deletion. Clearing the current template keeps the
    // application from pointing at m_template, which goes away with the fixture.
    void TearDown() override
    {
        m_frame->Destroy();
        GetTestApp().SetCurrentTemplate(nullptr);
    }

    // ChangeValue bypasses the keys and their validator and sends no text event, so even text that
    // could not be typed gets into the field.
    void Type(const wxString& text) { m_field->ChangeValue(text); }

    // Sends the event straight to the field's handlers, so no window has to be shown or to own the
    // real focus.
    void LeaveField()
    {
        wxFocusEvent event(wxEVT_KILL_FOCUS, m_field->GetId());
        event.SetEventObject(m_field);
        m_field->GetEventHandler()->ProcessEvent(event);
    }

    void PressEnter() { SendKey(m_field, WXK_RETURN); }

    int Channel() { return m_template.GetControlState(2)->GetMIDIChannelOrMMCDeviceNum(); }

    CFourControlTemplate m_template;
    // A member rather than a local of SetUp, because the field is given its address.
    CPlacedControl m_control;
    int m_initialChannel = 0;
    wxFrame* m_frame = nullptr;
    // Owned by its parent window, which deletes it.
    NumberTextCtrl* m_field = nullptr;
};

TEST_F(NumberTextCtrlTest, EnterCommitsAChangedValueOnceAndLeavingAfterwardsMakesNone)
{
    Type("12");
    PressEnter();
    EXPECT_EQ(m_template.GetHistorySize(), 0u) << "the shown value again is no edit";

    Type("13");
    PressEnter();
    ASSERT_EQ(m_template.GetHistorySize(), 1u);
    EXPECT_EQ(Channel(), 13) << "the command acts on the bound control";
    EXPECT_EQ(m_field->GetCurrentNumber(), 13);

    // Enter has made 13 the last value, so the focus loss finds no difference to commit.
    LeaveField();
    EXPECT_EQ(m_template.GetHistorySize(), 1u);

    m_template.Undo();
    EXPECT_EQ(Channel(), m_initialChannel) << "the commit is an undoable command of the current template";
}

TEST_F(NumberTextCtrlTest, InvalidTextFallsBackToTheLastValueWithoutACommand)
{
    // Besides empty and non-numeric text, the list has trailing characters, numbers just and far
    // outside 1 to 16, and one too large for a 64-bit integer. Each round restores 12, so the next
    // starts from the same state.
    for (const char* text : {"", "-", "abc", "5x", "5 ", "0", "17", "200", "99999999999999999999"})
    {
        SCOPED_TRACE(text);
        Type(text);
        LeaveField();
        EXPECT_EQ(m_field->GetValue(), "12");
        EXPECT_EQ(m_template.GetHistorySize(), 0u);
    }
}

TEST_F(NumberTextCtrlTest, ValidTextIsShownNormalised)
{
    Type("007");
    LeaveField();
    EXPECT_EQ(m_field->GetValue(), "7");
    EXPECT_EQ(Channel(), 7);

    // Leading blanks and a plus sign are accepted, unlike the trailing blank that the previous
    // test sees refused.
    Type("  +9");
    LeaveField();
    EXPECT_EQ(m_field->GetValue(), "9");
    EXPECT_EQ(m_template.GetHistorySize(), 2u);
}

TEST_F(NumberTextCtrlTest, RangeBoundsMayBeGivenInEitherOrder)
{
    struct Case
    {
        int min, max;
        const char* text;
        bool valid;
    };
    // The reversed range 127..0 must give the same answers as 0..127. The others cover negative
    // bounds and a range of a single value.
    const Case cases[] = {
        {0, 127, "0", true},   {0, 127, "127", true},  {0, 127, "128", false}, {0, 127, "-1", false},
        {127, 0, "0", true},   {127, 0, "127", true},  {127, 0, "128", false}, {127, 0, "-1", false},
        {127, 0, "64", true},  {-64, 63, "-64", true}, {-64, 63, "64", false}, {5, 5, "5", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " " << c.text);
        m_field->SetRange(c.min, c.max);
        Type(c.text);
        EXPECT_EQ(m_field->IsValidNumber(), c.valid);
    }
}

TEST_F(NumberTextCtrlTest, SetRangeLeavesTheShownTextAlone)
{
    // The new range excludes the 12 on show. On leaving, 12 fails the check and the field falls
    // back to its last value, which is 12 again: it is not clamped to 5.
    m_field->SetRange(0, 5);
    EXPECT_EQ(m_field->GetValue(), "12");
    LeaveField();
    EXPECT_EQ(m_field->GetValue(), "12") << "an out-of-range value stays the last value";
    EXPECT_EQ(m_template.GetHistorySize(), 0u);
}

TEST_F(NumberTextCtrlTest, AFieldWithoutCreatorOnlyNormalises)
{
    NumberTextCtrl* plain = new NumberTextCtrl;
    plain->Create(m_frame, wxID_ANY);
    // The flag is added when a creator is bound, and this field has none.
    EXPECT_FALSE(plain->HasFlag(wxTE_PROCESS_ENTER));
    plain->SetNumber(3);
    // The number 4 is in range and differs from 3, so only the missing creator keeps it from
    // becoming the new value.
    plain->ChangeValue("04");
    wxFocusEvent event(wxEVT_KILL_FOCUS, plain->GetId());
    event.SetEventObject(plain);
    plain->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(plain->GetValue(), "3") << "without a creator the last value stays current";
    EXPECT_EQ(m_template.GetHistorySize(), 0u);
}

TEST_F(NumberTextCtrlTest, BindingKeepsTheStyleAndAddsEnterProcessing)
{
    NumberTextCtrl* field = new NumberTextCtrl;
    // Created with a style of its own, to show that binding adds its flag to the style instead of
    // replacing it.
    field->Create(m_frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_RIGHT);
    field->SetCommandCreator(&channelCreator, &m_control);
    EXPECT_TRUE(field->HasFlag(wxTE_PROCESS_ENTER));
    EXPECT_TRUE(field->HasFlag(wxTE_RIGHT));
}

TEST_F(NumberTextCtrlTest, WithoutAnOpenTemplateNothingIsCommitted)
{
    GetTestApp().SetCurrentTemplate(nullptr);
    // The 5 is valid and new, so only the missing template stops the commit.
    Type("5");
    LeaveField();
    EXPECT_EQ(m_field->GetValue(), "12");
    EXPECT_EQ(m_field->GetCurrentNumber(), 12);
    EXPECT_EQ(Channel(), m_initialChannel);
}

// A field left over from a template that is no longer current (its focus loss comes late) must
// not put its edit, which acts on the other template's control, into the current one's history.
TEST_F(NumberTextCtrlTest, AFieldOfAnotherTemplatesControlCommitsNothing)
{
    CFourControlTemplate current;
    GetTestApp().SetCurrentTemplate(&current);
    Type("5");
    LeaveField();
    // Both histories are checked: the edit must not land in the current template, nor be sent to
    // the control's own one.
    EXPECT_EQ(current.GetHistorySize(), 0u);
    EXPECT_EQ(m_template.GetHistorySize(), 0u);
    EXPECT_EQ(Channel(), m_initialChannel);
    EXPECT_EQ(m_field->GetValue(), "12") << "the field falls back to its value";
}

TEST_F(NumberTextCtrlTest, KillFocusAndEnterArePassedOn)
{
    Type("4");
    wxFocusEvent focus(wxEVT_KILL_FOCUS, m_field->GetId());
    focus.SetEventObject(m_field);
    // ProcessEvent returns false when the handler skips the event. The native text control needs
    // to see its focus loss, so the field must not swallow it.
    EXPECT_FALSE(m_field->GetEventHandler()->ProcessEvent(focus)) << "focus loss reaches the default handling";
    EXPECT_TRUE(SendKey(m_field, WXK_RETURN)) << "Enter reaches the default handling";
}

// Real keyboard input under the X server: typed keys go through the validator and the field, and
// moving the focus away commits.
TEST_F(NumberTextCtrlTest, RealKeyboardTypingThenLeavingOrPressingEnterCommits)
{
    wxTextCtrl* other = new wxTextCtrl(m_frame, wxID_ANY);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_field);
    sizer->Add(other);
    m_frame->SetSizerAndFit(sizer);
    // Typed at a person's pace: keys typed all at once can still be on their way when the focus
    // moves away.
    if (FocusForTyping(m_frame, m_field))
        TypeText("1:5");
    // An unchanged 12 or a missing focus means the keys went elsewhere. That says nothing about
    // the field, so the test is skipped rather than failed.
    if (m_field->GetValue() == "12" || wxWindow::FindFocus() != m_field)
        GTEST_SKIP() << "the X server did not give this window the simulated keys";
    EXPECT_EQ(m_field->GetValue(), "15") << "the colon is refused";

    // A real change of focus this time, which the field learns of only once the events have been
    // processed.
    other->SetFocus();
    Settle();
    EXPECT_EQ(Channel(), 15);
    EXPECT_EQ(m_template.GetHistorySize(), 1u);

    // Enter commits while the field keeps the focus; leaving it then makes no second command.
    ASSERT_TRUE(FocusForTyping(m_frame, m_field));
    TypeText("07");
    PressKey(WXK_RETURN);
    EXPECT_EQ(m_field->GetValue(), "7");
    EXPECT_EQ(Channel(), 7);
    EXPECT_EQ(m_template.GetHistorySize(), 2u);
    other->SetFocus();
    Settle();
    EXPECT_EQ(m_template.GetHistorySize(), 2u);
}

// The property-panel layouts create their number fields by class name.
TEST(NumberTextCtrlLayout, LayoutsCreateTheFieldByClassName)
{
    // The subclass attribute makes the resource system create the object from wxWidgets' run-time
    // class information. The field's class must therefore be registered there under this name and
    // have a default constructor.
    static const char layout[] =
        "<?xml version=\"1.0\"?>"
        "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">"
        "<object class=\"wxPanel\" name=\"ID_TESTPANEL\">"
        "<object class=\"wxTextCtrl\" name=\"ID_NUMBER\" subclass=\"NumberTextCtrl\"/>"
        "</object></resource>";
    wxXmlResource::Get()->InitAllHandlers();
    // The size leaves out the string's terminating zero, which is not part of the XML.
    wxMemoryInputStream stream(layout, sizeof layout - 1);
    auto document = std::make_unique<wxXmlDocument>(stream);
    ASSERT_TRUE(document->IsOk());
    // The resource system takes ownership of the document, hence the release. The name given here
    // is the one that Unload needs at the end.
    ASSERT_TRUE(wxXmlResource::Get()->LoadDocument(document.release(), "number-field-test"));

    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Layout");
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(frame, "ID_TESTPANEL");
    ASSERT_NE(panel, nullptr);
    // The cast yields null if the layout made only a plain text control.
    auto* field = dynamic_cast<NumberTextCtrl*>(panel->FindWindow("ID_NUMBER"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetCurrentNumber(), 0);
    field->SetNumber(5);
    field->ChangeValue("127");
    EXPECT_TRUE(field->IsValidNumber()) << "the default range is 0 to 127";
    field->ChangeValue("128");
    EXPECT_FALSE(field->IsValidNumber());
    frame->Destroy();
    // The resource object is shared by the whole process, so the test layout is removed for the
    // tests that follow.
    wxXmlResource::Get()->Unload("number-field-test");
}
} // namespace

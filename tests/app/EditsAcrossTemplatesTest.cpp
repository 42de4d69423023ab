// Sequences a user plays with the real mouse and keyboard in which a second template comes into
// play (a dump received while a gesture or an edit is under way, a revert from the disk), or in
// which a gesture ends somewhere it did not start: every edit lands in the template the user made
// it in, and no template changes where the user did not change it. Each test checks the encoded
// bytes of every template involved and its saved mark.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "FrameCommands.h"
#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "app/SettingsWindow.h"
#include "dialogs/EditControlDialog.h"
#include "edition/TrivexQXVentoLayout.h"
#include "midi/MIDIDeviceManager.h"
#include "midi/VirtualMIDIBackend.h"
#include "model/BaseControlState.h"
#include "model/ControlTypes.h"
#include "model/EditorTemplate.h"
#include "model/TrivexQXLocals.h"
#include "model/TrivexQXTemplate.h"
#include "support/AppSession.h"
#include "support/RealInput.h"
#include "support/ScratchFolder.h"
#include "support/SysExBytes.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"
#include "view/AnimatedButton.h"
#include "view/DevicePanel.h"

namespace
{
using Bytes = std::vector<unsigned char>;

const int kPot1 = 0;
const int kPot2 = 1;
const int kPot3 = 2;

wxPoint CentreOf(const CPanelRect& rect)
{
    return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

// Background that no control covers, beside the switches.
const wxPoint kBesideTheSwitches(470, 345);

// A template of this edition: its name, and Pot 1 and Pot 3 sending CCs.
Bytes TemplateBytes(const wxString& name, int pot1Controller, int pot3Controller)
{
    CTrivexQXTemplate qx;
    qx.SetName(name);
    const auto assign = [&qx](int index, int controller) {
        CBaseControlState* state = qx.GetControlState(index);
        state->SetControlType(eMIDICC, false);
        state->SetName(wxString::Format("CC %d", controller));
        state->SetMIDIControlLSBNum(static_cast<unsigned char>(controller));
    };
    assign(kPot1, pot1Controller);
    assign(kPot3, pot3Controller);
    return qx.ToSysEx().GetBytes();
}

// Runs steps one per tick of a timer, from whichever event loop runs (a modal dialog's too), so
// that the user's input reaches a dialog while it runs its own loop. A step that returns false is
// tried again at the next tick.
class TimedSteps : public wxTimer
{
public:
    using Step = std::function<bool()>;
    explicit TimedSteps(std::vector<Step> steps) : m_steps(std::move(steps)) { Start(60); }
    ~TimedSteps() override { Stop(); }
    void Notify() override
    {
        if (m_next < m_steps.size() && m_steps[m_next]())
            ++m_next;
        if (m_next == m_steps.size())
            Stop();
    }
    bool Done() const { return m_next == m_steps.size(); }

private:
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
};

wxDialog* OpenModalDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog != nullptr && dialog->IsModal())
            return dialog;
    return nullptr;
}

// Three steps that click the middle of the window of the open modal dialog with the real mouse:
// the pointer moves there once the dialog is on the screen, presses, releases. clicked is set with
// the release.
std::vector<TimedSteps::Step> ClickInDialog(wxUIActionSimulator& simulator, int id, bool& clicked)
{
    return {[&simulator, id] {
                wxDialog* dialog = OpenModalDialog();
                if (dialog == nullptr || !dialog->IsShownOnScreen())
                    return false;
                wxWindow* window = dialog->FindWindow(id);
                if (window == nullptr)
                    return false;
                simulator.MouseMove(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
                return true;
            },
            [&simulator] { return simulator.MouseDown(); },
            [&simulator, &clicked] {
                clicked = true;
                return simulator.MouseUp();
            }};
}

std::vector<TimedSteps::Step> operator+(std::vector<TimedSteps::Step> first, const std::vector<TimedSteps::Step>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

class EditsAcrossTemplates : public ::testing::Test
{
protected:
    EditsAcrossTemplates()
        : m_midi(std::make_shared<CVirtualMIDIBackend>()),
          m_unitOut(m_midi->AddSource("Trivex QX", "Trivex QX MIDI")),
          m_unitIn(m_midi->AddDestination("Trivex QX", "Trivex QX MIDI")),
          m_fileBytes(TemplateBytes("On Disk", 7, 10)),
          m_path(wxString::FromUTF8((m_folder / "OnDisk.syx").c_str()))
    {
        WriteBytes(m_folder / "OnDisk.syx", m_fileBytes);
    }

    // The editor started on the file, as from the command line, its window in front.
    void StartOn(const wxString& path)
    {
        GetTestApp().ClearMessages();
        m_session = std::make_unique<CAppSession>(std::vector<wxString>{path}, m_midi);
        ASSERT_TRUE(m_session->Started());
        m_frame = m_session->Frame();
        m_panel = m_frame->GetPanelWindow();
        ASSERT_TRUE(GiveKeyboardTo(m_frame, m_panel)) << "the main window never got the keyboard";
        ASSERT_EQ(m_frame->GetTemplateCount(), 1);
    }

    CEditorTemplate* Current() const { return m_frame->GetCurrentTemplate(); }
    // The open template with this name.
    CEditorTemplate* Named(const wxString& name) const
    {
        for (int i = 0; i < m_frame->GetTemplateCount(); ++i)
            if (m_frame->GetTemplate(i)->GetLocalData().GetName() == name)
                return m_frame->GetTemplate(i);
        return nullptr;
    }
    CDevicePanel& Panel() const { return dynamic_cast<CDevicePanel&>(*m_frame->GetPanel()); }
    wxPoint Centre(int index) const { return Panel().GetControlCentre(index); }
    wxString Status() const { return m_frame->GetStatusBar()->GetStatusText(0); }

    // The unit sends a template; the next idle passes take it in.
    void UnitSends(const Bytes& bytes)
    {
        ASSERT_TRUE(m_midi->Deliver(m_unitOut, {bytes}));
        SettleInput(200);
    }

    // The user clicks the listen switch; the editor then listens.
    void ClickListen()
    {
        m_hand.Click(m_panel, CentreOf(kTrivexQXVentoListenSwitchRect));
        ASSERT_TRUE(IsListeningForSysEx());
    }

    // What the screen shows at a point of the panel.
    wxColour OnScreen(const wxPoint& point) const
    {
        SettleInput(100);
        const wxPoint screen = m_panel->ClientToScreen(point);
        wxBitmap pixel(1, 1, 24);
        {
            wxMemoryDC memory(pixel);
            wxScreenDC display;
            memory.Blit(0, 0, 1, 1, &display, screen.x, screen.y);
        }
        const wxImage image = pixel.ConvertToImage();
        return wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0));
    }
    // Whether a switch's frame shows one of the colours of a lit switch's pulse.
    bool ShowsLit(const CPanelRect& rect) const
    {
        const wxColour border = OnScreen(wxPoint(rect.x, rect.y + rect.height / 2));
        for (int level = 0; level <= 4; ++level)
            if (border == CAnimatedButton::GetLevelColour(level))
                return true;
        return false;
    }

    ScratchFolder m_folder;
    std::shared_ptr<CVirtualMIDIBackend> m_midi;
    std::string m_unitOut;
    std::string m_unitIn;
    const Bytes m_fileBytes;
    const wxString m_path;
    std::unique_ptr<CAppSession> m_session;
    CMainFrame* m_frame = nullptr;
    wxWindow* m_panel = nullptr;
    MouseHand m_hand;
};
} // namespace

// The user holds a drag of Pot 1 while a dump arrives and becomes the current template, then lets
// go over the received template's Pot 3: nothing moves, in either template.
TEST_F(EditsAcrossTemplates, RealMouseADragHeldWhileADumpArrivesLandsNowhere)
{
    StartOn(m_path);
    ClickListen();
    const Bytes received = TemplateBytes("From Unit", 20, 74);

    m_hand.MoveTo(m_panel, Centre(kPot1));
    m_hand.Press();
    m_hand.MoveTo(m_panel, Centre(kPot2));
    ASSERT_TRUE(Panel().IsDragging()) << "the press on Pot 1 armed a drag";
    UnitSends(received);
    ASSERT_EQ(m_frame->GetTemplateCount(), 2);
    ASSERT_EQ(Current(), Named("From Unit"));
    m_hand.MoveTo(m_panel, Centre(kPot3));
    m_hand.Release();

    CEditorTemplate* opened = Named("On Disk");
    CEditorTemplate* fromUnit = Named("From Unit");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->ToSysEx().GetBytes(), m_fileBytes);
    EXPECT_TRUE(opened->IsSaved());
    EXPECT_FALSE(opened->CanUndo());
    EXPECT_EQ(fromUnit->ToSysEx().GetBytes(), received);
    EXPECT_FALSE(fromUnit->IsSaved()) << "a received template is new";
    EXPECT_FALSE(fromUnit->CanUndo());
    EXPECT_FALSE(Panel().IsDragging());
}

// The user types a new controller number into Pot 1's settings and, before leaving the field, a
// dump arrives: the number goes to the template it was typed for. Closing that template and
// pressing Undo in the received one then has nothing of the closed one to undo.
TEST_F(EditsAcrossTemplates, RealKeyboardAValueTypedWhenADumpArrivesStaysWithItsTemplate)
{
    StartOn(m_path);
    ClickListen();
    m_hand.DoubleClick(m_panel, Centre(kPot1));
    CSettingsWindow* settings = m_frame->GetSettingsWindow();
    // A loaded machine can take a while to handle the double click and show the window.
    ASSERT_TRUE(SettleInputUntil([&] { return settings->IsShown(); }, 5000));
    auto* number = wxDynamicCast(settings->FindWindow("CC_Number"), wxTextCtrl);
    ASSERT_NE(number, nullptr);
    m_hand.Click(number, wxPoint(number->GetClientSize().x - 4, number->GetClientSize().y / 2));
    // Without a window manager the click does not always move the keyboard there.
    if (!GiveKeyboardTo(settings, number))
        GTEST_SKIP() << "the X server did not give the field the keyboard";
    PressKey(WXK_END);
    PressKey(WXK_BACK);
    TypeText("3");
    ASSERT_EQ(number->GetValue(), "3") << "7 became 3";

    const Bytes received = TemplateBytes("From Unit", 20, 74);
    UnitSends(received);
    CEditorTemplate* opened = Named("On Disk");
    CEditorTemplate* fromUnit = Named("From Unit");
    ASSERT_NE(fromUnit, nullptr);
    EXPECT_FALSE(settings->IsShown());
    EXPECT_EQ(opened->GetControlState(kPot1)->GetMIDIControlLSBNum(), 3);
    CTrivexQXTemplate expected;
    std::size_t position = 0;
    ASSERT_TRUE(expected.FromSysEx(RawStream(m_fileBytes), position));
    expected.GetControlState(kPot1)->SetMIDIControlLSBNum(3);
    EXPECT_EQ(opened->ToSysEx().GetBytes(), expected.ToSysEx().GetBytes()) << "only the typed number changed";
    EXPECT_TRUE(opened->CanUndo());
    EXPECT_FALSE(opened->IsSaved());
    EXPECT_EQ(fromUnit->ToSysEx().GetBytes(), received);
    EXPECT_FALSE(fromUnit->CanUndo()) << "the edit is not the received template's";

    // Close the template the value was typed in, without saving, then Undo in the other.
    RunMenuCommand(m_frame, kIdFirstTemplate + m_frame->GetTemplateCount() - 1);
    ASSERT_EQ(Current(), opened);
    GetTestApp().QueueAnswer(wxNO);
    RunMenuCommand(m_frame, kIdCloseTemplate);
    ASSERT_EQ(m_frame->GetTemplateCount(), 1);
    ASSERT_EQ(Current(), fromUnit);
    ASSERT_TRUE(GiveKeyboardTo(m_frame, m_panel));
    m_hand.MoveTo(m_panel, kBesideTheSwitches);
    PressKey('z', wxMOD_CONTROL);
    SettleInput(100);
    EXPECT_EQ(fromUnit->ToSysEx().GetBytes(), received);
    EXPECT_FALSE(fromUnit->IsSaved());
}

// A rubber band that ends over a lit switch is no click on it: the listen goes on, and a send on
// its way is not started again.
TEST_F(EditsAcrossTemplates, RealMouseABandReleasedOverALitSwitchLeavesItAlone)
{
    StartOn(m_path);
    // Counts the upload commands that reach the frame, which then runs them.
    const auto uploads = std::make_shared<int>(0);
    m_frame->Bind(
        wxEVT_MENU,
        [uploads](wxCommandEvent& event) {
            ++*uploads;
            event.Skip();
        },
        kIdUpload);

    ClickListen();
    m_hand.Drag(m_panel, kBesideTheSwitches, CentreOf(kTrivexQXVentoListenSwitchRect));
    EXPECT_TRUE(IsListeningForSysEx());
    EXPECT_NE(Status(), "Stopped listening for template dumps");
    EXPECT_TRUE(Panel().GetListenSwitch().IsOn());

    // The send switch stays lit until the next tick sends: the band comes before it.
    m_hand.SetIdlePasses(false);
    m_hand.Click(m_panel, CentreOf(kTrivexQXVentoSendSwitchRect));
    ASSERT_EQ(*uploads, 1);
    ASSERT_TRUE(m_midi->GetSent(m_unitIn).empty()) << "the tick came before the band";
    ASSERT_TRUE(Panel().GetSendSwitch().IsOn());
    m_hand.Drag(m_panel, kBesideTheSwitches, CentreOf(kTrivexQXVentoSendSwitchRect));
    EXPECT_EQ(*uploads, 1);
    m_hand.SetIdlePasses(true);
    SettleInput(200);
    // The pointer rests on the send switch: once the send is done, the switch's own text may have
    // taken the status bar's place.
    const wxString status = Status();
    EXPECT_TRUE(status == "Template dump completed" ||
                status == "Send switch: off. Click to send the current template to the unit.")
        << status;
    EXPECT_FALSE(Panel().GetSendSwitch().IsOn());
    ASSERT_EQ(m_midi->GetSent(m_unitIn).size(), 1u);
    EXPECT_EQ(m_midi->GetSent(m_unitIn).front(), m_fileBytes);
    EXPECT_TRUE(GetTestApp().GetMessages().empty());

    EXPECT_EQ(Current()->ToSysEx().GetBytes(), m_fileBytes);
    EXPECT_TRUE(Current()->IsSaved());
}

// The unit's port is taken by another program: a click on the listen switch is refused, and the
// switch stays dark instead of pulsing on.
TEST_F(EditsAcrossTemplates, RealMouseARefusedListenLeavesTheSwitchDark)
{
    m_midi->SetOpenFails(m_unitOut, true);
    StartOn(m_path);
    ASSERT_GE(GetSelectedMIDIInput(), 0) << "the unit is there, only its port does not open";
    GetTestApp().ClearMessages();

    m_hand.Click(m_panel, CentreOf(kTrivexQXVentoListenSwitchRect));
    EXPECT_FALSE(IsListeningForSysEx());
    EXPECT_EQ(Status(), "Invalid input device");
    EXPECT_FALSE(Panel().GetListenSwitch().IsOn());
    m_hand.MoveTo(m_panel, kBesideTheSwitches);
    EXPECT_FALSE(ShowsLit(kTrivexQXVentoListenSwitchRect));
    SettleInput(300);
    EXPECT_FALSE(ShowsLit(kTrivexQXVentoListenSwitchRect)) << "nor does it light up later";
    EXPECT_FALSE(m_frame->GetPanel()->Animate(1000)) << "a dark switch needs no repainting";
    EXPECT_EQ(Current()->ToSysEx().GetBytes(), m_fileBytes);
    EXPECT_TRUE(Current()->IsSaved());
}

// A file whose settings this edition does not show, or shows only within its fields' ranges: the
// template settings opened with Ctrl+T and closed with OK, then Ctrl+S, write the file back as it
// was, and the template never counts as modified.
TEST_F(EditsAcrossTemplates, RealKeyboardTemplateSettingsOKWithoutEditsSavesTheFileAsItWas)
{
    CTrivexQXTemplate qx;
    qx.SetName("Hidden Settings");
    CTemplateLocalData& locals = qx.GetLocalData();
    locals.SetPadXType(3);
    locals.SetPadYType(5);
    locals.SetVelocityCurve(20);
    locals.SetOctave(10);
    locals.SetNumGroupPages(20);
    locals.SetGroupPageNumber(18);
    const Bytes file = qx.ToSysEx().GetBytes();
    WriteBytes(m_folder / "Hidden.syx", file);
    StartOn(wxString::FromUTF8((m_folder / "Hidden.syx").c_str()));

    bool okClicked = false;
    wxUIActionSimulator simulator; // the dialog's own event loop runs the steps
    TimedSteps clickOK(ClickInDialog(simulator, wxID_OK, okClicked));
    m_hand.MoveTo(m_panel, kBesideTheSwitches);
    PressKey('t', wxMOD_CONTROL);
    for (int i = 0; i < 50 && !clickOK.Done(); ++i)
        SettleInput(50);
    SettleInput(200);
    ASSERT_TRUE(okClicked) << "the template settings never opened";
    EXPECT_EQ(OpenModalDialog(), nullptr) << "OK closed the dialog";
    EXPECT_FALSE(Current()->CanUndo()) << "nothing was edited";
    EXPECT_TRUE(Current()->IsSaved());
    EXPECT_EQ(Current()->ToSysEx().GetBytes(), file);

    ASSERT_TRUE(GiveKeyboardTo(m_frame, m_panel));
    PressKey('s', wxMOD_CONTROL);
    SettleInput(200);
    EXPECT_EQ(Status(), "Saved template to: " + wxString::FromUTF8((m_folder / "Hidden.syx").c_str()));
    EXPECT_EQ(ReadBytes(m_folder / "Hidden.syx"), file);
}

// Reverting by opening the file again (Ctrl+O): a file that no longer reads leaves the edited
// template as it was, still marked modified; once the file reads again, the revert gives the
// file's template, saved.
TEST_F(EditsAcrossTemplates, RealKeyboardAFailedRevertKeepsTheEditsAndAGoodOneGivesTheFile)
{
    StartOn(m_path);
    // The user drags Pot 1 onto the free Pot 2: it moves there.
    m_hand.Drag(m_panel, Centre(kPot1), Centre(kPot2));
    ASSERT_EQ(Current()->GetUndoName(), "Move control");
    const Bytes edited = Current()->ToSysEx().GetBytes();
    ASSERT_NE(edited, m_fileBytes);
    ASSERT_FALSE(Current()->IsSaved());

    struct Case
    {
        const char* what;
        Bytes onDisk;
        bool reads;
    };
    const Case cases[] = {
        {"three bytes that hold no template", {0xF0, 0x7E, 0xF7}, false},
        {"the template again", m_fileBytes, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteBytes(m_folder / "OnDisk.syx", c.onDisk);
        GetTestApp().ClearMessages();
        GetTestApp().QueueAnswer(wxYES); // "... revert to the version on disk?"
        const ScopedFileChoice choice(m_path);
        PressKey('o', wxMOD_CONTROL);
        SettleInput(200);
        ASSERT_FALSE(GetTestApp().GetMessages().empty());
        EXPECT_EQ(GetTestApp().GetMessages()[0].text,
                  "This template is already loaded.  Do you want to revert to the version on disk?");
        ASSERT_EQ(m_frame->GetTemplateCount(), 1);
        EXPECT_EQ(Current()->ToSysEx().GetBytes(), c.reads ? m_fileBytes : edited);
        EXPECT_EQ(Current()->IsSaved(), c.reads);
        EXPECT_EQ(m_frame->GetTitle().EndsWith("*"), !c.reads);
    }
}

// A file whose common group sends on channel 31, which the channel field cannot take from typing:
// the port groups opened with Ctrl+Shift+G and closed with a real click on OK leave the template
// unmodified, and saving writes the file as it was.
TEST_F(EditsAcrossTemplates, RealKeyboardPortGroupsOKWithoutEditsSavesTheFileAsItWas)
{
    CTrivexQXTemplate qx;
    qx.SetName("Channel 31");
    qx.GetGroupData()->SetCommonChannel(31);
    qx.GetGroupData()->SetKeyboardGroupChannel(9);
    const Bytes file = qx.ToSysEx().GetBytes();
    WriteBytes(m_folder / "Channel31.syx", file);
    const wxString path = wxString::FromUTF8((m_folder / "Channel31.syx").c_str());
    StartOn(path);
    ASSERT_EQ(Current()->GetGroupData()->GetCommonChannel(), 31) << "the file holds channel 31";

    bool okClicked = false;
    wxUIActionSimulator simulator;
    TimedSteps clickOK(ClickInDialog(simulator, wxID_OK, okClicked));
    m_hand.MoveTo(m_panel, kBesideTheSwitches);
    PressKey('g', wxMOD_CONTROL | wxMOD_SHIFT);
    for (int i = 0; i < 50 && !clickOK.Done(); ++i)
        SettleInput(50);
    SettleInput(200);
    ASSERT_TRUE(okClicked) << "the port groups never opened";
    EXPECT_EQ(OpenModalDialog(), nullptr) << "OK closed the dialog";
    EXPECT_FALSE(Current()->CanUndo()) << "nothing was edited";
    EXPECT_TRUE(Current()->IsSaved());
    EXPECT_FALSE(m_frame->GetTitle().EndsWith("*"));
    EXPECT_EQ(Current()->ToSysEx().GetBytes(), file);

    ASSERT_TRUE(GiveKeyboardTo(m_frame, m_panel));
    PressKey('s', wxMOD_CONTROL);
    SettleInput(200);
    EXPECT_EQ(Status(), "Saved template to: " + path);
    EXPECT_EQ(ReadBytes(m_folder / "Channel31.syx"), file);
}

// The editor listens; the user opens a template dialog and ticks a box in it; the unit's dump
// arrives and becomes the current template; then the user clicks OK. The edit lands in the
// template the dialog was opened over, as one undoable step of its own, and the received template
// stays exactly as it came.
TEST_F(EditsAcrossTemplates, RealMouseATemplateDialogOpenWhenADumpArrivesEditsItsOwnTemplate)
{
    using Steps = std::vector<TimedSteps::Step>;
    struct Case
    {
        const char* dialog;
        int key;
        int modifiers;
        // The user's edit in the dialog: a click on a box, or a click into the name and a key.
        std::function<Steps(wxUIActionSimulator&, bool&)> edit;
        const char* undoName;
        std::function<void(CTrivexQXTemplate&)> expectEdit;
    };
    const Case cases[] = {
        {"template settings", 't', wxMOD_CONTROL,
         [](wxUIActionSimulator& simulator, bool& done) {
             return ClickInDialog(simulator, XRCID("Template_Name"), done) +
                    Steps{[&simulator] { return simulator.Char(WXK_END); },
                          [&simulator] { return simulator.Char('x'); }};
         },
         "Edit Template Settings", [](CTrivexQXTemplate& qx) { qx.SetName("On Diskx"); }},
        {"port groups", 'g', wxMOD_CONTROL | wxMOD_SHIFT,
         [](wxUIActionSimulator& simulator, bool& done) {
             return ClickInDialog(simulator, XRCID("Common_Midi_Port_1"), done);
         },
         "Edit Port Groups",
         [](CTrivexQXTemplate& qx) {
             CTemplateGroupData& groups = *qx.GetGroupData();
             groups.EnableCommonPort(ePortMIDI1, !groups.IsCommonPortEnabled(ePortMIDI1));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dialog);
        StartOn(m_path);
        ClickListen();
        CEditorTemplate* opened = Current();
        const Bytes received = TemplateBytes("From Unit", 20, 74);

        bool ticked = false;
        bool okClicked = false;
        wxUIActionSimulator simulator;
        TimedSteps steps(c.edit(simulator, ticked) +
                         Steps{[&] { return m_midi->Deliver(m_unitOut, {received}); },
                               [&] { return Named("From Unit") != nullptr && Current() == Named("From Unit"); }} +
                         ClickInDialog(simulator, wxID_OK, okClicked));
        m_hand.MoveTo(m_panel, kBesideTheSwitches);
        PressKey(c.key, c.modifiers);
        for (int i = 0; i < 100 && !steps.Done(); ++i)
            SettleInput(50);
        SettleInput(200);
        ASSERT_TRUE(ticked) << "the dialog never opened";
        ASSERT_TRUE(okClicked) << "the dump never became the current template";
        EXPECT_EQ(OpenModalDialog(), nullptr) << "OK closed the dialog";

        CEditorTemplate* fromUnit = Named("From Unit");
        ASSERT_EQ(m_frame->GetTemplateCount(), 2);
        ASSERT_NE(fromUnit, nullptr);
        EXPECT_EQ(Current(), fromUnit);
        EXPECT_EQ(fromUnit->ToSysEx().GetBytes(), received);
        EXPECT_FALSE(fromUnit->CanUndo()) << "the edit is not the received template's";
        CTrivexQXTemplate expected;
        std::size_t position = 0;
        ASSERT_TRUE(expected.FromSysEx(RawStream(m_fileBytes), position));
        c.expectEdit(expected);
        EXPECT_EQ(opened->ToSysEx().GetBytes(), expected.ToSysEx().GetBytes()) << "only the user's edit";
        EXPECT_TRUE(opened->CanUndo());
        EXPECT_EQ(opened->GetUndoName(), c.undoName);
        EXPECT_FALSE(opened->IsSaved());
        // The Edit menu shows the current template's history: nothing to undo there.
        wxMenuItem* undo = m_frame->GetMenuBar()->FindItem(kIdUndo);
        ASSERT_NE(undo, nullptr);
        EXPECT_FALSE(undo->IsEnabled());
        m_session.reset();
    }
}


// A first start with the unit present on a real JACK server (the test script starts one with its
// dummy driver), the stand-in unit a process of its own: the welcome dialog's task that talks to
// the unit, chosen with the X server's pointer as soon as the dialog shows, works at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "midi/MIDIDeviceManager.h"
#include "midi/RtMidiBackend.h"
#include "model/SysExStream.h"
#include "model/TemplateLoading.h"
#include "model/TemplateLocalData.h"
#include "model/TrivexQXTemplate.h"
#include "support/AppSession.h"
#include "support/JackProcesses.h"
#include "support/ModalDialogScript.h"
#include "support/RealInput.h"
#include "support/SimulatedUnit.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{

constexpr int kSlot = 3;

// Clicks the control of the dialog once the dialog is on the screen.
void ClickWhenShown(wxDialog& dialog, const char* name)
{
    ASSERT_TRUE(WaitUntilOnScreen(&dialog)) << dialog.GetClassInfo()->GetClassName();
    wxWindow* control = dialog.FindWindow(XRCID(name));
    ASSERT_NE(control, nullptr) << name;
    ClickOn(control);
    SettleInput(150);
}

// The name a template of the unit's slot has once the editor has read it.
wxString NameOfUnitTemplate(int slot)
{
    const CSimulatedUnit::Bytes bytes = CSimulatedUnit::MakeTemplate(slot, 0, false);
    CTrivexQXTemplate read;
    bool converted = false;
    EXPECT_TRUE(LoadTemplateSysEx(CSysExStream(std::basic_string<unsigned char>(bytes.begin(), bytes.end())), read,
                                  converted));
    return read.GetLocalData().GetName();
}

TEST(JackStartup, RealMouseListeningChosenInTheWelcomeAtOnceReceivesTheUnitsTemplate)
{
    if (!IsSharedJackServerRunning())
        GTEST_SKIP() << "no JACK server for the tests (tests/run-all.sh starts one)";
    if (!CStandInUnit::IsBuilt())
        GTEST_SKIP() << "the stand-in unit is built with the tools";
    CStandInUnit unit;
    ASSERT_TRUE(unit.Start("TrivexVentoQX" + std::to_string(::getpid())));
    const wxString expectedName = NameOfUnitTemplate(kSlot);

    // A first start but for the devices, which the user chose on an earlier run: the welcome
    // dialog is the first window.
    CAppSession::StorePreferences({"StartupAction=0", "InputDevice=" + unit.GetOutPortName(),
                                   "OutputDevice=" + unit.GetInPortName()});
    bool inputOpenAtWelcome = false;
    const ModalDialogScript script({[&](wxDialog& welcome) {
                                        inputOpenAtWelcome = GetSelectedMIDIInput() >= 0;
                                        ClickWhenShown(welcome, "Listen_For_A_Template");
                                        ClickWhenShown(welcome, "wxID_OK");
                                    },
                                    [&](wxDialog& selection) { ClickWhenShown(selection, "wxID_OK"); }});
    CAppSession session({}, std::make_shared<CRtMidiBackend>(eMIDISystem::JACK));
    ASSERT_TRUE(session.Started());
    EXPECT_EQ(script.GetAnswered(), (std::vector<wxString>{"CWelcomeDialog", "CSelectMIDIDevices"}));
    EXPECT_TRUE(script.GetUnexpected().empty());
    EXPECT_TRUE(inputOpenAtWelcome);
    ASSERT_TRUE(IsListeningForSysEx()) << "the welcome's task did not start listening";
    EXPECT_TRUE(session.Frame()->GetMenuBar()->IsChecked(kIdListen));

    // The unit's ports were connected when the editor opened them; JACK joins a connection to its
    // graph a few cycles later, and the unit sends only then.
    ASSERT_TRUE(unit.WaitForConnection()) << "the editor's ports never connected";
    ASSERT_TRUE(unit.SendTemplate(kSlot));
    EXPECT_TRUE(SettleInputUntil([&] { return session.Frame()->GetTemplateCount() == 1; }, 5000))
        << "the unit's template never arrived";
    ASSERT_NE(session.Frame()->GetCurrentTemplate(), nullptr);
    EXPECT_EQ(session.Frame()->GetCurrentTemplate()->GetLocalData().GetName(), expectedName);
    EXPECT_FALSE(IsListeningForSysEx());
}

} // namespace

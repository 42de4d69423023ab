// The panel's listen and send switches, two unlabelled arrows on the drawing of the unit, tell
// the user under the pointer what they do and whether they are on: in the status bar and as
// their tool tips.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/statusbr.h>

#include "app/MainFrame.h"
#include "edition/TrivexQXVentoLayout.h"
#include "midi/MIDIDeviceManager.h"
#include "model/TrivexQXTemplate.h"
#include "support/AppSession.h"
#include "support/RealInput.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{

const wxString kReceiveOff = "Receive switch: off. Click to receive the next template the unit sends.";
const wxString kReceiveOn = "Receive switch: on - waiting for a template from the unit. Click to stop waiting.";
const wxString kSendOff = "Send switch: off. Click to send the current template to the unit.";

wxPoint CentreOf(const CPanelRect& rect)
{
    return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}
// Background that no control covers, beside the switches.
const wxPoint kBesideTheSwitches(470, 345);

TEST(PanelSwitchInfo, RealMouseTheSwitchesSayWhatTheyDoAndWhetherTheyAreOn)
{
    ScratchFolder folder;
    CTrivexQXTemplate qx;
    qx.SetName("Switches");
    WriteBytes(folder / "Switches.syx", qx.ToSysEx().GetBytes());
    CAppSession session({wxString::FromUTF8((folder / "Switches.syx").c_str())});
    ASSERT_TRUE(session.Started());
    CMainFrame* frame = session.Frame();
    wxWindow* panel = frame->GetPanelWindow();
    ASSERT_TRUE(GiveKeyboardTo(frame, panel));
    auto status = [frame] { return frame->GetStatusBar()->GetStatusText(0); };
    MouseHand hand;

    hand.MoveTo(panel, kBesideTheSwitches);
    hand.MoveTo(panel, CentreOf(kTrivexQXVentoListenSwitchRect));
    EXPECT_EQ(status(), kReceiveOff);
    EXPECT_EQ(panel->GetToolTipText(), kReceiveOff);

    hand.Click(panel, CentreOf(kTrivexQXVentoListenSwitchRect));
    ASSERT_TRUE(IsListeningForSysEx());
    EXPECT_EQ(panel->GetToolTipText(), kReceiveOn) << "the tip follows the switch";
    hand.MoveTo(panel, kBesideTheSwitches);
    EXPECT_EQ(panel->GetToolTipText(), "") << "the background has no tip";
    hand.MoveTo(panel, CentreOf(kTrivexQXVentoListenSwitchRect));
    EXPECT_EQ(status(), kReceiveOn);

    hand.MoveTo(panel, CentreOf(kTrivexQXVentoSendSwitchRect));
    EXPECT_EQ(status(), kSendOff);
    EXPECT_EQ(panel->GetToolTipText(), kSendOff);

    // A click sends; once the send is done, the tip under the resting pointer says so.
    hand.Click(panel, CentreOf(kTrivexQXVentoSendSwitchRect));
    EXPECT_TRUE(SettleInputUntil([&] { return status() == "Template dump completed"; }, 2000)) << status();
    EXPECT_EQ(panel->GetToolTipText(), kSendOff);
    EXPECT_FALSE(IsListeningForSysEx()) << "a send ends the listen";
    for (const CTestApp::Message& message : GetTestApp().GetMessages())
        ADD_FAILURE() << "a message: " << message.text;
}

} // namespace

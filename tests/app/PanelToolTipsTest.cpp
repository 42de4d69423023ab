// The tool tip of a control of the panel: it shows while the pointer rests on the control and
// goes as soon as the pointer leaves it, whatever the pointer then rests on. Checked by what the
// toolkit shows on the screen, with the real mouse.
#include <gtest/gtest.h>

#include <wx/statusbr.h>

#include "app/MainFrame.h"
#include "edition/TrivexQXVentoLayout.h"
#include "model/BaseControlState.h"
#include "model/ControlDescription.h"
#include "model/TrivexQXTemplate.h"
#include "support/AppSession.h"
#include "support/RealInput.h"
#include "support/ScratchFolder.h"
#include "support/SysExBytes.h"
#include "support/TestApp.h"
#include "support/ToolkitWindows.h"
#include "support/WxStringPrinter.h"
#include "view/DevicePanel.h"

namespace
{

const int kPot1 = 0;
const int kPot2 = 1;
// Background that no control covers, beside the switches.
const wxPoint kBesideTheSwitches(470, 345);
const wxString kReceiveOff = "Receive switch: off. Click to receive the next template the unit sends.";

wxPoint CentreOf(const CPanelRect& rect)
{
    return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

// Waits as a user does for a tip to come up or go: the text shown once it is the expected one.
wxString TipOnceItSettles(const wxString& expected)
{
    SettleInputUntil([&] { return ShownToolTipText() == expected; }, 3000);
    return ShownToolTipText();
}

// The hand on the mouse, which also notes where the panel last had the pointer. A glide across
// the panel passes over other controls and the background between them: on a loaded machine the
// editor may still be handling those moves when the pointer is already at rest, and the tip of
// the background shows for a moment on the way. What shows at the resting place is judged once the
// editor has had the pointer's last move.
class CRestingHand
{
public:
    explicit CRestingHand(wxWindow* panel) : m_panel(panel)
    {
        m_panel->Bind(wxEVT_MOTION, &CRestingHand::OnMotion, this);
    }
    ~CRestingHand() { m_panel->Unbind(wxEVT_MOTION, &CRestingHand::OnMotion, this); }
    CRestingHand(const CRestingHand&) = delete;
    CRestingHand& operator=(const CRestingHand&) = delete;

    // Glides the pointer to the point; true once the panel has had it there.
    bool RestAt(const wxPoint& point)
    {
        if (point == m_restingAt)
            return true; // the pointer does not move: no motion comes
        m_seenAt = wxDefaultPosition;
        m_hand.MoveTo(m_panel, point);
        m_restingAt = point;
        return SettleInputUntil([&] { return m_seenAt == point; }, 5000);
    }

private:
    void OnMotion(wxMouseEvent& event)
    {
        m_seenAt = event.GetPosition();
        event.Skip(); // the editor handles it as ever
    }

    wxWindow* m_panel;
    MouseHand m_hand;
    wxPoint m_restingAt = wxDefaultPosition;
    wxPoint m_seenAt = wxDefaultPosition;
};

TEST(PanelToolTips, RealMouseAControlsTipGoesWhenThePointerLeavesIt)
{
    ScratchFolder folder;
    CTrivexQXTemplate qx;
    qx.SetName("Tips");
    for (int index : {kPot1, kPot2})
    {
        CBaseControlState* state = qx.GetControlState(index);
        state->SetControlType(eMIDICC, false);
        state->SetName(wxString::Format("Cut %d", index + 1));
    }
    WriteBytes(folder / "Tips.syx", qx.ToSysEx().GetBytes());
    CAppSession session({wxString::FromUTF8((folder / "Tips.syx").c_str())});
    ASSERT_TRUE(session.Started());
    CMainFrame* frame = session.Frame();
    wxWindow* panel = frame->GetPanelWindow();
    ASSERT_TRUE(GiveKeyboardTo(frame, panel));
    auto& view = dynamic_cast<CDevicePanel&>(*frame->GetPanel());
    const auto tipOf = [frame](int index) {
        return frame->GetCurrentTemplate()->GetControlState(index)->GetDescription().GetToolTipText();
    };
    ASSERT_TRUE(tipOf(kPot1).StartsWith("Cut 1\n"));
    CRestingHand hand(panel);

    struct Case
    {
        const char* whereTo;
        wxPoint point;
        wxString tipThere; // what shows once the pointer rests there
    };
    const Case cases[] = {
        {"the background just beside it", view.GetControlCentre(kPot1) - wxPoint(28, 0), wxString()},
        {"the background beside the switches", kBesideTheSwitches, wxString()},
        {"another control", view.GetControlCentre(kPot2), tipOf(kPot2)},
        {"the listen switch", CentreOf(kTrivexQXVentoListenSwitchRect), kReceiveOff},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.whereTo);
        ASSERT_TRUE(hand.RestAt(kBesideTheSwitches));
        ASSERT_EQ(TipOnceItSettles(wxString()), wxString());
        ASSERT_TRUE(hand.RestAt(view.GetControlCentre(kPot1)));
        ASSERT_TRUE(hand.RestAt(view.GetControlCentre(kPot1) + wxPoint(1, 1))); // a hand comes to rest
        ASSERT_EQ(TipOnceItSettles(tipOf(kPot1)), tipOf(kPot1)) << "the control's tip never came up";
        ASSERT_TRUE(hand.RestAt(c.point)) << "the editor never had the pointer there";
        EXPECT_EQ(TipOnceItSettles(c.tipThere), c.tipThere);
        // It does not come back while the pointer rests there.
        SettleInput(800);
        EXPECT_EQ(ShownToolTipText(), c.tipThere);
    }
}

} // namespace

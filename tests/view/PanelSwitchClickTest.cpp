#include <gtest/gtest.h>

#include <vector>

#include "PanelSession.h"
#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "midi/MIDIDeviceManager.h"
#include "view/DevicePanel.h"

namespace
{
// Records the Device menu commands that reach the main frame.
struct CommandRecorder
{
    explicit CommandRecorder(CMainFrame* frame)
    {
        for (int id : {kIdListen, kIdUpload})
            frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { ids.push_back(event.GetId()); }, id);
    }
    std::vector<int> ids;
};

wxPoint CentreOf(const wxRect& rect)
{
    return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}
} // namespace

TEST(PanelSwitchClicks, TheSwitchesRunTheDeviceMenusCommands)
{
    PanelSession session;
    ASSERT_GE(GetSelectedMIDIInput(), 0);
    ASSERT_GE(GetSelectedMIDIOutput(), 0);
    CommandRecorder recorder(session.Frame());
    const wxPoint listen = CentreOf(session.Panel().GetListenSwitch().GetRect());
    const wxPoint send = CentreOf(session.Panel().GetSendSwitch().GetRect());

    EXPECT_TRUE(session.Move(listen)) << "a switch shows its hover frame";
    session.Click(listen);
    EXPECT_EQ(recorder.ids, std::vector<int>{kIdListen});
    EXPECT_TRUE(session.Selected().empty()) << "the switches are not controls";
    // Nobody was listening (the recorder stood in for the frame): a second click only clears it.
    session.Click(listen);
    EXPECT_EQ(recorder.ids, std::vector<int>{kIdListen});
    EXPECT_FALSE(session.Panel().GetListenSwitch().IsOn());

    session.Click(send);
    EXPECT_EQ(recorder.ids, (std::vector<int>{kIdListen, kIdUpload}));

    // A press outside and a release inside is no click.
    session.Panel().ClearSending();
    session.Press(PanelSession::Background());
    session.Release(send);
    EXPECT_EQ(recorder.ids.size(), 2u);
}

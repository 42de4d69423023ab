// The bulk-dump dialog over a real JACK server (the test script starts one with its dummy
// driver), with the stand-in unit as a process of its own, driven with the X server's pointer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/listctrl.h>
#include <wx/xrc/xmlres.h>

#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "app/TemplateFileDialog.h"
#include "midi/RtMidiBackend.h"
#include "model/TemplateBank.h"
#include "model/TrivexQXTemplate.h"
#include "support/AppSession.h"
#include "support/JackProcesses.h"
#include "support/ModalDialogScript.h"
#include "support/RealInput.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"
#include "transfers/BulkDumpDialog.h"

namespace
{

using Bytes = std::vector<unsigned char>;
constexpr int kEntries = 40;
const wxString kInputLost = "The input MIDI device is no longer accessible!\n\n"
                            "Please ensure the device is turned on and plugged in correctly, then restart the editor";

// A unit that goes away after the third entry of an upload, as one that is unplugged: the editor
// reports the failed send, tries no further entry and claims nothing.
TEST(JackStandInUnit, RealMouseAUnitThatLeavesDuringABulkUploadIsReportedAsAFailure)
{
    if (!IsSharedJackServerRunning())
        GTEST_SKIP() << "no JACK server for the tests (tests/run-all.sh starts one)";
    if (!CStandInUnit::IsBuilt())
        GTEST_SKIP() << "the stand-in unit is built with the tools";
    CStandInUnit unit;
    ASSERT_TRUE(unit.Start("TrivexVentoQX" + std::to_string(::getpid()), 3));

    ScratchFolder folder;
    Bytes dump;
    std::vector<Bytes> entries;
    for (int slot = 0; slot < kEntries; ++slot)
    {
        CTrivexQXTemplate entry;
        entry.SetName(wxString::Format("Entry %d", slot + 1));
        entry.SetTemplateNumber(slot);
        entry.SetBulkFlag(true);
        entries.push_back(entry.ToSysEx().GetBytes());
        dump.insert(dump.end(), entries.back().begin(), entries.back().end());
    }
    WriteBytes(folder / "dump.blk", dump);
    const wxString dumpPath = wxString(folder / "dump.blk");
    SetTemplateFileChooser([dumpPath](wxString& chosen, bool) {
        chosen = dumpPath;
        return wxID_OK;
    });

    CAppSession::StorePreferences({"InputDevice=" + unit.GetOutPortName(), "OutputDevice=" + unit.GetInPortName()});
    CAppSession session({}, std::make_shared<CRtMidiBackend>(eMIDISystem::JACK));
    ASSERT_TRUE(session.Started());
    ASSERT_TRUE(unit.WaitForConnection()) << "the editor's ports never connected";
    GetTestApp().ClearMessages();
    GetTestApp().ResetDeviceLostNotice();

    ModalDialogScript script({[&](wxDialog& shown) {
        auto* dialog = dynamic_cast<CBulkDumpDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(WaitUntilOnScreen(dialog));
        ClickOn(dialog->FindWindow(XRCID("Open_Dump")));
        ASSERT_EQ(dialog->GetList()->GetItemCount(), kEntries);
        ClickOn(dialog->FindWindow(XRCID("Upload_Dump")));
        ASSERT_TRUE(dialog->IsTransferInProgress());
        EXPECT_TRUE(SettleInputUntil([&] { return !dialog->IsTransferInProgress(); }, 10000));
        EXPECT_TRUE(dialog->FindWindow(XRCID("Upload_Dump"))->IsEnabled());
        SettleInput(300); // the dialog has shrunk again: the button is where it now shows
        ClickOn(dialog->FindWindow(wxID_OK));
    }});
    wxCommandEvent open(wxEVT_MENU, kIdBulkDumps);
    session.Frame()->GetEventHandler()->ProcessEvent(open);
    SetTemplateFileChooser({});
    EXPECT_EQ(script.GetAnswered(), std::vector<wxString>{"CBulkDumpDialog"});

    EXPECT_FALSE(unit.IsRunning());
    const std::vector<Bytes> received = unit.GetReceived();
    ASSERT_EQ(received.size(), 3u);
    for (std::size_t i = 0; i < received.size(); ++i)
        EXPECT_EQ(received[i], entries[i]) << i;
    // The failed send is reported; the port check may have found the unit's output gone first.
    std::vector<wxString> messages;
    for (const CTestApp::Message& message : GetTestApp().GetMessages())
        if (message.text != kInputLost)
            messages.push_back(message.text);
    EXPECT_EQ(messages, std::vector<wxString>{"Error sending bulk dump"});
    EXPECT_NE(session.Frame(), nullptr);
}

} // namespace

// The transfer dialogs as a user drives them: opened from the Device menu of a running editor,
// their buttons clicked with the X server's pointer while a receive or an upload runs, the pauses
// of the uploads on their real timers, and checked by what the list shows and what the unit got.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "app/Preferences.h"
#include "app/TemplateFileDialog.h"
#include "midi/MIDIDeviceManager.h"
#include "midi/VirtualMIDIBackend.h"
#include "model/TemplateBank.h"
#include "model/TrivexQXTemplate.h"
#include "support/AppSession.h"
#include "support/ChildProcess.h"
#include "support/ModalDialogScript.h"
#include "support/OSImage.h"
#include "support/RealInput.h"
#include "support/ScratchFolder.h"
#include "support/SimulatedUnit.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"
#include "transfers/BulkDumpDialog.h"
#include "transfers/ConfirmOSUpdateDialog.h"
#include "transfers/UpdateOSDialog.h"

namespace
{

using Bytes = std::vector<unsigned char>;
constexpr int kEntries = 40;

Bytes NamedTemplate(int slot, const wxString& name, bool bulk)
{
    CTrivexQXTemplate entry;
    entry.SetName(name);
    entry.SetTemplateNumber(slot);
    entry.SetBulkFlag(bulk);
    return entry.ToSysEx().GetBytes();
}

template <typename T = wxWindow>
T* Control(wxWindow& dialog, const char* name)
{
    return wxDynamicCast(dialog.FindWindow(XRCID(name)), T);
}

// Presses keys with xdotool once a popup menu of the window has opened: the menu holds the
// event loop while it is open, and takes the X server's keys.
class CMenuKeys : public wxTimer
{
public:
    CMenuKeys(wxWindow& window, std::vector<std::string> keys) : m_keys(std::move(keys))
    {
        window.Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
            m_bOpen = true;
            event.Skip();
        });
        Start(100);
    }
    void Notify() override
    {
        if (!m_bOpen)
            return;
        Stop();
        // A moment for the menu to take the keyboard.
        std::vector<std::string> command{"xdotool", "sleep", "0.5", "key", "--delay", "200"};
        command.insert(command.end(), m_keys.begin(), m_keys.end());
        m_xdotool.Start(command);
    }

private:
    std::vector<std::string> m_keys;
    bool m_bOpen = false;
    CChildProcess m_xdotool;
};

class TransfersByMouse : public ::testing::Test
{
protected:
    TransfersByMouse()
        : m_midi(std::make_shared<CVirtualMIDIBackend>()),
          m_unitOut(m_midi->AddSource("Trivex QX", "Trivex QX MIDI")),
          m_unitIn(m_midi->AddDestination("Trivex QX", "Trivex QX MIDI")),
          m_session({}, m_midi)
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_session.Started());
        GetTestApp().ClearMessages();
        GetTestApp().ResetDeviceLostNotice();
        for (int slot = 0; slot < kEntries; ++slot)
            m_unit.SetSlot(slot, NamedTemplate(slot, wxString::Format("Slot %d", slot + 1), false));
        // A dump file of the unit's slots, for the Open button.
        WriteBytes(m_folder / "unit.blk", m_unit.GetBulkDump());
        ChooseFiles(wxString(m_folder / "unit.blk"));
    }
    void TearDown() override { SetTemplateFileChooser({}); }

    // Every file dialog answers with the path.
    static void ChooseFiles(const wxString& path)
    {
        SetTemplateFileChooser([path](wxString& chosen, bool) {
            chosen = path;
            return wxID_OK;
        });
    }

    // Opens the dialog with its Device menu command and runs the steps inside its event loop;
    // later answers get the dialogs that the steps open, in order.
    template <typename Dialog>
    void WithDialog(int command, const std::function<void(Dialog&)>& steps,
                    std::vector<ModalDialogScript::Answer> later = {})
    {
        std::vector<ModalDialogScript::Answer> answers{[&](wxDialog& shown) {
            auto* dialog = dynamic_cast<Dialog*>(&shown);
            ASSERT_NE(dialog, nullptr) << shown.GetClassInfo()->GetClassName();
            ASSERT_TRUE(WaitUntilOnScreen(dialog));
            steps(*dialog);
        }};
        answers.insert(answers.end(), later.begin(), later.end());
        const std::size_t expected = answers.size();
        ModalDialogScript script(std::move(answers));
        wxCommandEvent event(wxEVT_MENU, command);
        event.SetEventObject(m_session.Frame());
        m_session.Frame()->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(script.GetAnswered().size(), expected);
        EXPECT_TRUE(script.GetUnexpected().empty());
    }

    void OpenTheUnitsDump(CBulkDumpDialog& dialog)
    {
        ClickOn(Control(dialog, "Open_Dump"));
        ASSERT_TRUE(dialog.GetEntries()->IsValid());
        ASSERT_EQ(dialog.GetList()->GetItemCount(), kEntries);
    }

    std::vector<Bytes> SentToUnit() const { return m_midi->GetSent(m_unitIn); }
    std::vector<wxString> Messages() const
    {
        std::vector<wxString> texts;
        for (const CTestApp::Message& message : GetTestApp().GetMessages())
            texts.push_back(message.text);
        return texts;
    }

    std::shared_ptr<CVirtualMIDIBackend> m_midi;
    std::string m_unitOut;
    std::string m_unitIn;
    CAppSession m_session;
    CSimulatedUnit m_unit{[this](const Bytes& message) { m_midi->Deliver(m_unitOut, {message}); }};
    ScratchFolder m_folder;
};

bool Overlap(wxWindow* a, wxWindow* b)
{
    return a->GetScreenRect().Intersects(b->GetScreenRect());
}

} // namespace

// During a receive the other buttons do nothing; Cancel ends it and the dump stays as it was.
TEST_F(TransfersByMouse, RealMouseDuringAReceiveOnlyCancelActsAndTheDumpStays)
{
    WithDialog<CBulkDumpDialog>(kIdBulkDumps, [&](CBulkDumpDialog& dialog) {
        OpenTheUnitsDump(dialog);
        const Bytes oldEntry = dialog.GetEntries()->GetEntry(2)->ToSysEx().GetBytes();
        const wxString oldTitle = dialog.GetList()->GetItemText(2, 1);
        for (int slot = 0; slot < kEntries; ++slot)
            m_unit.SetSlot(slot, NamedTemplate(slot, wxString::Format("New %d", slot + 1), false));

        ClickOn(Control(dialog, "Listen_For_Dump"));
        ASSERT_TRUE(dialog.IsTransferInProgress());
        EXPECT_EQ(dialog.GetProgressMessage(), "Awaiting dump...");
        // The progress area has room of its own: Cancel covers no button.
        wxWindow* cancel = dialog.FindWindow(wxID_CANCEL);
        ASSERT_TRUE(cancel->IsShownOnScreen());
        for (const char* name : {"Save_All", "Save_Dump", "Open_Dump", "Upload_Dump", "Listen_For_Dump", "wxID_OK"})
            EXPECT_FALSE(Overlap(cancel, Control(dialog, name))) << name;
        EXPECT_TRUE(dialog.GetClientRect().Contains(dialog.ScreenToClient(cancel->GetScreenRect().GetBottomRight())));

        for (int slot = 0; slot < 3; ++slot)
            m_unit.SendTemplate(slot);
        ASSERT_TRUE(SettleInputUntil([&] { return dialog.GetProgressMessage() == "Receiving 4..."; }, 3000));

        // A user trying the other buttons meanwhile.
        for (const char* name : {"Upload_Dump", "Upload_Factory_Settings", "Open_Dump", "Save_Dump", "wxID_OK"})
            ClickOn(Control(dialog, name));
        EXPECT_TRUE(dialog.IsTransferInProgress());
        EXPECT_TRUE(IsListeningForSysEx());
        EXPECT_TRUE(SentToUnit().empty()) << "nothing goes to the unit during a receive";

        ClickOn(cancel);
        ASSERT_TRUE(SettleInputUntil([&] { return !dialog.IsTransferInProgress(); }, 1000));
        EXPECT_FALSE(IsListeningForSysEx());
        EXPECT_EQ(dialog.GetEntries()->GetEntry(2)->ToSysEx().GetBytes(), oldEntry);
        EXPECT_EQ(dialog.GetList()->GetItemText(2, 1), oldTitle);
        EXPECT_TRUE(dialog.GetEntries()->IsValid());
        EXPECT_FALSE(cancel->IsShown());
        EXPECT_TRUE(Messages().empty());

        SettleInput(300); // the dialog has shrunk again: the button is where it now shows
        ClickOn(Control(dialog, "wxID_OK")); // unchanged: it closes without a question
        EXPECT_FALSE(dialog.IsModal());
    });
    EXPECT_TRUE(SentToUnit().empty());
    EXPECT_TRUE(Messages().empty());
}

// An upload goes entry by entry with the unit's pause after each; a second click on Upload does
// not start it again, and Cancel ends it: the entry queued at the click is the last the unit gets.
TEST_F(TransfersByMouse, RealMouseCancelDuringAnUploadEndsItAndNothingFollows)
{
    std::vector<Bytes> entries;
    std::size_t sentAtCancel = 0;
    WithDialog<CBulkDumpDialog>(kIdBulkDumps, [&](CBulkDumpDialog& dialog) {
        OpenTheUnitsDump(dialog);
        for (int slot = 0; slot < kEntries; ++slot)
            entries.push_back(dialog.GetEntries()->GetEntry(slot)->ToSysEx().GetBytes());

        ClickOn(Control(dialog, "Upload_Dump"));
        ASSERT_TRUE(dialog.IsTransferInProgress());
        ASSERT_TRUE(SettleInputUntil([&] { return SentToUnit().size() >= 1; }, 2000));
        ClickOn(Control(dialog, "Upload_Dump")); // disabled: nothing restarts
        ASSERT_TRUE(SettleInputUntil([&] { return SentToUnit().size() >= 3; }, 3000));
        EXPECT_EQ(dialog.GetProgressMessage().Left(8), "Writing ");

        ClickOn(dialog.FindWindow(wxID_CANCEL));
        sentAtCancel = SentToUnit().size();
        ASSERT_TRUE(SettleInputUntil([&] { return !dialog.IsTransferInProgress(); }, 1000));
        SettleInput(1500); // three pauses' time: nothing more may come
        EXPECT_TRUE(Control(dialog, "Upload_Dump")->IsEnabled());
        ClickOn(Control(dialog, "wxID_OK"));
    });
    const std::vector<Bytes> sent = SentToUnit();
    // A Cancel in a pause ends the upload at once; one while an entry waits for the next tick
    // lets that entry go.
    EXPECT_TRUE(sent.size() == sentAtCancel || sent.size() == sentAtCancel + 1) << sent.size() << " " << sentAtCancel;
    ASSERT_LT(sent.size(), entries.size());
    for (std::size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(sent[i], entries[i]) << "entry " << i << " in its place, none twice";
    for (const Bytes& message : sent)
        m_unit.Receive(message);
    EXPECT_EQ(m_unit.GetSlot(1), NamedTemplate(1, "Slot 2", false));
    EXPECT_TRUE(Messages().empty());
}

// The hint says "Ctrl+click to modify contents": a Ctrl+click on a row opens its menu.
TEST_F(TransfersByMouse, RealMouseCtrlClickOnARowOpensItsMenu)
{
    WithDialog<CBulkDumpDialog>(kIdBulkDumps, [&](CBulkDumpDialog& dialog) {
        OpenTheUnitsDump(dialog);
        wxListCtrl* list = dialog.GetList();
        const wxString before = list->GetItemText(2, 1);
        wxRect row;
        ASSERT_TRUE(list->GetItemRect(2, row));
        // The menu holds the event loop while it is open, so its keys come from a timer once it
        // is up: Up selects its last item, "&Clear".
        CMenuKeys keys(dialog, {"Up", "Return"});
        ClickAt(list, row.GetPosition() + wxPoint(row.width / 3, row.height / 2), wxMOD_CONTROL);
        SettleInputUntil([&] { return list->GetItemText(2, 1) != before; }, 3000);
        EXPECT_NE(list->GetItemText(2, 1), before) << "the menu's Clear emptied the row's entry";
        EXPECT_EQ(list->GetItemText(2, 1), dialog.GetEntries()->GetEntry(2)->GetTitle());
        EXPECT_TRUE(dialog.GetEntries()->IsModified());
        EXPECT_EQ(list->GetItemText(3, 1), wxString::Format("Unknown - Slot 4")) << "the other rows stay";
        GetTestApp().QueueAnswer(wxNO); // closing asks about the change
        ClickOn(Control(dialog, "wxID_OK"));
    });
    EXPECT_EQ(Messages(), std::vector<wxString>{"Do you want to save your changes to the dump?"});
}

// The firmware update runs on its timer while the dialog stays responsive, with its progress
// area given room; the unit gets every message in order.
TEST_F(TransfersByMouse, RealMouseAnOSUpdateSendsEveryMessageAndEndsWithTheCompletion)
{
    const std::vector<OSMessage> image = MakeOSImage(4);
    WriteOSFile(m_folder / "os.syx", image);
    ChooseFiles(wxString(m_folder / "os.syx"));
    Preferences().showOldOSDialog = 1; // the version is unknown: the question is answered Yes
    WithDialog<CUpdateOSDialog>(
        kIdUpdateOS,
        [&](CUpdateOSDialog& dialog) {
            ClickOn(Control(dialog, "Load_New_OS"));
            ASSERT_TRUE(Control(dialog, "Send_OS_To_Device")->IsEnabled());
            ClickOn(Control(dialog, "Send_OS_To_Device"));
            ASSERT_TRUE(dialog.IsBusy());
            wxButton* ok = Control<wxButton>(dialog, "wxID_OK");
            EXPECT_FALSE(ok->IsEnabled());
            EXPECT_TRUE(dialog.GetGauge()->IsShownOnScreen());
            EXPECT_GE(ok->GetSize().y, ok->GetBestSize().y) << "the progress area squashes no button";
            EXPECT_FALSE(Overlap(dialog.GetGauge(), ok));
            ClickOn(ok); // disabled while the update runs
            EXPECT_TRUE(dialog.IsModal());
            ASSERT_TRUE(SettleInputUntil([&] { return !dialog.IsBusy(); }, 6000));
            EXPECT_TRUE(ok->IsEnabled());
            SettleInput(300); // the dialog has shrunk again: the button is where it now shows
            ClickOn(ok); // the dialog is still in front of the main window after its confirmation
            EXPECT_FALSE(dialog.IsModal());
        },
        {[](wxDialog& confirmation) {
            ASSERT_NE(dynamic_cast<CConfirmOSUpdateDialog*>(&confirmation), nullptr);
            ASSERT_TRUE(WaitUntilOnScreen(&confirmation));
            ClickOn(confirmation.FindWindow(wxID_OK));
            SettleInputUntil([&] { return !confirmation.IsModal(); }, 2000);
        }});
    EXPECT_EQ(SentToUnit(), std::vector<Bytes>(image.begin(), image.end()));
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1], "OS update completed!\n\nPlease click \"OK\" and exit the program before switching the "
                             "hardware back on.");
}

// The bulk-dump dialog with a simulated unit on the virtual MIDI system, driven tick by tick.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/xrc/xmlres.h>

#include "Resources.h"
#include "midi/BulkDumpFile.h"
#include "midi/MIDIClient.h"
#include "midi/MIDIDeviceManager.h"
#include "midi/VirtualMIDIBackend.h"
#include "model/EditorTemplate.h"
#include "model/TemplateBank.h"
#include "model/TrivexQXTemplate.h"
#include "transfers/BulkDumpDialog.h"
#include "transfers/EntryFileDropTarget.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"
#include "support/TestLayouts.h"
#include "support/SimulatedUnit.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{

using Bytes = std::vector<unsigned char>;
// Slots count from 0 to 39 in the code and in the messages, while the list and the progress texts
// show them as 1 to 40.
constexpr int kEntries = 40;
// A dump file is the entries' messages back to back, so slot n starts at byte n * 4112 and a whole
// file has 40 * 4112 = 164480 bytes.
constexpr std::size_t kMessageSize = 4112;
// A modal result that the closing test passes to EndModal itself, to tell a dialog that refused to
// close from one that ended with its own result, 0.
constexpr int kStillOpen = 99;
const wxString kUnreadableDump =
    "Unable to read dump - either it is not a valid dump or the dump was started before listening for it.\n\n"
    "Please exit the program, restart it, listen for the dump and then send the dump again.";

void LoadLayout()
{
    ASSERT_TRUE(LoadTestLayouts());
}

// The dialog with its file dialogs answered from a script and its pauses recorded; the upload
// resumes at once, unless the test asks for the dialog's own timer.
class CScriptedBulkDumpDialog : public CBulkDumpDialog
{
public:
    explicit CScriptedBulkDumpDialog(wxWindow* parent) : CBulkDumpDialog(parent, true) {}

    // Each call of ChooseFile takes one answer from the front, for saving and opening alike, so a
    // test queues them in the order the dialog will ask. A queue that has run out cancels too.
    std::deque<wxString> fileAnswers; // an empty text cancels
    // One wildcard per file dialog asked for, cancelled ones included, so the size also counts the
    // questions.
    std::vector<wxString> wildcards;
    wxString folderAnswer;
    std::vector<int> pauses;
    // Runs after the pause is recorded and before the upload resumes, so it sees the state just
    // after a completed send.
    std::function<void()> onPause;
    bool timedPauses = false; // true: the dialog's own timer runs the pause

protected:
    bool ChooseFile(wxString& path, bool, const wxString& wildcard) override
    {
        wildcards.push_back(wildcard);
        if (fileAnswers.empty() || fileAnswers.front().empty())
        {
            // A scripted cancel is used up like any other answer, so the next question gets the
            // one after it. With an empty queue there is nothing to pop.
            if (!fileAnswers.empty())
                fileAnswers.pop_front();
            return false;
        }
        path = fileAnswers.front();
        fileAnswers.pop_front();
        return true;
    }
    bool ChooseFolder(wxString& folder, const wxString&) override
    {
        // An empty folderAnswer, the default, stands for a cancelled dialog.
        folder = folderAnswer;
        return !folder.empty();
    }
    void StartEntryPause(int milliseconds) override
    {
        pauses.push_back(milliseconds);
        if (onPause)
            onPause();
        // Without timedPauses the upload resumes inside this call, so one PollMIDI both sends an
        // entry and queues the next. Tests that count ticks depend on that. With it, the next
        // entry is queued only once the event loop has run for the length of the pause.
        if (timedPauses)
            CBulkDumpDialog::StartEntryPause(milliseconds);
        else
            ResumeUpload();
    }
};

// A real template message of this edition named for its slot.
Bytes NamedTemplate(int slot, const wxString& name, bool bulk)
{
    // Builds the expected bytes through the same class the program uses. The slot and the bulk
    // flag are part of the message, so a message for the same name differs between a single
    // template (flag off) and a dump entry (flag on).
    CTrivexQXTemplate entry;
    entry.SetName(name);
    entry.SetTemplateNumber(slot);
    entry.SetBulkFlag(bulk);
    return entry.ToSysEx().GetBytes();
}

Bytes EntryBytes(ITemplateBank& bank, int index)
{
    // Encodes the entry afresh, so that a comparison covers its name, slot number and bulk flag
    // along with the rest of its contents.
    return bank.GetEntry(index)->ToSysEx().GetBytes();
}

class BulkDumpDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadLayout();
        // The source is what the program listens to and the destination is what it sends to. Both
        // carry the same name because input and output are selected by name below, and they must
        // exist before that.
        unitOut = backend->AddSource("Trivex Vento QX", "Port 1");
        unitIn = backend->AddDestination("Trivex Vento QX", "Port 1");
        SetMIDIBackend(backend);
        ASSERT_TRUE(InitMIDI(false));
        ASSERT_TRUE(SelectMIDIInputByName("Trivex Vento QX"));
        ASSERT_TRUE(SelectMIDIOutputByName("Trivex Vento QX"));
        // The unit stores its slots with the bulk flag off. Entries that reach the dialog through
        // a dump are expected with it on, which is why the tests compare them with
        // NamedTemplate(..., true).
        for (int slot = 0; slot < kEntries; ++slot)
            unit.SetSlot(slot, NamedTemplate(slot, wxString::Format("Slot %d", slot + 1), false));
        // The application object outlives each test, so messages recorded earlier are dropped
        // before the test reads its own.
        GetTestApp().ClearMessages();
        dialog = std::make_unique<CScriptedBulkDumpDialog>(nullptr);
        ASSERT_TRUE(dialog->IsUsable());
    }
    void TearDown() override
    {
        // The dialog goes first, while the MIDI layer is still up, because its end may have to
        // stop a listen. The backend is taken away only after the shutdown. One test calls
        // TearDown and SetUp in the middle of its run, so the pair must stay repeatable.
        dialog.reset();
        ShutdownMIDI();
        SetMIDIBackend(nullptr);
        SetBundleResourceFolder(wxString());
    }

    void Click(const char* name)
    {
        wxWindow* button = dialog->FindWindow(XRCID(name));
        ASSERT_NE(button, nullptr) << name;
        // The command goes straight to the button's handler, so it arrives even when the button is
        // disabled. The tests that expect a refusal rely on this; a test that cares about the
        // enabled state must check it with IsEnabled.
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    void Menu(int offset) // the context menu's items, in menu order
    {
        // The ids count up from wxID_HIGHEST + 1 in menu order. Offset 1 asks for a file to
        // replace the selected entry and offset 2 clears that entry, so a change in the menu's
        // order has to be followed here and in the tests.
        wxCommandEvent item(wxEVT_MENU, wxID_HIGHEST + 1 + offset);
        dialog->GetEventHandler()->ProcessEvent(item);
    }
    // The name has to exist in the layout: unlike Click, this does not check the window it finds.
    bool IsEnabled(const char* name) { return dialog->FindWindow(XRCID(name))->IsEnabled(); }
    void SelectRow(int row)
    {
        dialog->GetList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    wxString Cell(int row, int column) { return dialog->GetList()->GetItemText(row, column); }
    std::vector<wxString> Messages()
    {
        std::vector<wxString> texts;
        for (const CTestApp::Message& message : GetTestApp().GetMessages())
            texts.push_back(message.text);
        return texts;
    }
    // The unit sends its slots; they wait in the input's ring for the dialog's listens.
    void UnitSendsDump() { unit.SendBulkDump(); }
    // Opens a dump file holding the unit's slots, so that the dialog has valid entries.
    void OpenDumpOfTheUnit()
    {
        // The file stays in the scratch folder, so tests that list the folder's names find
        // "unit.blk" among them. The open also records one wildcard in the dialog.
        WriteBytes(folder / "unit.blk", unit.GetBulkDump());
        dialog->fileAnswers.push_back(wxString(folder / "unit.blk"));
        Click("Open_Dump");
        ASSERT_TRUE(dialog->GetEntries()->IsValid());
    }
    // Holds everything sent since this backend was made, whichever dialog sent it. Tests that use
    // several dialogs on one backend therefore compare counts from before and after.
    std::vector<Bytes> SentToUnit() { return backend->GetSent(unitIn); }

    // Shared, since the MIDI layer is handed the same object in SetUp while the tests go on
    // steering it.
    std::shared_ptr<CVirtualMIDIBackend> backend = std::make_shared<CVirtualMIDIBackend>();
    std::string unitOut, unitIn;
    // The lambda reads backend and unitOut when a message is sent, not when the unit is made. The
    // unit therefore goes on working after a test has replaced the backend and run SetUp again.
    CSimulatedUnit unit{[this](const Bytes& message) { backend->Deliver(unitOut, {message}); }};
    std::unique_ptr<CScriptedBulkDumpDialog> dialog;
    ScratchFolder folder;
};

// A new dialog has no valid dump, so whatever needs one is disabled.
TEST_F(BulkDumpDialog, StartsWithAnEmptyListAndOnlyReceivingAndOpening)
{
    EXPECT_EQ(dialog->GetTitle(), "Bulk dump");
    EXPECT_EQ(dialog->GetList()->GetColumnCount(), 2);
    EXPECT_EQ(dialog->GetList()->GetItemCount(), 0);
    EXPECT_TRUE(IsEnabled("Listen_For_Dump"));
    EXPECT_TRUE(IsEnabled("Open_Dump"));
    EXPECT_FALSE(IsEnabled("Upload_Dump"));
    EXPECT_FALSE(IsEnabled("Save_Dump"));
    EXPECT_FALSE(IsEnabled("Save_All"));
    EXPECT_FALSE(dialog->FindWindow(XRCID("ID_PROGRESS"))->IsShown());
}

// Names from the unit with control characters (a line break, a tab, a NUL turned into another
// control by the unit) show as one line each, the controls as spaces; the entries keep them.
TEST_F(BulkDumpDialog, NamesWithControlCharactersShowAsOneLine)
{
    unit.SetSlot(1, NamedTemplate(1, wxString("Two\nLines"), false));
    unit.SetSlot(2, NamedTemplate(2, wxString("Tab\tand\x7f"), false));
    OpenDumpOfTheUnit();
    // Only the part after the first hyphen is compared, with the blanks before it trimmed. This
    // untouched slot shows that ordinary names pass through unchanged.
    EXPECT_EQ(Cell(0, 1).AfterFirst('-').Trim(false), "Slot 1");
    const struct
    {
        int row;
        // Each control character becomes one space, so the 0x7F at the end of the second name is
        // expected as a trailing blank.
        const char* shown;
    } rows[] = {{1, "Two Lines"}, {2, "Tab and "}};
    for (const auto& row : rows)
    {
        EXPECT_TRUE(Cell(row.row, 1).EndsWith(row.shown)) << Cell(row.row, 1);
        for (wxUniChar c : Cell(row.row, 1))
            EXPECT_FALSE(c < 0x20 || c == 0x7F) << row.row;
    }
    // Only the text in the cell is altered: the entry's own title still holds the line break.
    EXPECT_TRUE(dialog->GetEntries()->GetEntry(1)->GetTitle().Contains("\n"));
}

// The list's columns show their whole header and every index, empty and full, and the two fit
// the list's width beside its vertical scroll bar (no sideways scrolling for the names).
TEST_F(BulkDumpDialog, TheColumnsShowTheWholeIndexHeaderAndNumbers)
{
    wxListCtrl* list = dialog->GetList();
    // What the header and the rows draw around a text.
    const int margins = 8;
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_GE(list->GetColumnWidth(0), list->GetTextExtent("Index").x + margins);
        for (int row = 0; row < list->GetItemCount(); ++row)
            EXPECT_GE(list->GetColumnWidth(0), list->GetTextExtent(Cell(row, 0)).x + margins) << row;
        // The scroll bar's width is taken off whether or not the bar shows, so the same limit
        // holds for the empty list and the filled one.
        EXPECT_LE(list->GetColumnWidth(0) + list->GetColumnWidth(1),
                  list->GetClientSize().x - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, list));
    };
    check("empty");
    OpenDumpOfTheUnit();
    // Without rows the second check would skip the row widths and prove nothing, so the test stops
    // here if the list is not full.
    ASSERT_EQ(list->GetItemCount(), kEntries);
    check("filled");
}

// All forty messages are delivered at once and then taken one per tick, which makes the number of
// progress texts equal the number of messages.
TEST_F(BulkDumpDialog, ReceivesAllFortySlotsInArrivalOrder)
{
    Click("Listen_For_Dump");
    ASSERT_TRUE(dialog->IsTransferInProgress());
    EXPECT_EQ(dialog->GetProgressMessage(), "Awaiting dump...");
    EXPECT_TRUE(dialog->FindWindow(XRCID("ID_PROGRESS"))->IsShown());
    EXPECT_FALSE(IsEnabled("Listen_For_Dump"));
    EXPECT_FALSE(IsEnabled("wxID_OK"));
    EXPECT_TRUE(dialog->FindWindow(wxID_CANCEL)->IsEnabled());
    // A tick with nothing delivered must leave the receive waiting, with its text unchanged.
    PollMIDI(); // waiting
    EXPECT_EQ(dialog->GetProgressMessage(), "Awaiting dump...");

    UnitSendsDump();
    std::vector<wxString> progress;
    // The loop is bounded, so a receive that never ends fails the size check below instead of
    // hanging the suite.
    for (int tick = 0; tick < kEntries && dialog->IsTransferInProgress(); ++tick)
    {
        PollMIDI();
        progress.push_back(dialog->GetProgressMessage());
    }
    ASSERT_EQ(progress.size(), 40u);
    // The text names the message awaited next: after the first it is 2, and after the 39th, at
    // index 38, it is 40. The 40th message ends the transfer, so the text at index 39 is not
    // checked.
    EXPECT_EQ(progress[0], "Receiving 2...");
    EXPECT_EQ(progress[38], "Receiving 40...");
    EXPECT_FALSE(dialog->IsTransferInProgress());
    EXPECT_TRUE(Messages().empty());

    ITemplateBank& entries = *dialog->GetEntries();
    EXPECT_TRUE(entries.IsValid());
    ASSERT_EQ(dialog->GetList()->GetItemCount(), 40);
    for (int slot = 0; slot < kEntries; ++slot)
    {
        // Slot 0 was stored with the flag off and is expected here with it on, as the unit marks
        // what it sends in a dump.
        EXPECT_EQ(EntryBytes(entries, slot), NamedTemplate(slot, wxString::Format("Slot %d", slot + 1), true));
        EXPECT_EQ(Cell(slot, 0), wxString::Format("%d", slot + 1));
        EXPECT_EQ(Cell(slot, 1), entries.GetEntry(slot)->GetTitle());
    }
    EXPECT_TRUE(IsEnabled("Save_Dump"));
    EXPECT_TRUE(IsEnabled("Upload_Dump"));
    EXPECT_TRUE(IsEnabled("Save_All"));
    EXPECT_TRUE(IsEnabled("wxID_OK"));
    // The last message must end the listen without any action by the user.
    EXPECT_FALSE(IsListeningForSysEx());
}

// Two good templates, a message that is framed as SysEx but is no template, and another good one:
// the receive has to stop at the third and leave the fourth alone.
TEST_F(BulkDumpDialog, AMessageThatIsNoTemplateStopsTheReceive)
{
    Click("Listen_For_Dump");
    unit.SendTemplate(0);
    unit.SendTemplate(1);
    backend->Deliver(unitOut, {{0xF0, 0x00, 0x20, 0x29, 0x02, 0x03, 0x7F, 0x01, 0xF7}});
    unit.SendTemplate(3);
    // Five ticks are more than the four messages need, so a receive that wrongly went on would
    // take the last one and show it.
    for (int tick = 0; tick < 5; ++tick)
        PollMIDI();
    // Comparing the whole vector also proves that the failure is reported exactly once.
    EXPECT_EQ(Messages(), std::vector<wxString>{kUnreadableDump});
    EXPECT_FALSE(dialog->IsTransferInProgress());
    EXPECT_FALSE(IsListeningForSysEx());
    ITemplateBank& entries = *dialog->GetEntries();
    EXPECT_FALSE(entries.IsValid());
    // The entries received before the failure are in the bank, but the bank as a whole is not
    // valid, and that is what keeps uploading and saving disabled.
    EXPECT_EQ(EntryBytes(entries, 0), NamedTemplate(0, "Slot 1", true));
    EXPECT_EQ(EntryBytes(entries, 1), NamedTemplate(1, "Slot 2", true));
    EXPECT_FALSE(IsEnabled("Upload_Dump"));
    EXPECT_FALSE(IsEnabled("Save_Dump"));
}

// In a receive, Cancel only leaves a request that the next PollMIDI acts on. A Cancel in the timed
// pause of an upload acts at once instead.
TEST_F(BulkDumpDialog, CancelWhileWaitingStopsListeningAtTheNextTick)
{
    Click("Listen_For_Dump");
    PollMIDI();
    Click("wxID_CANCEL");
    EXPECT_TRUE(dialog->IsTransferInProgress()) << "noticed at the next tick";
    PollMIDI();
    EXPECT_FALSE(dialog->IsTransferInProgress());
    EXPECT_FALSE(IsListeningForSysEx());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(IsEnabled("Listen_For_Dump"));
}

// Follows a whole upload from three sides: the bytes sent, the progress texts, and the number of
// sends completed at each pause.
TEST_F(BulkDumpDialog, UploadsFortyEntriesWithAPauseAfterEach)
{
    OpenDumpOfTheUnit();
    for (int slot = 0; slot < kEntries; ++slot) // the unit forgets, so the upload must fill it
        unit.SetSlot(slot, NamedTemplate(slot, "Empty", false));
    std::vector<wxString> progress;
    std::vector<std::size_t> sentAtPause;
    // Stores how many messages had gone out when each pause began. A pause that started before its
    // send had completed would record a count one too low.
    dialog->onPause = [&] { sentAtPause.push_back(SentToUnit().size()); };

    Click("Upload_Dump");
    progress.push_back(dialog->GetProgressMessage());
    EXPECT_TRUE(SentToUnit().empty()) << "each send goes out at a tick";
    // Forty ticks are enough, and the limit of 60 only keeps an upload that never finishes from
    // hanging the test.
    for (int tick = 0; tick < 60 && dialog->IsTransferInProgress(); ++tick)
    {
        PollMIDI();
        progress.push_back(dialog->GetProgressMessage());
    }
    EXPECT_FALSE(dialog->IsTransferInProgress());

    const std::vector<Bytes> sent = SentToUnit();
    ASSERT_EQ(sent.size(), 40u);
    for (int slot = 0; slot < kEntries; ++slot)
        EXPECT_EQ(sent[static_cast<std::size_t>(slot)], EntryBytes(*dialog->GetEntries(), slot));
    // The messages are replayed into the unit by hand, since the virtual destination only records
    // them.
    for (const Bytes& message : sent)
        unit.Receive(message);
    // The entry was sent with its bulk flag on, and the unit is expected to store it with the flag
    // off.
    EXPECT_EQ(unit.GetSlot(39), NamedTemplate(39, "Slot 40", false));

    // Forty pauses of 500 ms: an upload that runs to its end pauses after the last entry as well.
    EXPECT_EQ(dialog->pauses, std::vector<int>(40, 500));
    std::vector<std::size_t> oneMoreEachTime;
    for (std::size_t i = 1; i <= 40; ++i)
        oneMoreEachTime.push_back(i);
    EXPECT_EQ(sentAtPause, oneMoreEachTime) << "the pause follows each completed send";
    ASSERT_GE(progress.size(), 40u);
    // The first text is taken before any tick, so index n belongs to entry n + 1. The text after
    // the final send is not checked.
    EXPECT_EQ(progress[0], "Writing 1...");
    EXPECT_EQ(progress[1], "Writing 2...");
    EXPECT_EQ(progress[39], "Writing 40...");
    EXPECT_TRUE(Messages().empty());
}

// An entry already handed to the MIDI layer is not taken back, so a cancel at this point still
// lets it out.
TEST_F(BulkDumpDialog, CancelDuringAnUploadSendsTheQueuedEntryAndNoMore)
{
    OpenDumpOfTheUnit();
    Click("Upload_Dump");
    PollMIDI(); // entry 1 sent, entry 2 queued
    EXPECT_EQ(dialog->GetProgressMessage(), "Writing 2...");
    Click("wxID_CANCEL");
    // More ticks than the one send needs, to show that nothing was queued behind it.
    for (int tick = 0; tick < 5; ++tick)
        PollMIDI();
    EXPECT_FALSE(dialog->IsTransferInProgress());
    // The entry queued at the click still goes out, and nothing follows it.
    EXPECT_EQ(SentToUnit().size(), 2u);
    // The only pause is the one after entry 1. When entry 2 completes, the cancel is noticed and
    // the upload ends without another.
    EXPECT_EQ(dialog->pauses.size(), 1u) << "the last entry needs no pause";
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(IsEnabled("Upload_Dump"));
}

// The pause after each entry runs on a timer: the dialog's event loop goes on meanwhile, so a
// Cancel in the pause ends the upload at once, and without one the next entry follows the pause.
TEST_F(BulkDumpDialog, ThePauseLetsTheDialogRunAndACancelInItEndsTheUploadAtOnce)
{
    OpenDumpOfTheUnit();
    dialog->timedPauses = true;
    // The dialog's timer can fire only while events are processed, so each wait has to run the
    // event loop rather than sleep.
    auto runEvents = [](int milliseconds) { GetTestApp().RunEventLoopFor(milliseconds); };
    Click("Upload_Dump");
    PollMIDI(); // entry 1 sent: the pause starts
    ASSERT_EQ(dialog->pauses, std::vector<int>{500});
    // A tick within the pause must find nothing to send, as the next entry is queued only when the
    // timer fires.
    PollMIDI();
    EXPECT_EQ(GetMIDIState(), kMIDIStateIdle) << "nothing is queued during the pause";
    // 700 ms is longer than the pause of 500 ms, so the timer fires within it and queues entry 2,
    // which the next tick sends.
    runEvents(700);
    PollMIDI();
    EXPECT_EQ(SentToUnit().size(), 2u) << "entry 2 went out after the pause";

    ASSERT_TRUE(dialog->IsTransferInProgress());
    Click("wxID_CANCEL"); // in the pause after entry 2
    EXPECT_FALSE(dialog->IsTransferInProgress()) << "a cancel in the pause acts at once";
    EXPECT_TRUE(IsEnabled("Upload_Dump"));
    // Waits past the time at which the pause would have ended. A timer still running after the
    // cancel would queue entry 3 here, and the count below would be 3.
    runEvents(700);
    PollMIDI();
    EXPECT_EQ(SentToUnit().size(), 2u);
    EXPECT_TRUE(Messages().empty());
}

// A queued send belongs to the MIDI layer once it is pending, so it must complete without its
// dialog and without calling back into it.
TEST_F(BulkDumpDialog, AnEntryQueuedWhenTheDialogGoesIsStillSent)
{
    OpenDumpOfTheUnit();
    Click("Upload_Dump");
    PollMIDI(); // entry 1 sent, entry 2 queued
    ASSERT_EQ(GetMIDIState(), kMIDIStateSendPending);
    // Copied now, because the entries go away with the dialog.
    const Bytes second = EntryBytes(*dialog->GetEntries(), 1);
    dialog.reset();
    PollMIDI(); // must not reach the dialog
    const std::vector<Bytes> sent = SentToUnit();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], second);
}

// The first send is refused, and one tick is enough to end the upload with a single notice.
TEST_F(BulkDumpDialog, ASendTheOutputRefusesIsReported)
{
    OpenDumpOfTheUnit();
    backend->SetCompletion(CVirtualMIDIBackend::eCompletion::Refused);
    Click("Upload_Dump");
    PollMIDI();
    EXPECT_FALSE(dialog->IsTransferInProgress());
    EXPECT_EQ(Messages(), std::vector<wxString>{"Error sending bulk dump"});
    EXPECT_TRUE(dialog->GetEntries()->IsValid()) << "a failed send leaves the dump as it was";
}

// Takes a dump from the unit to a file, into a second dialog and out to a second file, comparing
// bytes on the way.
TEST_F(BulkDumpDialog, SavesAndOpensDumpFilesByteForByte)
{
    Click("Listen_For_Dump");
    UnitSendsDump();
    for (int tick = 0; tick < kEntries; ++tick)
        PollMIDI();
    // A dump that was received counts as modified until it is saved, unlike one opened from a
    // file.
    ASSERT_TRUE(dialog->GetEntries()->IsModified());

    dialog->fileAnswers.push_back(wxString(folder / "dump  ")); // blanks trimmed, ".blk" added
    Click("Save_Dump");
    EXPECT_EQ(dialog->wildcards.back(), "Bulk Dumps(*.blk)|*.blk");
    // The folder holds this one name, so neither the untrimmed name nor a leftover temporary file
    // may remain.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"dump.blk"});
    const Bytes saved = ReadBytes(folder / "dump.blk");
    ASSERT_EQ(saved.size(), 40 * kMessageSize);
    for (int slot = 0; slot < kEntries; ++slot)
    {
        const Bytes expected = NamedTemplate(slot, wxString::Format("Slot %d", slot + 1), true);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), saved.begin() + slot * kMessageSize)) << slot;
    }
    EXPECT_FALSE(dialog->GetEntries()->IsModified());

    CScriptedBulkDumpDialog other(nullptr);
    other.fileAnswers.push_back(wxString(folder / "dump.blk"));
    // Click works on the fixture's own dialog, so the command for this second one is sent by hand.
    wxCommandEvent open(wxEVT_BUTTON, XRCID("Open_Dump"));
    other.GetEventHandler()->ProcessEvent(open);
    ASSERT_TRUE(other.GetEntries()->IsValid());
    EXPECT_EQ(other.GetList()->GetItemCount(), 40);
    EXPECT_EQ(other.GetList()->GetItemText(7, 1), dialog->GetEntries()->GetEntry(7)->GetTitle());
    // Saved through the function rather than the dialog: if reading had lost or changed anything,
    // this file would differ from the first.
    ASSERT_TRUE(SaveBulkDump(*other.GetEntries(), folder / "again.blk"));
    EXPECT_EQ(ReadBytes(folder / "again.blk"), saved);
}

// The save is made to fail halfway over an existing file, which must come through with its old
// contents.
TEST_F(BulkDumpDialog, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    OpenDumpOfTheUnit();
    const Bytes old = ReadBytes(folder / "unit.blk");
    Menu(2); // nothing selected: nothing cleared
    SelectRow(0);
    Menu(2); // clears entry 0, so the new dump differs from the old file
    const std::string path = folder / "unit.blk";
    dialog->fileAnswers.push_back(wxString(path));
    {
        // The limit is 20 of the 40 messages, 82240 bytes, so the write starts well and then
        // fails. The block ends the limit's lifetime right after the click, before the files are
        // read again.
        FileSizeLimit limit(20 * kMessageSize);
        Click("Save_Dump");
    }
    EXPECT_EQ(Messages(), std::vector<wxString>{"Unable to save file: " + wxString(path) +
                                                "\nCheck the file is not read only."});
    EXPECT_EQ(ReadBytes(path), old);
    // The changes are not on the disk, so the dump must still count as modified, or closing would
    // drop them without asking.
    EXPECT_TRUE(dialog->GetEntries()->IsModified());
}

TEST_F(BulkDumpDialog, AnOpenThatFailsKeepsTheDump)
{
    OpenDumpOfTheUnit();
    Bytes part = ReadBytes(folder / "unit.blk");
    // Three whole messages, 12336 bytes: each entry can be read, but there are too few of them for
    // a dump. The entries already in the dialog must not be partly replaced by these.
    part.resize(3 * kMessageSize);
    WriteBytes(folder / "short.blk", part);
    dialog->fileAnswers.push_back(wxString(folder / "short.blk"));
    Click("Open_Dump");
    EXPECT_EQ(Messages(), std::vector<wxString>{"Unable to load dump from file: " + wxString(folder / "short.blk")});
    EXPECT_TRUE(dialog->GetEntries()->IsValid());
    EXPECT_EQ(EntryBytes(*dialog->GetEntries(), 39), NamedTemplate(39, "Slot 40", true));
    EXPECT_EQ(dialog->GetList()->GetItemCount(), 40);
}

// What cannot be a dump or a template file is not read at all, whether it is opened, chosen as a
// replacement or dropped on the list: the notice names it, and the dump stays as it was.
TEST_F(BulkDumpDialog, NamesThatCannotBeDumpOrTemplateFilesAreRefusedNamingThem)
{
    OpenDumpOfTheUnit();
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // here does. A dialog that tried to read it would hang, so the refusal has to come before the
    // open.
    ASSERT_EQ(mkfifo((folder / "pipe.blk").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((folder / "pipe.syx").c_str(), 0644), 0);
    Bytes large = ReadBytes(folder / "unit.blk");
    // Adds two messages' worth of zeros to a good dump, 172704 bytes in all, so that the size is
    // what rules the file out.
    large.resize(large.size() + 2 * kMessageSize, 0x00);
    WriteBytes(folder / "large.blk", large);
    const auto path = [this](const char* name) { return wxString(folder / name); };
    const Bytes before = EntryBytes(*dialog->GetEntries(), 4);

    const struct
    {
        wxString path;
        const char* why;
    } dumps[] = {
        {path("pipe.blk"), "it is a pipe, not a file."},
        {"/dev/zero", "it is a device, not a file."},
        {path("large.blk"), "it is too large to be a bulk dump file, which holds at most 164.6 KB."},
    };
    for (const auto& d : dumps)
    {
        // Clears the messages for each name, so that the comparison covers the one notice of this
        // round.
        GetTestApp().ClearMessages();
        dialog->fileAnswers.push_back(d.path);
        Click("Open_Dump");
        EXPECT_EQ(Messages(), std::vector<wxString>{"Unable to open \"" + d.path + "\": " + d.why});
        EXPECT_TRUE(dialog->GetEntries()->IsValid());
        EXPECT_EQ(EntryBytes(*dialog->GetEntries(), 4), before);
    }

    GetTestApp().ClearMessages();
    dialog->fileAnswers.push_back(path("pipe.syx"));
    SelectRow(4);
    Menu(1);
    wxArrayString dropped;
    dropped.Add(path("pipe.syx"));
    auto* target = dynamic_cast<CEntryFileDropTarget*>(dialog->GetList()->GetDropTarget());
    ASSERT_NE(target, nullptr);
    // The drop itself is accepted, so the result is true even though the file is refused. The
    // refusal is told by the notice.
    EXPECT_TRUE(target->OnDropFiles(5, 5, dropped));
    const wxString refusal = "Unable to open \"" + path("pipe.syx") + "\": it is a pipe, not a file.";
    // The same notice twice: once from the replacement through the menu and once from the drop.
    EXPECT_EQ(Messages(), (std::vector<wxString>{refusal, refusal}));
    EXPECT_EQ(EntryBytes(*dialog->GetEntries(), 4), before);
}

// Three files are dropped on row 38, where only the rows 38 and 39 are left, so "a" and "b" find a
// place and "c" does not.
TEST_F(BulkDumpDialog, DroppedFilesReplaceConsecutiveEntriesAsFarAsTheListGoes)
{
    OpenDumpOfTheUnit();
    std::vector<wxString> names;
    for (const char* name : {"a", "b", "c"})
    {
        const std::string path = folder / (std::string(name) + ".syx");
        // The files are single templates for slot 0, so the drop has to give each the number of
        // the slot it lands in.
        WriteBytes(path, NamedTemplate(0, wxString("Dropped ") + name, false));
        names.push_back(wxString(path));
    }
    wxArrayString files;
    for (const wxString& name : names)
        files.Add(name);
    wxRect row38;
    ASSERT_TRUE(dialog->GetList()->GetItemRect(38, row38));
    auto* target = dynamic_cast<CEntryFileDropTarget*>(dialog->GetList()->GetDropTarget());
    ASSERT_NE(target, nullptr);
    // The point lies inside row 38, halfway down, since the row under the pointer decides where
    // the replacing starts.
    EXPECT_TRUE(target->OnDropFiles(row38.x + 5, row38.y + row38.height / 2, files));

    ITemplateBank& entries = *dialog->GetEntries();
    EXPECT_TRUE(entries.GetEntry(38)->GetTitle().EndsWith("Dropped a"));
    EXPECT_TRUE(entries.GetEntry(39)->GetTitle().EndsWith("Dropped b"));
    // The file said slot 0. Without the new number, an upload would send this entry to the wrong
    // slot.
    EXPECT_EQ(entries.GetEntry(38)->GetHeader().GetTemplateNumber(), 38);
    EXPECT_EQ(Cell(38, 1), entries.GetEntry(38)->GetTitle());
    EXPECT_EQ(EntryBytes(entries, 37), NamedTemplate(37, "Slot 38", true));
    // The third file is left out without a notice.
    EXPECT_TRUE(Messages().empty());

    wxArrayString upper;
    upper.Add(folder / "a.SYX");
    // A drop with nothing but this name is turned down, which the result says, in contrast to the
    // refused pipe in the test above.
    EXPECT_FALSE(target->OnDropFiles(row38.x + 5, row38.y + 2, upper));
}

TEST_F(BulkDumpDialog, AReplacementThatIsNoTemplateIsReported)
{
    OpenDumpOfTheUnit();
    WriteBytes(folder / "bad.syx", {0xF0, 0x00, 0x20, 0x29, 0x01, 0x02, 0xF7});
    dialog->fileAnswers.push_back(wxString(folder / "bad.syx"));
    // This file is never written, so the second replacement meets a missing file where the first
    // meets one with the wrong contents.
    dialog->fileAnswers.push_back(wxString(folder / "gone.syx"));
    SelectRow(4);
    // Each call takes one of the two queued answers, and the notices are expected in the same
    // order.
    Menu(1);
    Menu(1);
    EXPECT_EQ(Messages(), (std::vector<wxString>{
                              "The file \"" + wxString(folder / "bad.syx") + "\" is not a valid template file.",
                              "Unable to load \"" + wxString(folder / "gone.syx") +
                                  "\" - The file may have been moved or deleted."}));
    EXPECT_EQ(EntryBytes(*dialog->GetEntries(), 4), NamedTemplate(4, "Slot 5", true));
}

// Entries move between slots while the slots keep their numbers, both in the index column and in
// the messages' headers.
TEST_F(BulkDumpDialog, MovingAnEntryUpSwapsTitlesButNotIndexes)
{
    OpenDumpOfTheUnit();
    const wxString title2 = Cell(2, 1), title3 = Cell(3, 1);
    SelectRow(3);
    ASSERT_TRUE(IsEnabled("Move_Item_Up"));
    Click("Move_Item_Up");
    EXPECT_EQ(Cell(2, 1), title3);
    EXPECT_EQ(Cell(3, 1), title2);
    EXPECT_EQ(Cell(2, 0), "3");
    EXPECT_EQ(Cell(3, 0), "4");
    EXPECT_EQ(dialog->GetList()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 2);
    EXPECT_TRUE(dialog->GetEntries()->IsModified());
    // The moved entry takes the number of its new slot, so an upload sends it to the place the
    // list shows.
    EXPECT_EQ(dialog->GetEntries()->GetEntry(2)->GetHeader().GetTemplateNumber(), 2);
    // There is no new SelectRow before this click. It moves the right entry only because the
    // selection followed it from row 3 to row 2.
    Click("Move_Item_Up");
    EXPECT_EQ(Cell(1, 1), title3) << "the selection moved with the entry";
}

// Each file is named by the two-digit slot, followed by the entry's chosen file name or, where
// there is none, its title.
TEST_F(BulkDumpDialog, SaveAllWritesEachEntryAsASingleTemplate)
{
    OpenDumpOfTheUnit();
    auto* first = dynamic_cast<CEditorTemplate*>(dialog->GetEntries()->GetEntry(0));
    ASSERT_NE(first, nullptr);
    first->SetNamed(true); // a name chosen in a file dialog, which may hold any character
    // The question mark is expected as a space in the saved name, and the extension is not added a
    // second time.
    first->SetFileName("What?.syx");
    dialog->folderAnswer = folder.GetPath();
    Click("Save_All");
    const std::vector<std::string> names = folder.Names();
    // Forty templates and "unit.blk", which sorts after the numbered names, so indexes 0 to 39 are
    // the templates.
    ASSERT_EQ(names.size(), 41u); // and the opened dump
    EXPECT_EQ(names[0], "01 - What .syx");
    const Bytes written = ReadBytes(folder / "01 - What .syx");
    ASSERT_EQ(written.size(), kMessageSize);
    EXPECT_EQ(written[7], 0) << "a single template, not a dump entry";
    EXPECT_EQ(names[39], "40 - Unknown - Slot 40.syx");
    // The flag is off in the file only. If the save had changed the entry itself, a later dump
    // would hold a single template in its place.
    EXPECT_EQ(dialog->GetEntries()->GetEntry(0)->ToSysEx()[7], 1) << "the entry keeps its bulk flag";
}

// One click loads the factory dump from the resource folder into the dialog and uploads it, with
// no dump opened beforehand.
TEST_F(BulkDumpDialog, TheFactorySettingsBecomeTheDumpAndGoToTheUnit)
{
    SetBundleResourceFolder(TE_TEST_RESOURCE_DIR);
    Click("Upload_Factory_Settings");
    EXPECT_EQ(dialog->GetProgressMessage(), "Writing 1...");
    for (int tick = 0; tick < 60 && dialog->IsTransferInProgress(); ++tick)
        PollMIDI();
    const Bytes factory = ReadBytes(TE_TEST_RESOURCE_DIR "/FactorySettings.blk");
    ASSERT_EQ(factory.size(), 40 * kMessageSize);
    const std::vector<Bytes> sent = SentToUnit();
    ASSERT_EQ(sent.size(), 40u);
    ITemplateBank& entries = *dialog->GetEntries();
    for (std::size_t slot = 0; slot < sent.size(); ++slot)
    {
        // Compares what was sent with the file on the disk, and the next check compares the
        // dialog's entries with what was sent, so the three must agree.
        EXPECT_TRUE(std::equal(sent[slot].begin(), sent[slot].end(), factory.begin() + slot * kMessageSize)) << slot;
        EXPECT_EQ(EntryBytes(entries, static_cast<int>(slot)), sent[slot]) << slot;
    }
    EXPECT_EQ(dialog->pauses.size(), 40u);
    EXPECT_TRUE(entries.IsValid());
    EXPECT_FALSE(entries.IsModified()) << "as loaded from the bundle";
    ASSERT_EQ(dialog->GetList()->GetItemCount(), 40) << "the list shows the factory settings";
    EXPECT_EQ(Cell(0, 1), entries.GetEntry(0)->GetTitle());
    EXPECT_TRUE(IsEnabled("Upload_Factory_Settings"));
    EXPECT_TRUE(IsEnabled("Save_Dump"));
    EXPECT_TRUE(Messages().empty());
}

// The factory settings replace the dump, so a modified dump is asked about first; they go to the
// unit only when the dump was saved or the user let it go.
TEST_F(BulkDumpDialog, TheFactorySettingsOverAModifiedDumpAskFirst)
{
    SetBundleResourceFolder(TE_TEST_RESOURCE_DIR);
    struct Case
    {
        const char* what;
        int answer;
        // Used only when the answer is Yes, as the other answers lead to no file dialog.
        wxString saveAnswer; // the save dialog's answer after Yes: "" cancels it
        bool uploads;
    };
    // Three ways to keep the dump and one to let it go. The failing save names a folder that does
    // not exist.
    const std::vector<Case> cases = {
        {"Cancel", wxCANCEL, "", false},
        {"Yes, then the save cancelled", wxYES, "", false},
        {"Yes, then a save that fails", wxYES, wxString(folder / "no such folder/dump.blk"), false},
        {"No", wxNO, "", true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        // Each case starts with a new dialog, so no modified dump or unused answer is carried over
        // from the case before.
        dialog = std::make_unique<CScriptedBulkDumpDialog>(nullptr);
        OpenDumpOfTheUnit();
        SelectRow(1);
        Menu(2); // entry 1 cleared: the dump is modified
        const Bytes cleared = EntryBytes(*dialog->GetEntries(), 1);
        GetTestApp().ClearMessages();
        GetTestApp().QueueAnswer(test.answer);
        if (test.answer == wxYES)
            dialog->fileAnswers.push_back(test.saveAnswer);
        // The backend is the same for all the cases, so the upload is measured as the difference
        // from here.
        const std::size_t sentBefore = SentToUnit().size();
        Click("Upload_Factory_Settings");
        for (int tick = 0; tick < 60 && dialog->IsTransferInProgress(); ++tick)
            PollMIDI();
        // At least one message, because the case with the failing save adds its own notice after
        // the question.
        ASSERT_GE(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], "Do you want to save your changes to the dump?");
        EXPECT_EQ(SentToUnit().size() - sentBefore, test.uploads ? 40u : 0u);
        // After the upload the dump is the factory one, as loaded and so unmodified. In the other
        // cases the cleared entry is still unsaved.
        EXPECT_EQ(dialog->GetEntries()->IsModified(), !test.uploads);
        if (!test.uploads)
        {
            EXPECT_EQ(EntryBytes(*dialog->GetEntries(), 1), cleared) << "the dump is as it was";
        }
        EXPECT_TRUE(IsEnabled("Upload_Factory_Settings"));
    }
}

// "Yes" to the save question goes ahead only once the dump is saved: a save dialog that is
// cancelled or a save that fails keeps the dump and stops the action that asked.
TEST_F(BulkDumpDialog, AnActionThatAskedGoesAheadOnlyWhenTheSaveSucceeded)
{
    const wxString unsavable = wxString(folder / "no such folder/dump.blk");
    // Three actions with three answers each make nine runs, and only those that save to
    // "saved.blk" may go ahead.
    for (const char* action : {"Listen_For_Dump", "Open_Dump", "wxID_OK"})
    {
        for (const wxString& saveAnswer : {wxString(), unsavable, wxString(folder / "saved.blk")})
        {
            SCOPED_TRACE(std::string(action) + " with the save answered " + saveAnswer.ToStdString());
            const bool saved = saveAnswer.EndsWith("saved.blk");
            dialog = std::make_unique<CScriptedBulkDumpDialog>(nullptr);
            // Shown, because the OK button's success is read from the dialog being hidden
            // afterwards.
            dialog->Show();
            OpenDumpOfTheUnit();
            SelectRow(2);
            Menu(2);
            const Bytes cleared = EntryBytes(*dialog->GetEntries(), 2);
            GetTestApp().ClearMessages();
            GetTestApp().QueueAnswer(wxYES);
            dialog->fileAnswers.push_back(saveAnswer);
            // When the save fails or is cancelled, Open must not get as far as its own question,
            // so this answer stays in the queue. An empty queue therefore shows that Open went
            // ahead.
            dialog->fileAnswers.push_back(wxString(folder / "unit.blk")); // what Open asks next
            Click(action);

            EXPECT_EQ(dialog->GetEntries()->IsModified(), !saved);
            // Each action leaves a different trace: a listen starts a transfer, an open uses up
            // the last file answer, and OK hides the dialog.
            const bool wentAhead = std::string(action) == "Listen_For_Dump" ? dialog->IsTransferInProgress()
                                   : std::string(action) == "Open_Dump"     ? dialog->fileAnswers.empty()
                                                                            : !dialog->IsShown();
            EXPECT_EQ(wentAhead, saved);
            if (!saved)
            {
                EXPECT_EQ(EntryBytes(*dialog->GetEntries(), 2), cleared) << "the dump is as it was";
            }
            if (dialog->IsTransferInProgress())
            {
                // The listen that was started has to be ended before the next run. The cancel
                // takes effect at the tick.
                Click("wxID_CANCEL");
                PollMIDI();
            }
        }
    }
}

// While a receive or an upload runs, only Cancel is enabled; the buttons that start another
// transfer or change the dump refuse even when their command arrives.
TEST_F(BulkDumpDialog, WhileATransferRunsOnlyCancelIsEnabled)
{
    const std::vector<const char*> others = {"Listen_For_Dump", "Upload_Dump", "Upload_Factory_Settings", "Open_Dump",
                                             "Save_Dump", "Save_All", "Move_Item_Up", "Move_Item_Down", "wxID_OK"};
    SetBundleResourceFolder(TE_TEST_RESOURCE_DIR);
    for (const char* start : {"Listen_For_Dump", "Upload_Dump", "Upload_Factory_Settings"})
    {
        SCOPED_TRACE(start);
        dialog = std::make_unique<CScriptedBulkDumpDialog>(nullptr);
        OpenDumpOfTheUnit();
        SelectRow(3);
        // Earlier rounds may have sent entries on the same backend, so the receive is checked
        // against this count and not against zero.
        const std::size_t sentBefore = SentToUnit().size();
        Click(start);
        PollMIDI();
        ASSERT_TRUE(dialog->IsTransferInProgress());
        for (const char* name : others)
            EXPECT_FALSE(IsEnabled(name)) << name;
        EXPECT_FALSE(dialog->GetList()->IsEnabled());
        EXPECT_TRUE(IsEnabled("wxID_CANCEL"));

        const std::size_t sentSoFar = SentToUnit().size();
        // The commands are delivered although the buttons are disabled, so this checks the
        // handlers' own refusal and not just the look of the buttons.
        for (const char* name : others)
            Click(name);
        Menu(2); // the context menu's Clear
        EXPECT_TRUE(dialog->IsTransferInProgress());
        EXPECT_EQ(IsListeningForSysEx(), std::string(start) == "Listen_For_Dump");
        PollMIDI();
        const std::vector<Bytes> sent = SentToUnit();
        if (std::string(start) == "Listen_For_Dump")
            EXPECT_EQ(sent.size(), sentBefore) << "nothing goes to the unit during a receive";
        else
            EXPECT_EQ(sent.size(), sentSoFar + 1) << "the upload goes on where it was";
        EXPECT_TRUE(Messages().empty());
        Click("wxID_CANCEL");
        // The first of these ticks lets a queued entry out or notices the cancelled receive, and
        // the others show that the transfer stays ended.
        for (int tick = 0; tick < 3; ++tick)
            PollMIDI();
        EXPECT_FALSE(dialog->IsTransferInProgress());
        EXPECT_TRUE(dialog->GetEntries()->IsValid());
        EXPECT_EQ(dialog->GetEntries()->IsModified(), false) << "nothing changed the dump";
    }
}

// Unlike a cancelled receive, a failed one does not bring back the dump that was there before. The
// dialog is left with no valid dump, and must neither save nor send the mixture.
TEST_F(BulkDumpDialog, AFailedReceiveIntoAValidDumpCanBeNeitherUploadedNorSaved)
{
    OpenDumpOfTheUnit();
    Click("Listen_For_Dump");
    unit.SendTemplate(0);
    unit.SendTemplate(1);
    backend->Deliver(unitOut, {{0xF0, 0x00, 0x20, 0x29, 0x02, 0x03, 0x7F, 0x01, 0xF7}});
    for (int tick = 0; tick < 5; ++tick)
        PollMIDI();
    ASSERT_EQ(Messages(), std::vector<wxString>{kUnreadableDump});
    EXPECT_FALSE(dialog->GetEntries()->IsValid());
    for (const char* name : {"Upload_Dump", "Save_Dump", "Save_All", "Move_Item_Up", "Move_Item_Down"})
        EXPECT_FALSE(IsEnabled(name)) << name;
    EXPECT_EQ(dialog->GetList()->GetItemCount(), 0) << "the list shows no dump that is not valid";
    EXPECT_TRUE(IsEnabled("Listen_For_Dump"));
    EXPECT_TRUE(IsEnabled("Open_Dump"));

    // Even when their commands arrive, nothing is written or sent, and closing asks nothing.
    GetTestApp().ClearMessages();
    // Offered in case Save asks for a file. If it did and went on to write, "mixed.blk" would
    // appear among the names below.
    dialog->fileAnswers.push_back(wxString(folder / "mixed.blk"));
    Click("Save_Dump");
    Click("Upload_Dump");
    PollMIDI();
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"unit.blk"});
    EXPECT_TRUE(SentToUnit().empty());
    dialog->Show();
    // A dump that is not valid has nothing worth saving, so the dialog closes without the question
    // about unsaved changes.
    Click("wxID_OK");
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(Messages().empty());
}

// A cancelled receive leaves the dump, and the list, as they were before it, whenever the cancel
// comes: before the first message, between two, or as a message arrives.
TEST_F(BulkDumpDialog, ACancelledReceiveLeavesTheDumpAsItWas)
{
    // The number is how many messages are received before the cancel: 0 cancels while waiting for
    // the first, 3 cancels while waiting for the fourth, and -3 also takes three but has the
    // fourth arrive together with the cancel.
    for (int before : {0, 3, -3})
    {
        SCOPED_TRACE(before);
        // The round before renamed the unit's slots, so they are set back before the dump is
        // opened.
        for (int slot = 0; slot < kEntries; ++slot)
            unit.SetSlot(slot, NamedTemplate(slot, wxString::Format("Slot %d", slot + 1), false));
        dialog = std::make_unique<CScriptedBulkDumpDialog>(nullptr);
        OpenDumpOfTheUnit();
        std::vector<Bytes> old;
        std::vector<wxString> titles;
        for (int slot = 0; slot < kEntries; ++slot)
        {
            old.push_back(EntryBytes(*dialog->GetEntries(), slot));
            titles.push_back(Cell(slot, 1));
        }
        // New names in all the slots make a received message that stayed in the dump differ from
        // the old entry.
        for (int slot = 0; slot < kEntries; ++slot)
            unit.SetSlot(slot, NamedTemplate(slot, wxString::Format("New %d", slot + 1), false));

        Click("Listen_For_Dump");
        const int sent = before < 0 ? -before : before;
        for (int slot = 0; slot < sent; ++slot)
            unit.SendTemplate(slot);
        for (int tick = 0; tick < sent; ++tick)
            PollMIDI();
        if (before < 0)
            unit.SendTemplate(sent); // arrives with the cancel
        else
            PollMIDI(); // waiting
        Click("wxID_CANCEL");
        PollMIDI();
        EXPECT_FALSE(dialog->IsTransferInProgress());
        EXPECT_FALSE(IsListeningForSysEx());

        ITemplateBank& entries = *dialog->GetEntries();
        EXPECT_TRUE(entries.IsValid());
        EXPECT_FALSE(entries.IsModified());
        ASSERT_EQ(dialog->GetList()->GetItemCount(), kEntries);
        for (int slot = 0; slot < kEntries; ++slot)
        {
            EXPECT_EQ(EntryBytes(entries, slot), old[static_cast<std::size_t>(slot)]) << slot;
            EXPECT_EQ(Cell(slot, 1), titles[static_cast<std::size_t>(slot)]) << slot;
        }
        EXPECT_TRUE(IsEnabled("Upload_Dump"));
        EXPECT_TRUE(Messages().empty());
    }
}

// A unit that goes away during an upload: the send to it fails, the upload stops with the
// failure text and no further entry is tried.
TEST_F(BulkDumpDialog, AnUploadToAUnitThatWentAwayStopsWithTheFailure)
{
    for (const char* start : {"Upload_Dump", "Upload_Factory_Settings"})
    {
        SCOPED_TRACE(start);
        // Each round unplugs the unit for good, so the next needs a new backend with new
        // endpoints. TearDown lets go of the old one first, and SetUp then selects the new ones by
        // name.
        TearDown();
        backend = std::make_shared<CVirtualMIDIBackend>();
        SetUp();
        // Set after SetUp, because the TearDown above cleared the folder.
        SetBundleResourceFolder(TE_TEST_RESOURCE_DIR);
        OpenDumpOfTheUnit();
        dialog->onPause = [&] {
            // The hook runs between the third send and the queuing of the fourth, so it is the
            // fourth that fails, and the count stays at 3.
            if (SentToUnit().size() == 3)
                backend->RemoveEndpoint(unitIn); // unplugged after the third entry
        };
        Click(start);
        for (int tick = 0; tick < 60 && dialog->IsTransferInProgress(); ++tick)
            PollMIDI();
        EXPECT_FALSE(dialog->IsTransferInProgress());
        EXPECT_EQ(SentToUnit().size(), 3u);
        EXPECT_EQ(Messages(), std::vector<wxString>{"Error sending bulk dump"});
        EXPECT_EQ(GetMIDIState(), kMIDIStateIdle);
    }
}

TEST_F(BulkDumpDialog, ClosingWithUnsavedChangesAsksFirst)
{
    OpenDumpOfTheUnit();
    SelectRow(1);
    Menu(2);
    // The click is posted with CallAfter, so it runs inside the modal loop. If OK closes the
    // dialog, ShowModal returns the dialog's own result; if the dialog is still modal afterwards,
    // the lambda ends it with kStillOpen, so that the test cannot hang.
    auto runModal = [&](int answer) {
        GetTestApp().QueueAnswer(answer);
        dialog->CallAfter([this] {
            Click("wxID_OK");
            if (dialog->IsModal())
                dialog->EndModal(kStillOpen);
        });
        return dialog->ShowModal();
    };
    EXPECT_EQ(runModal(wxCANCEL), kStillOpen);
    EXPECT_EQ(runModal(wxNO), 0);
    // The question comes once for each of the two runs, so the cancelled close did not mark the
    // changes as dealt with.
    EXPECT_EQ(Messages(), std::vector<wxString>(2, "Do you want to save your changes to the dump?"));
    EXPECT_TRUE(dialog->wildcards.size() == 1u) << "only the open asked for a file: No saves nothing";
}

TEST_F(BulkDumpDialog, CannotBeClosedWhileATransferRuns)
{
    Click("Listen_For_Dump");
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, dialog->GetId());
    close.SetEventObject(dialog.get());
    // The veto is what the dialog uses to stay open, and it can be given only when the event
    // allows it.
    close.SetCanVeto(true);
    dialog->GetEventHandler()->ProcessEvent(close);
    EXPECT_TRUE(close.GetVeto());
    dialog.reset(); // a dialog that goes anyway stops its listen
    EXPECT_FALSE(IsListeningForSysEx());
    // A tick after the dialog has gone must find no callback left that leads to it.
    PollMIDI();
}

} // namespace

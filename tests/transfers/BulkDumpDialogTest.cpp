// The bulk-dump dialog with a simulated unit on the virtual MIDI system, driven tick by tick.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/listctrl.h>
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
constexpr int kEntries = 40;
constexpr std::size_t kMessageSize = 4112;
constexpr int kStillOpen = 99;
const wxString kUnreadableDump =
    "Unable to read dump - either it is not a valid dump or the dump was started before listening for it.\n\n"
    "Please exit the program, restart it, listen for the dump and then send the dump again.";

void LoadLayout()
{
    ASSERT_TRUE(LoadTestLayouts());
}

// The dialog with its file dialogs answered from a script and its pauses recorded, not slept.
class CScriptedBulkDumpDialog : public CBulkDumpDialog
{
public:
    explicit CScriptedBulkDumpDialog(wxWindow* parent) : CBulkDumpDialog(parent, true) {}

    std::deque<wxString> fileAnswers; // an empty text cancels
    std::vector<wxString> wildcards;
    wxString folderAnswer;
    std::vector<int> pauses;
    std::function<void()> onPause;
    bool sleeps = false; // true: the dialog's own pause runs too

protected:
    bool ChooseFile(wxString& path, bool, const wxString& wildcard) override
    {
        wildcards.push_back(wildcard);
        if (fileAnswers.empty() || fileAnswers.front().empty())
        {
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
        folder = folderAnswer;
        return !folder.empty();
    }
    void Pause(int milliseconds) override
    {
        pauses.push_back(milliseconds);
        if (onPause)
            onPause();
        if (sleeps)
            CBulkDumpDialog::Pause(milliseconds);
    }
};

// A real template message of this edition named for its slot.
Bytes NamedTemplate(int slot, const wxString& name, bool bulk)
{
    CTrivexQXTemplate entry;
    entry.SetName(name);
    entry.SetTemplateNumber(slot);
    entry.SetBulkFlag(bulk);
    return entry.ToSysEx().GetBytes();
}

Bytes EntryBytes(ITemplateBank& bank, int index)
{
    return bank.GetEntry(index)->ToSysEx().GetBytes();
}

class BulkDumpDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadLayout();
        unitOut = backend->AddSource("Trivex Vento QX", "Port 1");
        unitIn = backend->AddDestination("Trivex Vento QX", "Port 1");
        SetMIDIBackend(backend);
        ASSERT_TRUE(InitMIDI(false));
        ASSERT_TRUE(SelectMIDIInputByName("Trivex Vento QX"));
        ASSERT_TRUE(SelectMIDIOutputByName("Trivex Vento QX"));
        for (int slot = 0; slot < kEntries; ++slot)
            unit.SetSlot(slot, NamedTemplate(slot, wxString::Format("Slot %d", slot + 1), false));
        GetTestApp().ClearMessages();
        dialog = std::make_unique<CScriptedBulkDumpDialog>(nullptr);
        ASSERT_TRUE(dialog->IsUsable());
    }
    void TearDown() override
    {
        dialog.reset();
        ShutdownMIDI();
        SetMIDIBackend(nullptr);
        SetBundleResourceFolder(wxString());
    }

    void Click(const char* name)
    {
        wxWindow* button = dialog->FindWindow(XRCID(name));
        ASSERT_NE(button, nullptr) << name;
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    void Menu(int offset) // the context menu's items, in menu order
    {
        wxCommandEvent item(wxEVT_MENU, wxID_HIGHEST + 1 + offset);
        dialog->GetEventHandler()->ProcessEvent(item);
    }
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
        Bytes bytes;
        for (int slot = 0; slot < kEntries; ++slot)
        {
            Bytes message = unit.GetSlot(slot);
            message[7] = 1;
            bytes.insert(bytes.end(), message.begin(), message.end());
        }
        WriteBytes(folder / "unit.blk", bytes);
        dialog->fileAnswers.push_back(wxString(folder / "unit.blk"));
        Click("Open_Dump");
        ASSERT_TRUE(dialog->GetEntries()->IsValid());
    }
    std::vector<Bytes> SentToUnit() { return backend->GetSent(unitIn); }

    std::shared_ptr<CVirtualMIDIBackend> backend = std::make_shared<CVirtualMIDIBackend>();
    std::string unitOut, unitIn;
    CSimulatedUnit unit{[this](const Bytes& message) { backend->Deliver(unitOut, {message}); }};
    std::unique_ptr<CScriptedBulkDumpDialog> dialog;
    ScratchFolder folder;
};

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

TEST_F(BulkDumpDialog, ReceivesAllFortySlotsInArrivalOrder)
{
    Click("Listen_For_Dump");
    ASSERT_TRUE(dialog->IsTransferInProgress());
    EXPECT_EQ(dialog->GetProgressMessage(), "Awaiting dump...");
    EXPECT_TRUE(dialog->FindWindow(XRCID("ID_PROGRESS"))->IsShown());
    EXPECT_FALSE(IsEnabled("Listen_For_Dump"));
    EXPECT_FALSE(IsEnabled("wxID_OK"));
    EXPECT_TRUE(dialog->FindWindow(wxID_CANCEL)->IsEnabled());
    PollMIDI(); // waiting
    EXPECT_EQ(dialog->GetProgressMessage(), "Awaiting dump...");

    UnitSendsDump();
    std::vector<wxString> progress;
    for (int tick = 0; tick < kEntries && dialog->IsTransferInProgress(); ++tick)
    {
        PollMIDI();
        progress.push_back(dialog->GetProgressMessage());
    }
    ASSERT_EQ(progress.size(), 40u);
    EXPECT_EQ(progress[0], "Receiving 2...");
    EXPECT_EQ(progress[38], "Receiving 40...");
    EXPECT_FALSE(dialog->IsTransferInProgress());
    EXPECT_TRUE(Messages().empty());

    ITemplateBank& entries = *dialog->GetEntries();
    EXPECT_TRUE(entries.IsValid());
    ASSERT_EQ(dialog->GetList()->GetItemCount(), 40);
    for (int slot = 0; slot < kEntries; ++slot)
    {
        EXPECT_EQ(EntryBytes(entries, slot), NamedTemplate(slot, wxString::Format("Slot %d", slot + 1), true));
        EXPECT_EQ(Cell(slot, 0), wxString::Format("%d", slot + 1));
        EXPECT_EQ(Cell(slot, 1), entries.GetEntry(slot)->GetTitle());
    }
    EXPECT_TRUE(IsEnabled("Save_Dump"));
    EXPECT_TRUE(IsEnabled("Upload_Dump"));
    EXPECT_TRUE(IsEnabled("Save_All"));
    EXPECT_TRUE(IsEnabled("wxID_OK"));
    EXPECT_FALSE(IsListeningForSysEx());
}

TEST_F(BulkDumpDialog, AMessageThatIsNoTemplateStopsTheReceive)
{
    Click("Listen_For_Dump");
    unit.SendTemplate(0);
    unit.SendTemplate(1);
    backend->Deliver(unitOut, {{0xF0, 0x00, 0x20, 0x29, 0x02, 0x03, 0x7F, 0x01, 0xF7}});
    unit.SendTemplate(3);
    for (int tick = 0; tick < 5; ++tick)
        PollMIDI();
    EXPECT_EQ(Messages(), std::vector<wxString>{kUnreadableDump});
    EXPECT_FALSE(dialog->IsTransferInProgress());
    EXPECT_FALSE(IsListeningForSysEx());
    ITemplateBank& entries = *dialog->GetEntries();
    EXPECT_FALSE(entries.IsValid());
    EXPECT_EQ(EntryBytes(entries, 0), NamedTemplate(0, "Slot 1", true));
    EXPECT_EQ(EntryBytes(entries, 1), NamedTemplate(1, "Slot 2", true));
    EXPECT_FALSE(IsEnabled("Upload_Dump"));
    EXPECT_FALSE(IsEnabled("Save_Dump"));
}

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

TEST_F(BulkDumpDialog, UploadsFortyEntriesWithAPauseAfterEach)
{
    OpenDumpOfTheUnit();
    for (int slot = 0; slot < kEntries; ++slot) // the unit forgets, so the upload must fill it
        unit.SetSlot(slot, NamedTemplate(slot, "Empty", false));
    std::vector<wxString> progress;
    std::vector<std::size_t> sentAtPause;
    dialog->onPause = [&] { sentAtPause.push_back(SentToUnit().size()); };

    Click("Upload_Dump");
    progress.push_back(dialog->GetProgressMessage());
    EXPECT_TRUE(SentToUnit().empty()) << "each send goes out at a tick";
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
    for (const Bytes& message : sent)
        unit.Receive(message);
    EXPECT_EQ(unit.GetSlot(39), NamedTemplate(39, "Slot 40", false));

    EXPECT_EQ(dialog->pauses, std::vector<int>(40, 500));
    std::vector<std::size_t> oneMoreEachTime;
    for (std::size_t i = 1; i <= 40; ++i)
        oneMoreEachTime.push_back(i);
    EXPECT_EQ(sentAtPause, oneMoreEachTime) << "the pause follows each completed send";
    ASSERT_GE(progress.size(), 40u);
    EXPECT_EQ(progress[0], "Writing 1...");
    EXPECT_EQ(progress[1], "Writing 2...");
    EXPECT_EQ(progress[39], "Writing 40...");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BulkDumpDialog, CancelDuringAnUploadSendsTheQueuedEntryAndNoMore)
{
    OpenDumpOfTheUnit();
    Click("Upload_Dump");
    PollMIDI(); // entry 1 sent, entry 2 queued
    EXPECT_EQ(dialog->GetProgressMessage(), "Writing 2...");
    Click("wxID_CANCEL");
    for (int tick = 0; tick < 5; ++tick)
        PollMIDI();
    EXPECT_FALSE(dialog->IsTransferInProgress());
    // The cancel is noticed when entry 3 has been queued: it still goes out, nothing follows.
    EXPECT_EQ(SentToUnit().size(), 3u);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(IsEnabled("Upload_Dump"));
}

TEST_F(BulkDumpDialog, ThePauseWaitsOnTheGUIThreadBeforeTheNextEntry)
{
    OpenDumpOfTheUnit();
    dialog->sleeps = true;
    Click("Upload_Dump");
    const auto start = std::chrono::steady_clock::now();
    PollMIDI(); // entry 1 sent, the pause, entry 2 queued
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(500));
    EXPECT_EQ(SentToUnit().size(), 1u);
    Click("wxID_CANCEL");
    PollMIDI();
}

TEST_F(BulkDumpDialog, AnEntryQueuedWhenTheDialogGoesIsStillSent)
{
    OpenDumpOfTheUnit();
    Click("Upload_Dump");
    PollMIDI();
    Click("wxID_CANCEL");
    PollMIDI(); // entry 2 sent, entry 3 queued, the cancel noticed
    ASSERT_FALSE(dialog->IsTransferInProgress());
    const Bytes third = EntryBytes(*dialog->GetEntries(), 2);
    dialog.reset();
    PollMIDI(); // must not reach the dialog
    const std::vector<Bytes> sent = SentToUnit();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2], third);
}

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

TEST_F(BulkDumpDialog, SavesAndOpensDumpFilesByteForByte)
{
    Click("Listen_For_Dump");
    UnitSendsDump();
    for (int tick = 0; tick < kEntries; ++tick)
        PollMIDI();
    ASSERT_TRUE(dialog->GetEntries()->IsModified());

    dialog->fileAnswers.push_back(wxString(folder / "dump  ")); // blanks trimmed, ".blk" added
    Click("Save_Dump");
    EXPECT_EQ(dialog->wildcards.back(), "Bulk Dumps(*.blk)|*.blk");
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
    wxCommandEvent open(wxEVT_BUTTON, XRCID("Open_Dump"));
    other.GetEventHandler()->ProcessEvent(open);
    ASSERT_TRUE(other.GetEntries()->IsValid());
    EXPECT_EQ(other.GetList()->GetItemCount(), 40);
    EXPECT_EQ(other.GetList()->GetItemText(7, 1), dialog->GetEntries()->GetEntry(7)->GetTitle());
    ASSERT_TRUE(SaveBulkDump(*other.GetEntries(), folder / "again.blk"));
    EXPECT_EQ(ReadBytes(folder / "again.blk"), saved);
}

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
        FileSizeLimit limit(20 * kMessageSize);
        Click("Save_Dump");
    }
    EXPECT_EQ(Messages(), std::vector<wxString>{"Unable to save file: " + wxString(path) +
                                                "\nCheck the file is not read only."});
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_TRUE(dialog->GetEntries()->IsModified());
}

TEST_F(BulkDumpDialog, AnOpenThatFailsKeepsTheDump)
{
    OpenDumpOfTheUnit();
    Bytes part = ReadBytes(folder / "unit.blk");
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
    ASSERT_EQ(mkfifo((folder / "pipe.blk").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((folder / "pipe.syx").c_str(), 0644), 0);
    Bytes large = ReadBytes(folder / "unit.blk");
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
    EXPECT_TRUE(target->OnDropFiles(5, 5, dropped));
    const wxString refusal = "Unable to open \"" + path("pipe.syx") + "\": it is a pipe, not a file.";
    EXPECT_EQ(Messages(), (std::vector<wxString>{refusal, refusal}));
    EXPECT_EQ(EntryBytes(*dialog->GetEntries(), 4), before);
}

TEST_F(BulkDumpDialog, DroppedFilesReplaceConsecutiveEntriesAsFarAsTheListGoes)
{
    OpenDumpOfTheUnit();
    std::vector<wxString> names;
    for (const char* name : {"a", "b", "c"})
    {
        const std::string path = folder / (std::string(name) + ".syx");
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
    EXPECT_TRUE(target->OnDropFiles(row38.x + 5, row38.y + row38.height / 2, files));

    ITemplateBank& entries = *dialog->GetEntries();
    EXPECT_TRUE(entries.GetEntry(38)->GetTitle().EndsWith("Dropped a"));
    EXPECT_TRUE(entries.GetEntry(39)->GetTitle().EndsWith("Dropped b"));
    EXPECT_EQ(entries.GetEntry(38)->GetHeader().GetTemplateNumber(), 38);
    EXPECT_EQ(Cell(38, 1), entries.GetEntry(38)->GetTitle());
    EXPECT_EQ(EntryBytes(entries, 37), NamedTemplate(37, "Slot 38", true));
    EXPECT_TRUE(Messages().empty());

    wxArrayString upper;
    upper.Add(folder / "a.SYX");
    EXPECT_FALSE(target->OnDropFiles(row38.x + 5, row38.y + 2, upper));
}

TEST_F(BulkDumpDialog, AReplacementThatIsNoTemplateIsReported)
{
    OpenDumpOfTheUnit();
    WriteBytes(folder / "bad.syx", {0xF0, 0x00, 0x20, 0x29, 0x01, 0x02, 0xF7});
    dialog->fileAnswers.push_back(wxString(folder / "bad.syx"));
    dialog->fileAnswers.push_back(wxString(folder / "gone.syx"));
    SelectRow(4);
    Menu(1);
    Menu(1);
    EXPECT_EQ(Messages(), (std::vector<wxString>{
                              "The file \"" + wxString(folder / "bad.syx") + "\" is not a valid template file.",
                              "Unable to load \"" + wxString(folder / "gone.syx") +
                                  "\" - The file may have been moved or deleted."}));
    EXPECT_EQ(EntryBytes(*dialog->GetEntries(), 4), NamedTemplate(4, "Slot 5", true));
}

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
    EXPECT_EQ(dialog->GetEntries()->GetEntry(2)->GetHeader().GetTemplateNumber(), 2);
    Click("Move_Item_Up");
    EXPECT_EQ(Cell(1, 1), title3) << "the selection moved with the entry";
}

TEST_F(BulkDumpDialog, SaveAllWritesEachEntryAsASingleTemplate)
{
    OpenDumpOfTheUnit();
    auto* first = dynamic_cast<CEditorTemplate*>(dialog->GetEntries()->GetEntry(0));
    ASSERT_NE(first, nullptr);
    first->SetNamed(true); // a name chosen in a file dialog, which may hold any character
    first->SetFileName("What?.syx");
    dialog->folderAnswer = folder.GetPath();
    Click("Save_All");
    const std::vector<std::string> names = folder.Names();
    ASSERT_EQ(names.size(), 41u); // and the opened dump
    EXPECT_EQ(names[0], "01 - What .syx");
    const Bytes written = ReadBytes(folder / "01 - What .syx");
    ASSERT_EQ(written.size(), kMessageSize);
    EXPECT_EQ(written[7], 0) << "a single template, not a dump entry";
    EXPECT_EQ(names[39], "40 - Unknown - Slot 40.syx");
    EXPECT_EQ(dialog->GetEntries()->GetEntry(0)->ToSysEx()[7], 1) << "the entry keeps its bulk flag";
}

TEST_F(BulkDumpDialog, UploadsTheFactorySettingsWithoutTouchingTheDump)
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
    for (std::size_t slot = 0; slot < sent.size(); ++slot)
        EXPECT_TRUE(std::equal(sent[slot].begin(), sent[slot].end(), factory.begin() + slot * kMessageSize)) << slot;
    EXPECT_EQ(dialog->pauses.size(), 40u);
    EXPECT_FALSE(dialog->GetEntries()->IsValid()) << "the dialog's own dump is still the empty one";
    EXPECT_EQ(dialog->GetList()->GetItemCount(), 0);
    EXPECT_TRUE(IsEnabled("Upload_Factory_Settings"));
}

TEST_F(BulkDumpDialog, ClosingWithUnsavedChangesAsksFirst)
{
    OpenDumpOfTheUnit();
    SelectRow(1);
    Menu(2);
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
    EXPECT_EQ(Messages(), std::vector<wxString>(2, "Do you want to save your changes to the dump?"));
    EXPECT_TRUE(dialog->wildcards.size() == 1u) << "only the open asked for a file: No saves nothing";
}

TEST_F(BulkDumpDialog, CannotBeClosedWhileATransferRuns)
{
    Click("Listen_For_Dump");
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, dialog->GetId());
    close.SetEventObject(dialog.get());
    close.SetCanVeto(true);
    dialog->GetEventHandler()->ProcessEvent(close);
    EXPECT_TRUE(close.GetVeto());
    dialog.reset(); // a dialog that goes anyway stops its listen
    EXPECT_FALSE(IsListeningForSysEx());
    PollMIDI();
}

} // namespace

// The main frame's file commands on real template files: opening with the conversion and
// rejection notices, importing controls, Save As, and reverting to the file on disk.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/menu.h>

#include "support/AppSession.h"
#include "FrameCommands.h"
#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "app/RecentFiles.h"
#include "app/SyxFileDropTarget.h"
#include "model/BaseControlState.h"
#include "model/Selection.h"
#include "model/TrivexQXTemplate.h"
#include "support/ScratchFolder.h"
#include "support/SysExBytes.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{
// Compared with the shown message character by character, including the double spaces and blank
// lines, so a change to the notice has to be made here too.
const char* const kConvertedNotice =
    "This template has been imported from a template originally for the Trivex.\n\nIf you save this template, it "
    "will be saved as a Trivex Vento QX template, which may result in loss of data.  To avoid this, choose \"Save "
    "As...\" from the File menu.\n\nYou can find all of the controls from the original template by right-clicking "
    "on a control and choosing \"Imported Controls\".";

// No template is open at the start. Each test writes the files it needs to its own scratch folder,
// then opens them directly or through a menu command.
class MainFrameFileCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_session.Started());
        m_frame = m_session.Frame();
        // Tests count the messages, so any shown while the session started must not be among them.
        GetTestApp().ClearMessages();
    }

    // A template of this edition whose control 0 is the CC "Cutoff".
    wxString WriteQXFile(const std::string& name)
    {
        CTrivexQXTemplate qx;
        qx.SetName(wxString::FromUTF8(name.c_str()));
        qx.GetControlState(0)->SetName("Cutoff");
        qx.GetControlState(0)->SetControlType(eMIDICC, false);
        return WriteMessage(m_folder / name, qx.ToSysEx());
    }

    // Writes a template of the other unit, which has to be converted when it is opened or
    // imported.
    wxString WriteTrivexFile(const std::string& name)
    {
        return WriteMessage(m_folder / name, TrivexTemplateMessage());
    }

    // Field 0 is the one that holds the texts about opening and saving.
    wxString Status() const { return m_frame->GetStatusBar()->GetStatusText(0); }
    // Returns a copy of the messages shown since the last ClearMessages(), questions included, in
    // the order they came.
    std::vector<CTestApp::Message> Messages() const { return GetTestApp().GetMessages(); }

    ScratchFolder m_folder;
    CAppSession m_session;
    CMainFrame* m_frame = nullptr;
};
} // namespace

TEST_F(MainFrameFileCommands, OpeningATemplateOfThisEditionShowsItSaved)
{
    const wxString path = WriteQXFile("Lead.syx");
    m_frame->OpenTemplateFile(path, true);
    // A file of this edition needs no conversion, so it opens without any message.
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(m_frame->GetTemplateCount(), 1);
    CEditorTemplate* opened = m_frame->GetCurrentTemplate();
    EXPECT_TRUE(opened->IsSaved());
    EXPECT_TRUE(opened->IsNamed());
    EXPECT_EQ(opened->GetControlState(0)->GetName(), "Cutoff");
    EXPECT_EQ(m_frame->GetTitle(), "Trivex Vento QX Editor - " + path);
    EXPECT_EQ(Status(), "Opened template: " + path);
    EXPECT_EQ(GetRecentFile(0), path);
}

TEST_F(MainFrameFileCommands, AnotherUnitsTemplateIsConvertedWithANoticeAndCountsAsModified)
{
    const wxString path = WriteTrivexFile("Trivex.syx");
    m_frame->OpenTemplateFile(path, true);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, kConvertedNotice);
    EXPECT_EQ(Messages()[0].style, wxOK);
    ASSERT_EQ(m_frame->GetTemplateCount(), 1);
    CEditorTemplate* converted = m_frame->GetCurrentTemplate();
    // The converted template differs from the file it came from, so it counts as modified and the
    // title gets an asterisk. The conversion is not an edit, though: there is nothing to undo.
    EXPECT_FALSE(converted->IsSaved());
    EXPECT_GT(converted->GetImportedControlCount(), 0u);
    EXPECT_FALSE(converted->CanUndo());
    EXPECT_EQ(m_frame->GetTitle(), "Trivex Vento QX Editor - " + path + "*");
}

TEST_F(MainFrameFileCommands, FilesThatHoldNoTemplateAreRefusedWithANotice)
{
    const std::vector<unsigned char> whole = QXTemplateMessage("Whole").GetBytes();
    // The first 200 bytes of a real template, closed with the SysEx end byte 0xF7. The message is
    // framed correctly and starts like a template, so it can be refused only for what is missing
    // inside. The whole message must be at least 200 bytes long for this copy to be valid.
    std::vector<unsigned char> truncated(whole.begin(), whole.begin() + 200);
    truncated.push_back(0xF7);
    const struct
    {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"text.syx", {'n', 'o', 't', ' ', 's', 'y', 's', 'e', 'x'}},
        {"foreign.syx", {0xF0, 0x7E, 0x01, 0x02, 0x03, 0x04, 0xF7}},
        {"truncated.syx", truncated},
        {"empty.syx", {}},
    };
    for (const auto& file : cases)
    {
        // Cleared for each file, so that exactly one message can be expected every time.
        GetTestApp().ClearMessages();
        WriteBytes(m_folder / file.name, file.bytes);
        const wxString path = wxString::FromUTF8((m_folder / file.name).c_str());
        m_frame->OpenTemplateFile(path, true);
        const wxString refusal = "Unable to open template: " + path + " - the file is not a valid template file";
        ASSERT_EQ(Messages().size(), 1u) << file.name;
        EXPECT_EQ(Messages()[0].text, refusal) << file.name;
        EXPECT_EQ(Status(), refusal) << file.name;
        // No template was open before, so a count of 0 shows that a refused file leaves no
        // half-filled template behind. It must not enter the recent files either.
        EXPECT_EQ(m_frame->GetTemplateCount(), 0) << file.name;
        EXPECT_EQ(GetRecentFileCount(), 0) << file.name;
    }
}

// What cannot be a template file is not read at all, whichever way it is opened: the Open and
// Import commands, a revert, a drop, the command line. The notice names the file and says why.
TEST_F(MainFrameFileCommands, NamesThatCannotBeTemplateFilesAreRefusedNamingThem)
{
    ASSERT_EQ(mkdir((m_folder / "folder.syx").c_str(), 0755), 0);
    // Opening a pipe for reading normally blocks until something writes to it, and /dev/zero never
    // ends. Code that read these before checking them would hang this test instead of failing it.
    ASSERT_EQ(mkfifo((m_folder / "pipe.syx").c_str(), 0644), 0);
    std::vector<unsigned char> large = QXTemplateMessage("Large").GetBytes();
    // If the template takes n bytes, the file has 4n, and the first n would decode. For the size
    // check to refuse it, 4n must be above the limit named in the notice, so n must be more than a
    // quarter of it.
    large.resize(4 * large.size(), 0x00); // a template, and after it more than a template file holds
    WriteBytes(m_folder / "large.syx", large);
    const auto path = [this](const char* name) { return wxString::FromUTF8((m_folder / name).c_str()); };
    const struct
    {
        wxString path;
        wxString why;
    } cases[] = {
        {path("folder.syx"), "it is a folder, not a file."},
        {path("pipe.syx"), "it is a pipe, not a file."},
        {"/dev/zero", "it is a device, not a file."},
        {path("large.syx"), "it is too large to be a template file, which holds at most 16.0 KB."},
    };
    for (const auto& c : cases)
    {
        const wxString refusal = "Unable to open \"" + c.path + "\": " + c.why;
        for (int command : {kIdOpen, kIdImportControls})
        {
            // Importing needs an open template to receive the controls, as the command is disabled
            // without one.
            if (command == kIdImportControls)
                m_frame->OpenTemplateFile(WriteQXFile("Lead.syx"), true);
            // Counted, and the messages cleared, only after Lead.syx has been opened, so that
            // neither its template nor any message about it is taken for a result of the command
            // under test.
            const int templates = m_frame->GetTemplateCount();
            GetTestApp().ClearMessages();
            {
                // Answers the file dialog with this path, so the command runs through without a
                // user.
                ScopedFileChoice choice(c.path);
                RunMenuCommand(m_frame, command);
            }
            ASSERT_EQ(Messages().size(), 1u) << c.path;
            EXPECT_EQ(Messages()[0].text, refusal);
            EXPECT_EQ(Status(), refusal);
            EXPECT_EQ(m_frame->GetTemplateCount(), templates);
        }
        // Lead.syx is opened again for each case and still takes a single entry, so opening the
        // same path twice does not list it twice.
        EXPECT_EQ(GetRecentFileCount(), 1) << "only Lead.syx";
    }

    // A drop opens the files it can, and names the others.
    GetTestApp().ClearMessages();
    const int before = m_frame->GetTemplateCount();
    const wxString good = WriteQXFile("Good.syx");
    CSyxFileDropTarget target(m_frame);
    wxArrayString dropped;
    // The pipe goes first to show that a refused file does not keep the ones after it from
    // opening.
    dropped.Add(path("pipe.syx"));
    dropped.Add(good);
    // The drop is accepted as a whole even though one of its files was refused.
    EXPECT_TRUE(target.OnDropFiles(0, 0, dropped));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "Unable to open \"" + path("pipe.syx") + "\": it is a pipe, not a file.");
    ASSERT_EQ(m_frame->GetTemplateCount(), before + 1);
    EXPECT_EQ(m_frame->GetCurrentTemplate()->GetFileName(), good);
}

// A revert reads the file again through the same check: a file replaced by one that cannot be a
// template is refused and the open template stays.
TEST_F(MainFrameFileCommands, ARevertToAFileThatCannotBeATemplateIsRefused)
{
    const wxString path = WriteQXFile("Lead.syx");
    m_frame->OpenTemplateFile(path, true);
    CEditorTemplate* current = m_frame->GetCurrentTemplate();
    current->GetControlState(0)->SetName("Edited");
    // The name was changed directly on the state and not by a command, so the template is marked
    // as modified by hand. This makes the reopening below ask whether to revert.
    current->MarkSaved(false);
    // The same path now names a pipe, so the template's file name is unchanged but what it leads
    // to can no longer be read as a file.
    ASSERT_EQ(unlink((m_folder / "Lead.syx").c_str()), 0);
    ASSERT_EQ(mkfifo((m_folder / "Lead.syx").c_str(), 0644), 0);

    GetTestApp().ClearMessages();
    // Queued before the call, because the question is asked and answered inside OpenTemplateFile.
    GetTestApp().QueueAnswer(wxYES);
    m_frame->OpenTemplateFile(path, true);
    // The first message is the question whether to revert, the second the refusal that follows the
    // yes.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].text, "Unable to open \"" + path + "\": it is a pipe, not a file.");
    ASSERT_EQ(m_frame->GetTemplateCount(), 1);
    EXPECT_EQ(m_frame->GetCurrentTemplate()->GetControlState(0)->GetName(), "Edited");
}

TEST_F(MainFrameFileCommands, ImportingAddsTheConvertedControlsWithoutANotice)
{
    m_frame->OpenTemplateFile(WriteQXFile("Lead.syx"), true);
    CEditorTemplate* current = m_frame->GetCurrentTemplate();
    ASSERT_EQ(current->GetImportedControlCount(), 0u);

    ScopedFileChoice choice(WriteTrivexFile("Trivex.syx"));
    RunMenuCommand(m_frame, kIdImportControls);
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(m_frame->GetTemplateCount(), 1);
    // The controls go into the template that was open: it is still the same object, and no second
    // one appears.
    EXPECT_EQ(m_frame->GetCurrentTemplate(), current);
    EXPECT_GT(current->GetImportedControlCount(), 0u);
    // The imported states are offered, not placed: the template's own controls are unchanged.
    EXPECT_EQ(current->GetControlState(0)->GetName(), "Cutoff");
}

TEST_F(MainFrameFileCommands, CancellingTheOpenOrImportDialogSaysSo)
{
    // An empty choice stands for a cancelled dialog. It stays in force for both commands; the
    // direct OpenTemplateFile call in between gets its path as an argument and asks nothing.
    ScopedFileChoice cancel("");
    RunMenuCommand(m_frame, kIdOpen);
    EXPECT_EQ(Status(), "Open cancelled");
    m_frame->OpenTemplateFile(WriteQXFile("Lead.syx"), true);
    RunMenuCommand(m_frame, kIdImportControls);
    EXPECT_EQ(Status(), "Import cancelled");
    EXPECT_EQ(m_frame->GetTemplateCount(), 1);
}

TEST_F(MainFrameFileCommands, SaveAsWritesTheTemplateUnderTheChosenName)
{
    const wxString original = WriteQXFile("Lead.syx");
    m_frame->OpenTemplateFile(original, true);
    CEditorTemplate* current = m_frame->GetCurrentTemplate();
    const wxString copy = wxString::FromUTF8((m_folder / "Copy.syx").c_str());

    ScopedFileChoice choice(copy);
    RunMenuCommand(m_frame, kIdSaveAs);
    EXPECT_EQ(choice.Proposed(), original); // the dialog starts from the current name
    EXPECT_TRUE(Messages().empty());
    // The file must hold just what the template encodes to, byte for byte.
    EXPECT_EQ(ReadBytes(m_folder / "Copy.syx"), current->ToSysEx().GetBytes());
    // Save As moves the template to the new file: name, title and recent files follow the copy,
    // not the original.
    EXPECT_EQ(current->GetFileName(), copy);
    EXPECT_TRUE(current->IsSaved());
    EXPECT_EQ(Status(), "Saved template to: " + copy);
    EXPECT_EQ(m_frame->GetTitle(), "Trivex Vento QX Editor - " + copy);
    EXPECT_EQ(GetRecentFile(0), copy);
}

TEST_F(MainFrameFileCommands, SaveAsOntoAnotherOpenTemplatesFileIsRefused)
{
    const wxString first = WriteQXFile("First.syx");
    const wxString second = WriteQXFile("Second.syx");
    m_frame->OpenTemplateFile(first, true);
    // Opened last and so the current template, the one that Save As acts on.
    m_frame->OpenTemplateFile(second, true);
    const std::vector<unsigned char> before = ReadBytes(m_folder / "First.syx");

    ScopedFileChoice choice(first);
    RunMenuCommand(m_frame, kIdSaveAs);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text,
              "A template with the same filename is already loaded.\nPlease choose a different filename.");
    EXPECT_EQ(m_frame->GetCurrentTemplate()->GetFileName(), second);
    // The name is checked before anything is written, so the first template's file keeps its bytes
    // and the second keeps its name.
    EXPECT_EQ(ReadBytes(m_folder / "First.syx"), before);
}

TEST_F(MainFrameFileCommands, SavingANewTemplateAsksForAFileAndCancelLeavesItUnsaved)
{
    ASSERT_TRUE(RunNewCommand(m_frame));
    CEditorTemplate* fresh = m_frame->GetCurrentTemplate();
    ASSERT_NE(fresh, nullptr);
    // A new template has a file name to propose although it does not count as named. That is why
    // Save asks for a file here, as Save As would.
    const wxString proposal = fresh->GetFileName();
    // Starts from an unsaved state, so the check after the cancel would notice a save that marked
    // the template as saved without writing it.
    fresh->MarkSaved(false);
    {
        ScopedFileChoice cancel("");
        RunMenuCommand(m_frame, kIdSave);
        EXPECT_EQ(cancel.Proposed(), proposal);
        EXPECT_EQ(Status(), "Save canceled");
        EXPECT_FALSE(fresh->IsSaved());
        EXPECT_FALSE(fresh->IsNamed());
    }
    const wxString path = wxString::FromUTF8((m_folder / "New.syx").c_str());
    // Created after the block above has ended the cancelling choice, so the second Save gets this
    // path.
    ScopedFileChoice choice(path);
    RunMenuCommand(m_frame, kIdSave);
    EXPECT_TRUE(fresh->IsSaved());
    EXPECT_TRUE(fresh->IsNamed());
    EXPECT_EQ(ReadBytes(m_folder / "New.syx"), fresh->ToSysEx().GetBytes());
}

TEST_F(MainFrameFileCommands, ReopeningAModifiedTemplateRevertsItOnYes)
{
    const wxString path = WriteQXFile("Lead.syx");
    m_frame->OpenTemplateFile(path, true);
    CEditorTemplate* current = m_frame->GetCurrentTemplate();
    CPlacedControl control(0, current->GetControlState(0));
    m_frame->GetPanelSelection().Add(&control);
    // The delete runs as a menu command, so it enters the history and marks the template as
    // modified. No MarkSaved(false) is needed here.
    RunMenuCommand(m_frame, kIdDelete);
    ASSERT_EQ(current->GetControlState(0)->GetType(), eMIDIDisabled);
    ASSERT_FALSE(current->IsSaved());

    GetTestApp().QueueAnswer(wxNO);
    m_frame->OpenTemplateFile(path, true);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text,
              "This template is already loaded.  Do you want to revert to the version on disk?");
    EXPECT_EQ(Messages()[0].style, wxYES_NO);
    // After a no, the edit and its undo history are both still there.
    EXPECT_FALSE(current->IsSaved());
    EXPECT_TRUE(current->CanUndo());

    GetTestApp().QueueAnswer(wxYES);
    m_frame->OpenTemplateFile(path, true);
    // The file is read into a fresh template that takes the open one's place.
    ASSERT_EQ(m_frame->GetTemplateCount(), 1);
    // Asked for again, as the pointer taken before the revert no longer stands for the open
    // template.
    CEditorTemplate* reverted = m_frame->GetCurrentTemplate();
    EXPECT_TRUE(reverted->IsSaved());
    EXPECT_TRUE(reverted->IsNamed());
    EXPECT_FALSE(reverted->CanUndo());
    EXPECT_EQ(reverted->GetControlState(0)->GetName(), "Cutoff");
    EXPECT_EQ(reverted->GetControlState(0)->GetType(), eMIDICC);
    EXPECT_EQ(m_frame->GetTitle(), "Trivex Vento QX Editor - " + path);
    EXPECT_FALSE(m_frame->GetMenuBar()->IsEnabled(kIdUndo));
}

// What the file does not hold (a long name, a plug-in link, imported controls) does not survive a
// revert either: the reverted template is what opening the file afresh gives.
TEST_F(MainFrameFileCommands, ARevertGivesWhatOpeningTheFileAfreshGives)
{
    const wxString path = WriteQXFile("Lead.syx");
    m_frame->OpenTemplateFile(path, true);
    CEditorTemplate* edited = m_frame->GetCurrentTemplate();
    CBaseControlState& state = *edited->GetControlState(0);
    // These changes set the template apart from its file in ways the file cannot hold. Reading the
    // file into the same template would leave them in place.
    state.SetLongName("Disk (Filter Cutoff)");
    CPluginData::Param param;
    param.name = "Filter Cutoff";
    param.index = 7;
    state.SetPluginParam(param);
    // Passing false adds the other unit's controls to the open template, so there is something
    // imported for the revert to drop.
    m_frame->OpenTemplateFile(WriteTrivexFile("Trivex.syx"), false); // imported controls
    ASSERT_GT(edited->GetImportedControlCount(), 0u);
    edited->MarkSaved(false);

    GetTestApp().ClearMessages();
    GetTestApp().QueueAnswer(wxYES);
    m_frame->OpenTemplateFile(path, true);
    ASSERT_EQ(m_frame->GetTemplateCount(), 1);
    CEditorTemplate* reverted = m_frame->GetCurrentTemplate();
    // The file holds only the short name, and after reading it the long name is the same as that:
    // "Cutoff" instead of "Disk (Filter Cutoff)".
    EXPECT_EQ(reverted->GetControlState(0)->GetLongName(), "Cutoff");
    EXPECT_FALSE(reverted->GetControlState(0)->GetPluginParam().IsLinked());
    EXPECT_EQ(reverted->GetImportedControlCount(), 0u);
    EXPECT_TRUE(reverted->IsSaved());

    CTrivexQXTemplate fresh;
    std::size_t position = 0;
    // Decodes the file without the frame, starting at position 0. Encoding both templates again
    // then compares the settings as a whole and not just the ones checked above.
    ASSERT_TRUE(fresh.FromSysEx(RawStream(ReadBytes(m_folder / "Lead.syx")), position));
    EXPECT_EQ(reverted->ToSysEx().GetBytes(), fresh.ToSysEx().GetBytes());
}

// A file that no longer reads, or one of this edition's kind that fails inside its decoding (a
// device id its header may not hold, read after the rest of the header), leaves the open template
// exactly as it was: its settings, its bytes and its unsaved mark.
TEST_F(MainFrameFileCommands, ARevertThatFailsKeepsTheTemplateAsItWas)
{
    const wxString path = WriteQXFile("Lead.syx");
    std::vector<unsigned char> ownKindBadHeader = ReadBytes(m_folder / "Lead.syx");
    ownKindBadHeader[6] = 0x10; // not the device id 0x7F
    const std::vector<std::vector<unsigned char>> files = {{0xF0, 0x7E, 0xF7}, ownKindBadHeader};
    // Opened while the file is still intact. The broken contents are written over it in the loop.
    m_frame->OpenTemplateFile(path, true);
    CEditorTemplate* current = m_frame->GetCurrentTemplate();
    current->GetControlState(0)->SetName("Edited");
    current->MarkSaved(false);
    const std::vector<unsigned char> before = current->ToSysEx().GetBytes();
    for (const std::vector<unsigned char>& file : files)
    {
        // Names the failing contents by their first three bytes. The shortest entry has exactly
        // three, so a shorter one must not be added without changing this range.
        SCOPED_TRACE(HexDump(std::vector<unsigned char>(file.begin(), file.begin() + 3)));
        WriteBytes(m_folder / "Lead.syx", file);
        GetTestApp().ClearMessages();
        GetTestApp().QueueAnswer(wxYES);
        m_frame->OpenTemplateFile(path, true);
        // Two messages need the question to be asked, so the second round also relies on the first
        // having left the template unsaved.
        ASSERT_EQ(Messages().size(), 2u);
        EXPECT_EQ(Messages()[1].text, "Unable to open template: " + path + " - the file is not a valid template file");
        ASSERT_EQ(m_frame->GetTemplateCount(), 1);
        // The same object must still be open: the fresh template takes its place only after the
        // file has been read successfully.
        EXPECT_EQ(m_frame->GetCurrentTemplate(), current);
        EXPECT_EQ(current->GetControlState(0)->GetName(), "Edited");
        EXPECT_EQ(current->ToSysEx().GetBytes(), before);
        EXPECT_FALSE(current->IsSaved()) << "closing must still ask to save the edits";
        EXPECT_EQ(m_frame->GetTitle(), "Trivex Vento QX Editor - " + path + "*");
    }
}

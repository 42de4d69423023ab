// Bulk-dump files, the names of extracted entries, the upload pause and the drop rule.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include <wx/arrstr.h>

#include "midi/BulkDumpFile.h"
#include "model/TemplateBank.h"
#include "transfers/EntryFileDropTarget.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"
#include "support/WxStringPrinter.h"

namespace
{

using Bytes = std::vector<unsigned char>;
// Size of one encoded template; in a dump without stray bytes, slot n starts at n * 4112.
constexpr std::size_t kMessageSize = 4112;

// A bank whose entries differ by name, so that a misplaced entry shows.
void NameEntries(ITemplateBank& bank, const wxString& prefix)
{
    for (int i = 0; i < bank.GetCount(); ++i)
        bank.GetEntry(i)->SetName(wxString::Format("%s %d", prefix, i));
}

// Encodes the entries directly, without SaveBulkDump, and so gives the expected content of a dump
// file.
Bytes DumpBytes(ITemplateBank& bank)
{
    Bytes bytes;
    for (int i = 0; i < bank.GetCount(); ++i)
    {
        const CSysExStream message = bank.GetEntry(i)->ToSysEx();
        bytes.insert(bytes.end(), message.GetBytes().begin(), message.GetBytes().end());
    }
    return bytes;
}

} // namespace

TEST(BulkDumpFile, SavesEveryEntryBackToBackAndLoadsThemAgain)
{
    ScratchFolder folder;
    CTemplateBank saved;
    NameEntries(saved, "Entry");
    // The swap does two jobs: it marks the bank as modified, so that the check after the save
    // shows the flag being cleared, and it puts "Entry 1" in slot 0, so that a dump in the old
    // order would be noticed.
    saved.SwapEntries(0, 1); // modified
    const std::string path = folder / "dump.blk";
    ASSERT_TRUE(SaveBulkDump(saved, path));
    EXPECT_FALSE(saved.IsModified());

    const Bytes bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 40 * kMessageSize);
    EXPECT_EQ(bytes, DumpBytes(saved));
    for (std::size_t slot = 0; slot < 40; ++slot)
    {
        // Slot 39, for example, starts at 39 * 4112 = 160368, so its flag is byte 160375 and its
        // number byte 160380. The swapped entries must carry the number of the slot they are in
        // now.
        EXPECT_EQ(bytes[slot * kMessageSize + 7], 1) << "bulk flag of slot " << slot;
        EXPECT_EQ(bytes[slot * kMessageSize + 12], slot) << "number of slot " << slot;
    }

    CTemplateBank loaded;
    ASSERT_TRUE(LoadBulkDump(loaded, path));
    EXPECT_TRUE(loaded.IsValid());
    EXPECT_EQ(loaded.GetEntry(0)->GetTitle(), saved.GetEntry(0)->GetTitle());
    EXPECT_TRUE(loaded.GetEntry(0)->GetTitle().EndsWith("Entry 1")) << "the swapped entry";
    EXPECT_TRUE(loaded.GetEntry(39)->GetTitle().EndsWith("Entry 39"));
    EXPECT_EQ(DumpBytes(loaded), bytes);
}

TEST(BulkDumpFile, AFailedSaveLeavesTheOldDumpAsItWas)
{
    ScratchFolder folder;
    const std::string path = folder / "dump.blk";
    CTemplateBank old;
    NameEntries(old, "Old");
    ASSERT_TRUE(SaveBulkDump(old, path));
    const Bytes oldBytes = ReadBytes(path);

    CTemplateBank changed;
    NameEntries(changed, "New");
    // Set by hand so that the last checks can tell that a failed save leaves the bank marked as
    // modified.
    changed.SetModified(true);
    {
        // Room for half the entries: a writer that went entry by entry would stop half-way.
        FileSizeLimit limit(20 * kMessageSize);
        // The limit is 82240 bytes and the dump needs 164480. The block ends the life of the limit
        // before the files are examined.
        EXPECT_FALSE(SaveBulkDump(changed, path));
    }
    EXPECT_EQ(ReadBytes(path), oldBytes);
    EXPECT_TRUE(changed.IsModified());
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"dump.blk"}) << "no temporary file left";
}

TEST(BulkDumpFile, AFileShortOfAWholeDumpDoesNotLoad)
{
    ScratchFolder folder;
    CTemplateBank saved;
    ASSERT_TRUE(SaveBulkDump(saved, folder / "dump.blk"));
    Bytes bytes = ReadBytes(folder / "dump.blk");
    // Keeps 39 whole messages and the first 100 bytes of the last one, so only the final entry
    // cannot load.
    bytes.resize(39 * kMessageSize + 100);
    WriteBytes(folder / "short.blk", bytes);

    CTemplateBank loaded;
    // Marked valid beforehand, so that the false found afterwards must come from LoadBulkDump.
    loaded.SetValid(true);
    EXPECT_FALSE(LoadBulkDump(loaded, folder / "short.blk"));
    EXPECT_FALSE(loaded.IsValid());
    EXPECT_FALSE(LoadBulkDump(loaded, folder / "missing.blk"));
}

// A dump with stray bytes around its entries still loads; a file that cannot be a dump is not
// read at all, and the refusal names it.
TEST(BulkDumpFile, AFileThatCannotBeADumpIsNotReadAndTheRefusalSaysWhy)
{
    ScratchFolder folder;
    CTemplateBank saved;
    NameEntries(saved, "Saved ");
    ASSERT_TRUE(SaveBulkDump(saved, folder / "dump.blk"));
    Bytes bytes = ReadBytes(folder / "dump.blk");
    // Zeros contain no 0xF0, so the reader has to skip them to reach the first entry.
    bytes.insert(bytes.begin(), 100, 0x00);
    WriteBytes(folder / "padded.blk", bytes);
    // This gives 168593 bytes, one more than 41 messages. Those 41 make 168592 bytes, or 164.6 KB
    // when divided by 1024, the figure in the refusal expected below.
    bytes.resize(41 * kMessageSize + 1, 0x00);
    WriteBytes(folder / "large.blk", bytes);
    // Opening a pipe for reading normally blocks until a writer appears, so a loader that simply
    // opened this path would hang the test.
    ASSERT_EQ(mkfifo((folder / "pipe.blk").c_str(), 0644), 0);

    CTemplateBank loaded;
    // Starts with text in it, to show that a successful load empties the refusal.
    wxString refusal = "earlier";
    EXPECT_TRUE(LoadBulkDump(loaded, folder / "padded.blk", &refusal));
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(loaded.GetEntry(39)->GetTitle(), saved.GetEntry(39)->GetTitle());

    const struct
    {
        std::string path;
        const char* why;
    } cases[] = {
        {folder / "large.blk", "it is too large to be a bulk dump file, which holds at most 164.6 KB."},
        {folder / "pipe.blk", "it is a pipe, not a file."},
        {"/dev/zero", "it is a device, not a file."},
    };
    for (const auto& c : cases)
    {
        CTemplateBank bank;
        bank.SetValid(true);
        EXPECT_FALSE(LoadBulkDump(bank, c.path, &refusal)) << c.path;
        EXPECT_EQ(refusal, "Unable to open \"" + wxString(c.path) + "\": " + c.why);
        EXPECT_FALSE(bank.IsValid());
        EXPECT_FALSE(bank.IsModified());
        // An untouched new bank is the reference: a refused file must not have changed the first
        // entry.
        EXPECT_EQ(bank.GetEntry(0)->ToSysEx(), CTemplateBank().GetEntry(0)->ToSysEx()) << c.path;
    }
}

TEST(BulkDumpFile, TheUnitPausesHalfASecondAfterEachEntry)
{
    EXPECT_EQ(GetEntryPause(true), 500);
}

TEST(BulkDumpFile, ExtractedEntriesAreNamedBySlot)
{
    struct Case
    {
        int index;
        wxString fileName;
        wxString expected;
    };
    // The index counts from 0 and the number in the name from 1, with two digits: index 0 gives
    // "01" and index 11 gives "12".
    const Case cases[] = {
        {0, "Lead.syx", "01 - Lead.syx"},
        {11, "What?.syx", "12 - What .syx"},  // a character file names cannot hold
        {39, "Pads *", "40 - Pads.syx"},      // trimmed at the end, ".syx" added
        {4, "Bass.syx.old", "05 - Bass.syx.old"}, // already holds ".syx"
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetBulkEntryFileName(c.index, c.fileName), c.expected) << c.fileName;
}

TEST(EntryFileDrop, AcceptsOnlyLowerCaseSyxFiles)
{
    ScratchFolder folder;
    // A folder whose name ends in ".syx" shows that the extension alone is not enough. The "/x"
    // paths are not created here, so the accepted cases do not depend on the files being there.
    std::filesystem::create_directory(folder / "folder.syx");
    struct Case
    {
        std::vector<wxString> names;
        bool accepted;
    };
    const Case cases[] = {
        {{}, false},
        {{"/x/a.syx"}, true},
        {{"/x/a.syx", "/x/b.syx", "/x/c.syx"}, true},
        {{"/x/a.SYX"}, false},
        {{"/x/a.syx", "/x/b.blk"}, false},
        {{"/x/noextension"}, false},
        {{wxString(folder / "folder.syx")}, false},
    };
    for (const Case& c : cases)
    {
        wxArrayString names;
        for (const wxString& name : c.names)
            names.Add(name);
        // The empty list needs its own text, because back() must not be called on an empty vector.
        EXPECT_EQ(CEntryFileDropTarget::AcceptsFiles(names), c.accepted)
            << (c.names.empty() ? wxString("(none)") : c.names.back());
    }
}

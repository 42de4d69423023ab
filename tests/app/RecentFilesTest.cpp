/*
 * Checks the order, the limit and the storage of the recent files list. The list is reached
 * through free functions and is shared by the whole process, so it outlives each test. Tests that
 * add paths therefore start from FillEightPaths, which clears it first, and the storage test loads
 * its entries from a configuration held in memory.
 */
#include <gtest/gtest.h>

#include <vector>

#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "app/RecentFiles.h"
#include "support/WxStringPrinter.h"

namespace
{
// Reads every slot and not just the counted ones, so gaps and free entries show up as empty
// strings.
std::vector<wxString> Entries()
{
    std::vector<wxString> entries;
    for (int i = 0; i < kRecentFileSlots; ++i)
        entries.push_back(GetRecentFile(i));
    return entries;
}

wxString Path(int n)
{
    return wxString::Format("/music/t%d.syx", n);
}

// Entries 0 to 7 hold t7 ... t0 (t7 most recent).
void FillEightPaths()
{
    // Entries left by an earlier test would otherwise stay in the list.
    ClearRecentFiles();
    for (int n = 0; n < kRecentFileSlots; ++n)
        AddRecentFile(Path(n));
}
} // namespace

TEST(RecentFiles, AddMovesAKnownPathToTheFrontAndDropsTheOldestOtherwise)
{
    FillEightPaths();
    EXPECT_EQ(GetRecentFileCount(), 8);
    EXPECT_EQ(Entries(), (std::vector<wxString>{Path(7), Path(6), Path(5), Path(4), Path(3),
                                                 Path(2), Path(1), Path(0)}));

    // t2 sits at 7 - 2 = 5. Entries 0 to 4 each move down one place to fill its slot, while
    // entries 6 and 7 stay put.
    AddRecentFile(Path(2)); // entry 5
    EXPECT_EQ(Entries(), (std::vector<wxString>{Path(2), Path(7), Path(6), Path(5), Path(4),
                                                 Path(3), Path(1), Path(0)}));

    AddRecentFile("/music/new.syx"); // a ninth path drops entry 7
    EXPECT_EQ(Entries(), (std::vector<wxString>{"/music/new.syx", Path(2), Path(7), Path(6),
                                                 Path(5), Path(4), Path(3), Path(1)}));
    EXPECT_EQ(GetRecentFileCount(), 8);

    AddRecentFile("/music/NEW.syx"); // compared exactly: another file
    EXPECT_EQ(GetRecentFile(0), "/music/NEW.syx");
    EXPECT_EQ(GetRecentFile(1), "/music/new.syx");
}

TEST(RecentFiles, RemoveClosesTheGapAndLeavesTheLastEntryFree)
{
    FillEightPaths();
    const std::vector<wxString> before = Entries();
    EXPECT_FALSE(RemoveRecentFile("/music/absent.syx"));
    EXPECT_EQ(Entries(), before);

    EXPECT_TRUE(RemoveRecentFile(Path(7))); // entry 0
    EXPECT_EQ(Entries(), (std::vector<wxString>{Path(6), Path(5), Path(4), Path(3), Path(2),
                                                 Path(1), Path(0), ""}));
    EXPECT_EQ(GetRecentFileCount(), 7);

    ClearRecentFiles();
    EXPECT_EQ(GetRecentFileCount(), 0);
    EXPECT_EQ(Entries(), std::vector<wxString>(kRecentFileSlots));
}

TEST(RecentFiles, CountStopsAtTheFirstFreeEntryOfTheFile)
{
    // Slot 1 is missing, so the count stops at 1 although slot 2 is filled and can still be read
    // by its index.
    wxStringInputStream stored("RecentFile0=/music/a.syx\nRecentFile2=/music/b.syx\n");
    wxFileConfig config(stored);
    ReadRecentFiles(config);
    EXPECT_EQ(GetRecentFileCount(), 1);
    EXPECT_EQ(GetRecentFile(0), "/music/a.syx");
    EXPECT_EQ(GetRecentFile(1), "");
    EXPECT_EQ(GetRecentFile(2), "/music/b.syx");
    // Valid slots are 0 to 7; an index on either side gives an empty string.
    EXPECT_EQ(GetRecentFile(8), "");
    EXPECT_EQ(GetRecentFile(-1), "");

    // Written back slot by slot, the free entry included.
    WriteRecentFiles(config);
    wxString value;
    // Read returns true only if the key exists, which tells an empty entry that was written from
    // one that was left out.
    EXPECT_TRUE(config.Read("RecentFile1", &value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(config.Read("RecentFile2", &value));
    EXPECT_EQ(value, "/music/b.syx");
    EXPECT_TRUE(config.Read("RecentFile7", &value));
}

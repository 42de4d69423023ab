/*
 * Checks that saving a SysEx stream either leaves the complete new content or keeps the file as it
 * was. The cases cover new, replaced and appended files, links, permissions and writes that fail
 * halfway. Each works in its own scratch folder and compares bytes, mode or folder listing
 * afterwards, so a leftover temporary file counts as a failure. User and file size limits are
 * changed by guard objects, whose scope has to end before the results are read.
 */
#include <csignal>

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/SysExStream.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"
#include "support/SysExBytes.h"
#include "UnprivilegedUser.h"

using Bytes = std::vector<unsigned char>;

namespace
{
// Longer than kNew, 11 bytes against 6, so a file that is overwritten but not shortened would show
// a tail of old bytes.
const Bytes kOld = {0xF0, 0x00, 0x20, 0x29, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xF7};
const Bytes kNew = {0xF0, 0x00, 0x20, 0x29, 0x7F, 0xF7};

bool Save(const Bytes& bytes, const std::string& path, bool append)
{
    return RawStream(bytes).SaveToFile(wxFileName(path), append);
}

mode_t ModeOf(const std::string& path)
{
    struct stat info{};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    // Drops the file type bits and keeps the permissions with the set-id and sticky bits.
    return info.st_mode & 07777;
}

} // namespace

TEST(SysExStreamSave, WritesANewFile)
{
    ScratchFolder folder;
    // The mask belongs to the whole process and varies between users. It is fixed for the save,
    // where 0666 less 022 gives 0644, and then put back for later tests.
    const mode_t mask = umask(022);
    EXPECT_TRUE(Save(kNew, folder / "new.syx", false));
    umask(mask);
    EXPECT_EQ(ReadBytes(folder / "new.syx"), kNew);
    EXPECT_EQ(ModeOf(folder / "new.syx"), 0644u) << "0666 less the mask";
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"new.syx"}) << "no temporary file left";
}

TEST(SysExStreamSave, ReplacingALongerFileLeavesExactlyTheNewBytes)
{
    ScratchFolder folder;
    WriteBytes(folder / "t.syx", kOld);
    EXPECT_TRUE(Save(kNew, folder / "t.syx", false));
    EXPECT_EQ(ReadBytes(folder / "t.syx"), kNew);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"t.syx"});
}

TEST(SysExStreamSave, AppendAddsToTheFileAndCreatesAMissingOne)
{
    ScratchFolder folder;
    // The file does not exist yet, so the first append has to create it.
    EXPECT_TRUE(Save(kOld, folder / "bank.syx", true));
    EXPECT_TRUE(Save(kNew, folder / "bank.syx", true));
    Bytes both = kOld;
    both.insert(both.end(), kNew.begin(), kNew.end());
    EXPECT_EQ(ReadBytes(folder / "bank.syx"), both);
}

TEST(SysExStreamSave, KeepsThePermissionsOfTheFileItReplaces)
{
    ScratchFolder folder;
    WriteBytes(folder / "t.syx", kOld);
    // Set by chmod, which ignores the mask, and unlike the 0644 a new file gets under the usual
    // mask 022. A replacement that did not take over the old mode would be noticed.
    chmod((folder / "t.syx").c_str(), 0640);
    EXPECT_TRUE(Save(kNew, folder / "t.syx", false));
    EXPECT_EQ(ModeOf(folder / "t.syx"), 0640u);
}

TEST(SysExStreamSave, ThroughALinkReplacesTheTargetAndKeepsTheLink)
{
    ScratchFolder folder;
    mkdir((folder / "real").c_str(), 0755);
    WriteBytes(folder / "real/t.syx", kOld);
    // The target is relative to the folder of the link, not to the working directory, so a save
    // that resolves it has to start from there.
    ASSERT_EQ(symlink("real/t.syx", (folder / "link.syx").c_str()), 0);
    EXPECT_TRUE(Save(kNew, folder / "link.syx", false));

    struct stat info{};
    // lstat looks at the link itself; stat would follow it and could not tell whether the link is
    // still there.
    ASSERT_EQ(lstat((folder / "link.syx").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadBytes(folder / "real/t.syx"), kNew);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"link.syx", "real"}));
}

TEST(SysExStreamSave, AFileWithSeveralNamesIsChangedUnderEveryName)
{
    ScratchFolder folder;
    WriteBytes(folder / "t.syx", kOld);
    // Both names share one file. Renaming a new file over t.syx would leave other.syx with the old
    // bytes, so the content has to change in the file itself.
    ASSERT_EQ(link((folder / "t.syx").c_str(), (folder / "other.syx").c_str()), 0);
    EXPECT_TRUE(Save(kNew, folder / "t.syx", false));
    EXPECT_EQ(ReadBytes(folder / "other.syx"), kNew);
}

TEST(SysExStreamSave, AReadOnlyFileIsRefusedAndKept)
{
    ScratchFolder folder;
    chmod(folder.Path().c_str(), 0777); // the folder would allow a new file
    WriteBytes(folder / "t.syx", kOld);
    chmod((folder / "t.syx").c_str(), 0444);
    if (geteuid() == 0) // owned by the user who saves, so only its read-only mode stops the save
    {
        ASSERT_EQ(chown((folder / "t.syx").c_str(), UnprivilegedUser::kUser, getegid()), 0);
    }
    {
        // Root is not held back by mode bits, so the saves have to run as another user. Appending
        // is refused like replacing.
        UnprivilegedUser user;
        EXPECT_FALSE(Save(kNew, folder / "t.syx", false));
        EXPECT_FALSE(Save(kNew, folder / "t.syx", true));
    }
    EXPECT_EQ(ReadBytes(folder / "t.syx"), kOld);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"t.syx"});
}

TEST(SysExStreamSave, InAFolderThatAllowsNoNewFileAWritableFileIsWrittenInPlace)
{
    ScratchFolder folder;
    WriteBytes(folder / "t.syx", kOld);
    chmod((folder / "t.syx").c_str(), 0666);
    // No file can be added to the folder now, so a temporary one beside the target is out of the
    // question. The file's own mode 0666 still lets any user write to it.
    chmod(folder.Path().c_str(), 0555);
    {
        UnprivilegedUser user;
        EXPECT_TRUE(Save(kNew, folder / "t.syx", false));
        EXPECT_FALSE(Save(kNew, folder / "new.syx", false)) << "no new file can be made there";
    }
    EXPECT_EQ(ReadBytes(folder / "t.syx"), kNew);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"t.syx"});
}

TEST(SysExStreamSave, AFailedWriteKeepsTheOldFile)
{
    ScratchFolder folder;
    WriteBytes(folder / "t.syx", kOld);
    const Bytes large(4096, 0x10);
    {
        // 4096 bytes cannot fit under a limit of 1024, so replacing, appending and creating each
        // fail during the write. The last must also not leave a partial fresh.syx.
        FileSizeLimit limit(1024);
        EXPECT_FALSE(Save(large, folder / "t.syx", false));
        EXPECT_FALSE(Save(large, folder / "t.syx", true));
        EXPECT_FALSE(Save(large, folder / "fresh.syx", false));
    }
    EXPECT_EQ(ReadBytes(folder / "t.syx"), kOld);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"t.syx"}) << "no temporary or partial file left";
}

TEST(SysExStreamSave, AFailedWriteInPlacePutsTheOldContentsBack)
{
    ScratchFolder folder;
    // The 600 old bytes fit under the limit of 1024, so they can be written back while it still
    // applies. The folder allows no temporary file, so the failed write goes to the file itself.
    const Bytes old(600, 0x22);
    WriteBytes(folder / "t.syx", old);
    chmod((folder / "t.syx").c_str(), 0666);
    chmod(folder.Path().c_str(), 0555);
    {
        UnprivilegedUser user;
        FileSizeLimit limit(1024);
        EXPECT_FALSE(Save(Bytes(4096, 0x10), folder / "t.syx", false));
    }
    EXPECT_EQ(ReadBytes(folder / "t.syx"), old);
}

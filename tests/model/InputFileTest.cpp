// Files handed to the editor from outside: only regular files are read, none larger than a file of
// its kind can be, and a refusal names the file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <wx/filename.h>

#include "model/InputFile.h"
#include "model/QRackTemplate.h"
#include "model/SysExFile.h"
#include "model/SysExStream.h"
#include "support/ScratchFolder.h"
#include "support/SysExBytes.h"
#include "support/WxStringPrinter.h"

namespace
{
wxString Wx(const std::string& path)
{
    return wxString::FromUTF8(path.c_str());
}

// A file of the given size whose bytes cost nothing to write (a sparse file): an open message
// that never ends, as in a file of zeros after a 0xF0.
void WriteOpenMessage(const std::string& path, std::size_t size)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const unsigned char start = 0xF0;
    ASSERT_EQ(write(fd, &start, 1), 1);
    ASSERT_EQ(ftruncate(fd, static_cast<off_t>(size)), 0);
    close(fd);
}

// A stream that shows whether a read touched it.
CSysExStream Untouched()
{
    return PushedStream({0xF0, 0x11, 0x22, 0x33, 0xF7});
}
} // namespace

TEST(InputFile, OnlyRegularFilesAreReadAndARefusalSaysWhatTheNameIs)
{
    ScratchFolder folder;
    WriteBytes(folder / "real.syx", PushedStream({0xF0, 0x00, 0x20, 0x29, 0x01, 0xF7}).GetBytes());
    ASSERT_EQ(mkdir((folder / "folder.syx").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo((folder / "pipe.syx").c_str(), 0644), 0);
    ASSERT_EQ(symlink((folder / "real.syx").c_str(), (folder / "link.syx").c_str()), 0);
    ASSERT_EQ(symlink((folder / "folder.syx").c_str(), (folder / "folderlink.syx").c_str()), 0);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = folder / "socket.syx";
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const struct
    {
        std::string path;
        const char* refusal; // null: read
    } cases[] = {
        {folder / "real.syx", nullptr},
        {folder / "link.syx", nullptr},
        {folder / "folder.syx", "it is a folder, not a file."},
        {folder / "folderlink.syx", "it is a folder, not a file."},
        // A pipe without a writer would keep a blocking open waiting for ever.
        {folder / "pipe.syx", "it is a pipe, not a file."},
        // A device that never ends would be read for ever.
        {"/dev/zero", "it is a device, not a file."},
        {socketPath, "it is a socket, not a file."},
    };
    for (const auto& c : cases)
    {
        for (eInputFileKind kind : {eTemplateFile, eBulkDumpFile, eOSUpdateFile})
        {
            const wxString expected = c.refusal ? "Unable to open \"" + Wx(c.path) + "\": " + c.refusal : wxString();
            EXPECT_EQ(CheckInputFile(Wx(c.path), kind), expected) << c.path;
            CSysExStream stream = Untouched();
            EXPECT_EQ(stream.LoadFromFile(wxFileName(Wx(c.path)), 0, kind), c.refusal == nullptr) << c.path;
            if (c.refusal)
            {
                EXPECT_EQ(stream, Untouched()) << c.path;
            }
        }
        CSysExFile file(eOSUpdateFile);
        EXPECT_EQ(file.Load(wxFileName(Wx(c.path))), c.refusal == nullptr) << c.path;
        EXPECT_EQ(file.GetRefusal(), c.refusal ? "Unable to open \"" + Wx(c.path) + "\": " + c.refusal : wxString());
    }
    close(listener);
}

TEST(InputFile, AFileTooLargeForItsKindIsRefusedBeforeItIsRead)
{
    ScratchFolder folder;
    const struct
    {
        eInputFileKind kind;
        std::size_t largestOfItsKind; // the largest file of the kind the unit or the editor makes
        const char* refusal;
    } cases[] = {
        {eTemplateFile, CQRackTemplate::kSysExSize, "it is too large to be a template file, which holds at most 16.0 KB."},
        {eBulkDumpFile, 40 * 4112, "it is too large to be a bulk dump file, which holds at most 164.6 KB."},
        {eOSUpdateFile, 1000 * kLargestOSUpdateMessage, "it is too large to be an operating system file, which holds at most 4.2 MB."},
    };
    for (const auto& c : cases)
    {
        const std::size_t largest = GetLargestFileSize(c.kind);
        ASSERT_GE(largest, c.largestOfItsKind) << c.refusal;
        const std::string path = folder / "file";

        // The largest file allowed is read to its end: it holds no message end, so no message.
        WriteOpenMessage(path, largest);
        EXPECT_EQ(CheckInputFile(Wx(path), c.kind), wxString()) << c.refusal;
        CSysExStream stream;
        std::size_t next = 0;
        EXPECT_FALSE(stream.LoadFromFile(wxFileName(Wx(path)), 0, next, c.kind));
        EXPECT_EQ(stream.size(), largest) << c.refusal;
        EXPECT_EQ(next, largest) << c.refusal;

        // One byte more is not read at all.
        WriteOpenMessage(path, largest + 1);
        EXPECT_EQ(CheckInputFile(Wx(path), c.kind), "Unable to open \"" + Wx(path) + "\": " + c.refusal);
        stream = Untouched();
        EXPECT_FALSE(stream.LoadFromFile(wxFileName(Wx(path)), 0, next, c.kind));
        EXPECT_EQ(stream, Untouched()) << c.refusal;
        std::vector<unsigned char> bytes{1, 2, 3};
        wxString refusal;
        EXPECT_FALSE(ReadInputFile(Wx(path), c.kind, bytes, refusal));
        EXPECT_EQ(refusal, "Unable to open \"" + Wx(path) + "\": " + c.refusal);
        EXPECT_TRUE(bytes.empty());
    }
    // A file of many gigabytes costs no more than that.
    WriteOpenMessage(folder / "huge.syx", std::size_t(8) << 30);
    EXPECT_FALSE(CheckInputFile(Wx(folder / "huge.syx"), eOSUpdateFile).empty());
}

TEST(InputFile, AFileThatGrowsWhileItIsReadStopsAtTheLargestSizeOfItsKind)
{
    ScratchFolder folder;
    const std::string path = folder / "growing.syx";
    WriteBytes(path, {0xF0, 0x01, 0x02});
    CInputFile file;
    ASSERT_TRUE(file.Open(Wx(path), eTemplateFile));
    const std::size_t largest = GetLargestFileSize(eTemplateFile);
    WriteOpenMessage(path, 10 * largest); // another program writes on

    std::vector<unsigned char> block(4096);
    std::size_t total = 0;
    for (ssize_t got; (got = file.Read(block.data(), block.size())) > 0;)
        total += static_cast<std::size_t>(got);
    EXPECT_EQ(total, largest);
    EXPECT_TRUE(file.IsCut());

    // A file that ends where it did when opened is not cut.
    WriteBytes(path, {0xF0, 0x01, 0x02, 0xF7});
    ASSERT_TRUE(file.Open(Wx(path), eTemplateFile));
    EXPECT_EQ(file.Read(block.data(), block.size()), 4);
    EXPECT_EQ(file.Read(block.data(), block.size()), 0);
    EXPECT_FALSE(file.IsCut());
}

TEST(InputFile, ReadsAWholeFileAndLeavesMissingFilesToTheCaller)
{
    ScratchFolder folder;
    const std::vector<unsigned char> bytes = {0x00, 0xF0, 0x01, 0xF7, 0x7F};
    WriteBytes(folder / "one.syx", bytes);
    std::vector<unsigned char> read;
    wxString refusal = "earlier";
    ASSERT_TRUE(ReadInputFile(Wx(folder / "one.syx"), eOSUpdateFile, read, refusal));
    EXPECT_EQ(read, bytes);
    EXPECT_TRUE(refusal.empty());

    WriteBytes(folder / "empty.syx", {});
    EXPECT_TRUE(ReadInputFile(Wx(folder / "empty.syx"), eOSUpdateFile, read, refusal));
    EXPECT_TRUE(read.empty());

    // Missing or unreadable: no refusal of its own, each caller says it in its words.
    EXPECT_FALSE(ReadInputFile(Wx(folder / "missing.syx"), eOSUpdateFile, read, refusal));
    EXPECT_TRUE(refusal.empty());
    EXPECT_EQ(CheckInputFile(Wx(folder / "missing.syx"), eTemplateFile), wxString());
}

// Firmware files: which sequences of messages are an image, and the version an image carries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <wx/filename.h>

#include "app/EditorApp.h"
#include "midi/OSUpdateFile.h"
#include "support/OSImage.h"
#include "support/ScratchFolder.h"
#include "support/SysExBytes.h"
#include "support/WxStringPrinter.h"

namespace
{

struct FileCase
{
    const char* name;
    std::vector<OSMessage> messages;
    bool valid;
};

std::vector<OSMessage> Marked(std::initializer_list<unsigned char> markers)
{
    std::vector<OSMessage> messages;
    for (unsigned char marker : markers)
        messages.push_back(MakeOSMessage(marker, messages.size()));
    return messages;
}

bool LoadFile(COSUpdateFile& file, const ScratchFolder& folder, const std::vector<OSMessage>& messages)
{
    const std::string path = folder / "os.syx";
    WriteOSFile(path, messages);
    return file.Load(wxFileName(wxString::FromUTF8(path.c_str())));
}

} // namespace

TEST(OSUpdateFile, IsAnImageOnlyWhenEveryMessageCarriesTheMarkerOfItsPlace)
{
    OSMessage tooShort = {0xF0, 0x00, 0x20, 0x29, 0x02, 0xF7};
    const FileCase cases[] = {
        {"first, middle, last", Marked({0x7F, 0x7E, 0x7D}), true},
        {"first and last", Marked({0x7F, 0x7D}), true},
        {"first, four middles, last", Marked({0x7F, 0x7E, 0x7E, 0x7E, 0x7E, 0x7D}), true},
        {"a single first", Marked({0x7F}), false},
        {"a single last", Marked({0x7D}), false},
        {"two lasts", Marked({0x7F, 0x7D, 0x7D}), false},
        {"a first in the middle", Marked({0x7F, 0x7F, 0x7D}), false},
        {"no last", Marked({0x7F, 0x7E, 0x7E}), false},
        {"no first", Marked({0x7E, 0x7E, 0x7D}), false},
        {"a template's marker", Marked({0x00, 0x7D}), false},
        {"a message too short for a marker", {MakeOSMessage(0x7F, 0), tooShort}, false},
        {"no message", {}, false},
        // The port layer sends at most 4352 bytes in one message: a longer one would reach the
        // unit cut short.
        {"a message the port layer can send whole",
         {MakeOSMessage(0x7F, 0, 0x08, 0x0A, 4352), MakeOSMessage(0x7D, 1)}, true},
        {"a message longer than the port layer sends",
         {MakeOSMessage(0x7F, 0, 0x08, 0x0A, 4353), MakeOSMessage(0x7D, 1)}, false},
    };
    ScratchFolder folder;
    for (const FileCase& c : cases)
    {
        COSUpdateFile file;
        EXPECT_EQ(LoadFile(file, folder, c.messages), c.valid) << c.name;
        EXPECT_EQ(file.IsValid(), c.valid) << c.name;
        EXPECT_EQ(file.GetMessages().size(), c.messages.size()) << c.name;
    }
}

TEST(OSUpdateFile, KeepsEveryMessageUnchangedAndInFileOrder)
{
    ScratchFolder folder;
    const std::vector<OSMessage> image = MakeOSImage(5);
    // Bytes between messages are no part of any of them.
    std::vector<unsigned char> bytes = {0x01, 0x02};
    for (const OSMessage& message : image)
    {
        bytes.insert(bytes.end(), message.begin(), message.end());
        bytes.push_back(0x00);
    }
    WriteBytes(folder / "os.syx", bytes);
    COSUpdateFile file;
    ASSERT_TRUE(file.Load(wxFileName(folder.GetPath() + "/os.syx")));
    ASSERT_EQ(file.GetMessages().size(), image.size());
    for (std::size_t index = 0; index < image.size(); ++index)
        EXPECT_EQ(file.GetMessages()[index].GetBytes(), image[index]) << index;
}

TEST(OSUpdateFile, AnImageThatReadingWouldAlterIsInvalid)
{
    ScratchFolder folder;
    // A status byte inside the data would be read as 0: the unit must never get that image.
    for (std::size_t damaged : {0u, 1u, 2u})
    {
        std::vector<OSMessage> image = MakeOSImage(3);
        image[damaged][20] = 0x90;
        COSUpdateFile file;
        EXPECT_FALSE(LoadFile(file, folder, image)) << damaged;
        // The same file object takes a sound image afterwards.
        EXPECT_TRUE(LoadFile(file, folder, MakeOSImage(3))) << damaged;
    }
    // A second start inside a message ends the list there.
    std::vector<OSMessage> image = MakeOSImage(3);
    image[1][20] = 0xF0;
    COSUpdateFile file;
    EXPECT_FALSE(LoadFile(file, folder, image));

    // A file that is not there holds no image.
    COSUpdateFile missing;
    EXPECT_FALSE(missing.Load(wxFileName(folder.GetPath() + "/none.syx")));
    EXPECT_TRUE(missing.GetMessages().empty());
}

// A name that cannot be an image is refused before anything is read: neither the search for its
// messages nor the check that they stand in the file byte for byte waits on a pipe or reads a
// device for ever.
TEST(OSUpdateFile, ANameThatIsNoFileIsRefusedAndTheRefusalSaysWhy)
{
    ScratchFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe.syx").c_str(), 0644), 0);
    for (const std::string& path : {folder / "pipe.syx", std::string("/dev/zero")})
    {
        COSUpdateFile file;
        EXPECT_FALSE(file.Load(wxFileName(wxString::FromUTF8(path.c_str())))) << path;
        EXPECT_TRUE(file.GetMessages().empty()) << path;
        EXPECT_TRUE(file.GetRefusal().StartsWith("Unable to open \"" + wxString::FromUTF8(path.c_str()) + "\": it is a "))
            << file.GetRefusal();
    }
    // A valid image read after a refusal no longer carries it.
    COSUpdateFile file;
    EXPECT_FALSE(file.Load(wxFileName(wxString::FromUTF8((folder / "pipe.syx").c_str()))));
    EXPECT_TRUE(LoadFile(file, folder, Marked({0x7F, 0x7D})));
    EXPECT_TRUE(file.GetRefusal().empty());
}

TEST(OSUpdateFile, ReadsTheVersionFromBytesNineAndTenOfTheFirstMessage)
{
    struct VersionCase
    {
        unsigned char packed1, packed2;
        const char* text;
    } const cases[] = {{0x08, 0x0A, "1.0.10"}, {0x11, 0x02, "2.1.02"}, {0x7F, 0x7F, "15.7.127"}};
    ScratchFolder folder;
    for (const VersionCase& c : cases)
    {
        std::vector<OSMessage> image = MakeOSImage(3, c.packed1, c.packed2);
        // Only the first message's bytes count.
        image[1][9] = 0x00;
        image[2][10] = 0x00;
        COSUpdateFile file;
        ASSERT_TRUE(LoadFile(file, folder, image)) << c.text;
        EXPECT_EQ(file.GetOSVersion().GetString(), c.text);
    }
}

TEST(OSUpdateFile, AFirstMessageWithoutBothVersionBytesGivesNoVersion)
{
    ScratchFolder folder;
    COSUpdateFile empty;
    EXPECT_EQ(empty.GetOSVersion(), COSVersion());

    // Byte 10 is the closing 0xF7: it is no version byte.
    const OSMessage whole = MakeOSMessage(0x7F, 0, 0x08, 0x0A);
    OSMessage first(whole.begin(), whole.begin() + 10);
    first.push_back(0xF7);
    std::vector<OSMessage> image = {first, MakeOSMessage(0x7D, 1)};
    COSUpdateFile file;
    ASSERT_TRUE(LoadFile(file, folder, image)) << HexDump(image[0]);
    EXPECT_EQ(file.GetOSVersion(), COSVersion());

    image[0].insert(image[0].begin() + 10, 0x0A); // now bytes 9 and 10 are data bytes
    ASSERT_TRUE(LoadFile(file, folder, image)) << HexDump(image[0]);
    EXPECT_EQ(file.GetOSVersion().GetString(), "1.0.10");
}

TEST(OSUpdateFile, TheEditionMakesANewEmptyFileEachTime)
{
    std::unique_ptr<COSUpdateFile> first(wxGetApp().CreateOSUpdateFile());
    std::unique_ptr<COSUpdateFile> second(wxGetApp().CreateOSUpdateFile());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(first->GetMessages().empty());
    EXPECT_FALSE(first->IsValid());
}

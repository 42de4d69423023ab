/*
 * Checks how SysEx messages are read from files, one at a time through a stream and as a whole
 * list through a file object. A message runs from F0 to F7, and bytes outside one are skipped. The
 * stream reports where it stopped, so the next read can start there, and the list is built from
 * such messages until one is broken. Test files are written to a scratch folder, and a simple
 * reader in this code serves as the reference for the one that takes the file in blocks.
 */
#include <random>

#include <gtest/gtest.h>

#include <wx/filename.h>

#include "model/SysExFile.h"
#include "model/SysExStream.h"
#include "support/ScratchFolder.h"
#include "support/SysExBytes.h"

using Bytes = std::vector<unsigned char>;

namespace
{
Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A valid message of the given size whose data bytes tell it apart.
Bytes Message(std::size_t size, unsigned char seed)
{
    // The size must be at least 2, for F0 and F7.
    Bytes bytes(size);
    bytes.front() = 0xF0;
    // The bound is written as i + 1 < size because size is unsigned. The mask keeps data bytes
    // below 0x80, so none can be taken for F0 or F7: seed 3 at position 125 gives 128, stored as
    // 0.
    for (std::size_t i = 1; i + 1 < size; ++i)
        bytes[i] = static_cast<unsigned char>((seed + i) & 0x7F);
    bytes.back() = 0xF7;
    return bytes;
}

// Both are valid but differ in length and content, so a swapped, repeated or cut message is
// noticed.
const Bytes kFirst = {0xF0, 0x00, 0x20, 0x29, 0x01, 0xF7};
const Bytes kSecond = {0xF0, 0x00, 0x20, 0x29, 0x02, 0x03, 0xF7};

// The bytes are copied out, as the file object with its messages ends with this function. The
// result of Load is passed on just to callers that ask for it.
std::vector<Bytes> LoadAll(const std::string& path, bool* valid = nullptr)
{
    CSysExFile file(eOSUpdateFile);
    const bool result = file.Load(wxFileName(path));
    if (valid != nullptr)
        *valid = result;
    std::vector<Bytes> messages;
    for (const CSysExStream& message : file.GetMessages())
        messages.push_back(message.GetBytes());
    return messages;
}

// Reading one message a byte at a time: the rule the block reader must match.
Bytes ReadByteByByte(const Bytes& file, std::size_t offset, std::size_t& next)
{
    // Bytes are dropped until the first F0. From there all are kept, a second F0 included, up to
    // and including F7. next ends up one past the last byte read: after F7, at the end of the file
    // if no F7 comes, or at offset itself if that lies past the end.
    CSysExStream message;
    bool inMessage = false;
    for (next = offset; next < file.size();)
    {
        const unsigned char byte = file[next++];
        if (byte == 0xF0)
            inMessage = true;
        else if (!inMessage)
            continue;
        // Going through PushByte makes the expected bytes what a stream stores, which need not be
        // what the file holds.
        message.PushByte(byte);
        if (byte == 0xF7)
            break;
    }
    return message.GetBytes();
}
} // namespace

TEST(SysExStreamLoad, SkipsBytesBeforeTheMessageAndStopsAfterItsEnd)
{
    ScratchFolder folder;
    const std::string path = folder / "one.syx";
    // The stray F7 at the front lies outside a message and must not end one.
    WriteBytes(path, Concat({{0x01, 0xF7, 0x7F}, kFirst, {0x55}, kSecond}));

    CSysExStream stream;
    std::size_t next = 0;
    EXPECT_TRUE(stream.LoadFromFile(wxFileName(path), 0, next, eTemplateFile));
    EXPECT_EQ(stream.GetBytes(), kFirst);
    // Three stray bytes and six of the message: the next read starts at 9, on the stray 0x55,
    // which the second load has to skip.
    EXPECT_EQ(next, 3 + kFirst.size());

    EXPECT_TRUE(stream.LoadFromFile(wxFileName(path), next, eTemplateFile));
    EXPECT_EQ(stream.GetBytes(), kSecond);
}

TEST(SysExStreamLoad, MasksHighDataBytesAndRejectsBrokenMessages)
{
    ScratchFolder folder;
    // The high data byte 0x85 becomes 0, not 0x05, and the message stays valid. A second F0 is
    // stored as it came but makes the message invalid, and so does a missing F7.
    struct Case
    {
        const char* name;
        Bytes file;
        bool valid;
        Bytes stored;
    } cases[] = {
        {"high data byte stored as 0", {0xF0, 0x00, 0x20, 0x29, 0x85, 0xF7}, true, {0xF0, 0x00, 0x20, 0x29, 0x00, 0xF7}},
        {"second F0 kept, message invalid", {0xF0, 0x01, 0x02, 0x03, 0xF0, 0x04, 0xF7}, false, {0xF0, 0x01, 0x02, 0x03, 0xF0, 0x04, 0xF7}},
        {"file ends inside the message", {0xF0, 0x01, 0x02, 0x03, 0x04}, false, {0xF0, 0x01, 0x02, 0x03, 0x04}},
        {"no message at all", {0x01, 0xF7, 0x02}, false, {}},
        {"empty file", {}, false, {}},
    };
    for (const Case& c : cases)
    {
        const std::string path = folder / "case.syx";
        WriteBytes(path, c.file);
        // Filled beforehand, so the rows that expect no bytes also show that loading discards the
        // old content.
        CSysExStream stream = PushedStream({0x11});
        EXPECT_EQ(stream.LoadFromFile(wxFileName(path), 0, eTemplateFile), c.valid) << c.name;
        EXPECT_EQ(stream.GetBytes(), c.stored) << c.name;
    }
}

TEST(SysExStreamLoad, MissingFileLeavesTheStreamAsItWas)
{
    ScratchFolder folder;
    CSysExStream stream = PushedStream({0xF0, 0x01, 0x02, 0x03, 0xF7});
    EXPECT_FALSE(stream.LoadFromFile(wxFileName(folder / "missing.syx"), 0, eTemplateFile));
    EXPECT_EQ(stream, PushedStream({0xF0, 0x01, 0x02, 0x03, 0xF7}));
}

TEST(SysExStreamLoad, OffsetPastTheEndGivesAnEmptyInvalidMessage)
{
    ScratchFolder folder;
    WriteBytes(folder / "one.syx", kFirst);
    CSysExStream stream = PushedStream({0x11});
    // The file can be opened but has nothing at offset 100, so the stream is emptied. A file that
    // cannot be opened leaves it alone.
    EXPECT_FALSE(stream.LoadFromFile(wxFileName(folder / "one.syx"), 100, eTemplateFile));
    EXPECT_TRUE(stream.empty());
}

// The reader takes the file in blocks; whatever the bytes and the offset, it must read what a
// byte-by-byte reader reads, and resume where that one would.
TEST(SysExStreamLoad, BlockReadingMatchesReadingByteByByte)
{
    ScratchFolder folder;
    const std::string path = folder / "random.syx";
    // The fixed seed repeats the same rounds, so a failing one can be run again.
    std::mt19937 random(20240611);
    for (int round = 0; round < 150; ++round)
    {
        Bytes file(std::uniform_int_distribution<std::size_t>(0, 20000)(random));
        // About one round in three is dense.
        const int framingPercent = std::uniform_int_distribution<int>(0, 2)(random) == 0 ? 5 : 0; // sparse or dense
        for (unsigned char& byte : file)
        {
            const int roll = std::uniform_int_distribution<int>(0, 9999)(random);
            // In a dense round 503 of 10,000 rolls write F0 or F7, about 5 percent; in a sparse
            // one just 3 do. The random bytes of the other branch can also be F0 or F7, roughly 2
            // in 256, so sparse files hold messages too, only longer ones.
            if (roll < 3 + framingPercent * 100)
                byte = roll % 2 ? 0xF0 : 0xF7;
            else
                byte = static_cast<unsigned char>(random());
        }
        WriteBytes(path, file);
        // The upper bound is inclusive, so the offset can be the end of the file or one past it.
        const std::size_t offset = std::uniform_int_distribution<std::size_t>(0, file.size() + 1)(random);

        std::size_t expectedNext = 0;
        const CSysExStream expected = RawStream(ReadByteByByte(file, offset, expectedNext));
        CSysExStream actual;
        std::size_t actualNext = 0;
        const bool valid = actual.LoadFromFile(wxFileName(path), offset, actualNext, eBulkDumpFile);
        // An assertion, not an expectation: the first round that differs ends the test instead of
        // flooding the output.
        ASSERT_EQ(actual, expected) << "round " << round << ", offset " << offset;
        ASSERT_EQ(valid, expected.IsValid()) << "round " << round;
        ASSERT_EQ(actualNext, expectedNext) << "round " << round;
    }
}

TEST(SysExFileLoad, ReadsMessagesBackToBackInOrder)
{
    ScratchFolder folder;
    WriteBytes(folder / "two.syx", Concat({kFirst, kSecond}));
    bool valid = false;
    EXPECT_EQ(LoadAll(folder / "two.syx", &valid), (std::vector<Bytes>{kFirst, kSecond}));
    EXPECT_TRUE(valid);
}

// Bytes between messages, fewer or more than a message holds, never make a message be read twice
// or be cut.
TEST(SysExFileLoad, StrayBytesBetweenMessagesAreSkipped)
{
    ScratchFolder folder;
    const Bytes third = Message(40, 3);
    // The run of 30 bytes is longer than either short message, so skipping by the size of a
    // message would land in the wrong place. The last file also ends in a stray byte, which must
    // not add a message.
    struct Case
    {
        const char* name;
        Bytes file;
    } cases[] = {
        {"a few before the first", Concat({{0x00, 0x01}, kFirst, kSecond, third})},
        {"fewer than a message between", Concat({kFirst, {0x05, 0x06}, kSecond, third})},
        {"more than a message between", Concat({kFirst, Bytes(30, 0x09), kSecond, {0xF7, 0x40}, third, {0x00}})},
    };
    for (const Case& c : cases)
    {
        WriteBytes(folder / "stray.syx", c.file);
        EXPECT_EQ(LoadAll(folder / "stray.syx"), (std::vector<Bytes>{kFirst, kSecond, third})) << c.name;
    }
}

TEST(SysExFileLoad, TheFirstBrokenMessageEndsTheList)
{
    ScratchFolder folder;
    WriteBytes(folder / "cut.syx", Concat({kFirst, kSecond, {0xF0, 0x01, 0x02}}));
    EXPECT_EQ(LoadAll(folder / "cut.syx"), (std::vector<Bytes>{kFirst, kSecond}));

    // The valid message after the broken one is not loaded either: reading stops there and does
    // not look for the next F0.
    WriteBytes(folder / "broken.syx", Concat({kFirst, {0xF0, 0x01, 0x02, 0x03, 0xF0, 0x04, 0xF7}, kSecond}));
    EXPECT_EQ(LoadAll(folder / "broken.syx"), (std::vector<Bytes>{kFirst}));
}

TEST(SysExFileLoad, MissingFileGivesAnEmptyList)
{
    ScratchFolder folder;
    CSysExFile file(eOSUpdateFile);
    WriteBytes(folder / "one.syx", kFirst);
    // Something is loaded first, so the empty list below shows that a failed load drops the
    // earlier messages. An empty list counts as valid.
    ASSERT_TRUE(file.Load(wxFileName(folder / "one.syx")));
    file.Load(wxFileName(folder / "missing.syx"));
    EXPECT_TRUE(file.GetMessages().empty());
    EXPECT_TRUE(file.IsValid());
}

// A bulk dump: 40 templates of 4112 bytes, 164,480 bytes in all, so messages straddle the blocks
// the reader takes.
TEST(SysExFileLoad, ReadsABulkDumpWhole)
{
    ScratchFolder folder;
    std::vector<Bytes> templates;
    Bytes file;
    for (int slot = 0; slot < 40; ++slot)
    {
        // The slot is the seed, so all 40 messages differ and one that is swapped or read twice is
        // caught.
        templates.push_back(Message(4112, static_cast<unsigned char>(slot)));
        file.insert(file.end(), templates.back().begin(), templates.back().end());
    }
    ASSERT_EQ(file.size(), 164480u);
    WriteBytes(folder / "bank.syx", file);
    EXPECT_EQ(LoadAll(folder / "bank.syx"), templates);
}

// Reading a ".syx" file from anywhere: every complete, valid message of the file is found once and
// in file order, and the first damaged or incomplete one ends the list.
#include <vector>

#include <wx/filename.h>

#include "FuzzHarness.h"
#include "model/SysExFile.h"
#include "support/ScratchFolder.h"

namespace
{
// The messages the file holds, found by a plain scan of the bytes: skip to a 0xF0, take the bytes
// up to the next 0xF7 (bytes with bit 7 set read as 0), stop at the first message that the file
// cuts short, that is too short, or that has a second 0xF0 after its first four bytes (those
// four are the start and the manufacturer id, which a message's validity does not examine).
std::vector<std::vector<unsigned char>> ExpectedMessages(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::vector<unsigned char>> messages;
    std::size_t i = 0;
    for (;;)
    {
        while (i < size && data[i] != CSysExStream::kStart)
            ++i;
        if (i == size)
            return messages;
        std::vector<unsigned char> message;
        bool complete = false;
        bool secondStart = false;
        for (; i < size && !complete; ++i)
        {
            const unsigned char byte = data[i];
            secondStart = secondStart || (byte == CSysExStream::kStart && message.size() >= 4);
            complete = byte == CSysExStream::kEnd;
            message.push_back(byte == CSysExStream::kStart || complete || byte < 0x80 ? byte : 0);
        }
        if (!complete || secondStart || message.size() <= 4)
            return messages;
        messages.push_back(message);
    }
}
} // namespace

void FuzzOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = FuzzScratchPath("input.syx");
    WriteBytes(path, std::vector<unsigned char>(data, data + size));

    CSysExFile file;
    const bool valid = file.Load(wxFileName(wxString::FromUTF8(path.c_str())));

    const auto expected = ExpectedMessages(data, size);
    const std::vector<CSysExStream>& messages = file.GetMessages();
    FUZZ_CHECK(valid);
    FUZZ_CHECK(messages.size() == expected.size());
    for (std::size_t i = 0; i < messages.size(); ++i)
    {
        FUZZ_CHECK(messages[i].IsValid());
        FUZZ_CHECK(messages[i].GetBytes() == expected[i]);
    }
}

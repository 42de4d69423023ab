// Reading a firmware file from anywhere: a file taken as an image holds at least two messages,
// each marked for its place (first, middle, last), none longer than the port layer sends, and each
// standing in the file byte for byte and in file order, so that the unit gets exactly the file.
#include <algorithm>
#include <vector>

#include <wx/filename.h>

#include "FuzzHarness.h"
#include "midi/MIDIRecords.h"
#include "midi/OSUpdateFile.h"
#include "support/ScratchFolder.h"

void FuzzOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = FuzzScratchPath("os.syx");
    const std::vector<unsigned char> bytes(data, data + size);
    WriteBytes(path, bytes);

    COSUpdateFile file;
    const bool valid = file.Load(wxFileName(wxString::FromUTF8(path.c_str())));
    FUZZ_CHECK(valid == file.IsValid());
    if (!valid)
        return;

    const std::vector<CSysExStream>& messages = file.GetMessages();
    FUZZ_CHECK(messages.size() >= 2);
    auto from = bytes.cbegin();
    for (std::size_t i = 0; i < messages.size(); ++i)
    {
        const std::vector<unsigned char>& message = messages[i].GetBytes();
        FUZZ_CHECK(messages[i].IsValid());
        FUZZ_CHECK(message.size() <= static_cast<std::size_t>(MIDI::kMaxSysexLength));
        const unsigned char marker = i == 0 ? 0x7F : (i + 1 == messages.size() ? 0x7D : 0x7E);
        FUZZ_CHECK(message.size() > 7 && message[7] == marker);
        from = std::search(from, bytes.cend(), message.cbegin(), message.cend());
        FUZZ_CHECK(from != bytes.cend());
        from += static_cast<std::ptrdiff_t>(message.size());
    }
}

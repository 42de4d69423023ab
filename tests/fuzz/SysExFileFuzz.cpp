// Reading a ".syx" file from anywhere: every complete, valid message of the file is found once and
// in file order, and the first damaged or incomplete one ends the list.
#include <vector>

#include <wx/filename.h>

#include "FuzzHarness.h"
#include "SysExScan.h"
#include "model/SysExFile.h"
#include "support/ScratchFolder.h"

void FuzzOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = FuzzScratchPath("input.syx");
    WriteBytes(path, std::vector<unsigned char>(data, data + size));

    CSysExFile file(eOSUpdateFile);
    const bool valid = file.Load(wxFileName(wxString::FromUTF8(path.c_str())));

    auto expected = ScanSysExMessages(data, size);
    std::size_t leadingValid = 0;
    while (leadingValid < expected.size() && IsValidScannedMessage(expected[leadingValid]))
        ++leadingValid;
    expected.resize(leadingValid);

    const std::vector<CSysExStream>& messages = file.GetMessages();
    FUZZ_CHECK(valid);
    FUZZ_CHECK(messages.size() == expected.size());
    for (std::size_t i = 0; i < messages.size(); ++i)
    {
        FUZZ_CHECK(messages[i].IsValid());
        FUZZ_CHECK(messages[i].GetBytes() == expected[i]);
    }
}

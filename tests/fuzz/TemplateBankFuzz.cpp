// The template bank loading a bulk-dump file (".blk") from anywhere, entry after entry: each
// template message of the file goes into the next entry, once and in file order, until one that
// is not a template of this edition, and encodes as a template newly decoded from that message
// does, whatever the entry held before; the entry that fails keeps what it held and the offset
// stays; every entry then encodes to a valid message of 4112 bytes. The bulk-dump file reader
// (LoadBulkDump) loads the same entries and calls the bank valid only when all 40 loaded.
#include <algorithm>
#include <memory>
#include <vector>

#include "FuzzHarness.h"
#include "SysExScan.h"
#include "midi/BulkDumpFile.h"
#include "model/TemplateBank.h"
#include "support/ScratchFolder.h"

namespace
{
// The message as the edition's template encodes it after loading it; empty when it does not load.
std::vector<unsigned char> LoadedAndEncoded(const std::vector<unsigned char>& bytes)
{
    CSysExStream message;
    message.Append(bytes.data(), bytes.size());
    CTrivexQXTemplate loaded;
    std::size_t position = 0;
    if (!loaded.FromSysEx(message, position))
        return {};
    return loaded.ToSysEx().GetBytes();
}
} // namespace

void FuzzOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = FuzzScratchPath("input.blk");
    WriteBytes(path, std::vector<unsigned char>(data, data + size));

    std::vector<std::vector<unsigned char>> expected;
    // The bank decodes what each read gives: a last message that the end of the file cuts off
    // right before its 0xF7 still has a template's size, and the decoder never examines the
    // closing byte.
    for (const auto& message : ScanSysExMessages(data, size, eCutShort::Keep))
    {
        std::vector<unsigned char> encoded = LoadedAndEncoded(message);
        if (encoded.empty() || static_cast<int>(expected.size()) == CTemplateBank::kNumEntries)
            break;
        expected.push_back(std::move(encoded));
    }
    const int expectedCount = static_cast<int>(expected.size());

    // One bank of each kind for every run: the entries that load keep nothing of what an earlier
    // run left in them, and the one that fails keeps it.
    static const std::unique_ptr<CTemplateBank> bank = std::make_unique<CTemplateBank>();
    static const std::unique_ptr<CTemplateBank> dump = std::make_unique<CTemplateBank>();
    const bool oneFails = expectedCount < bank->GetCount();
    const CSysExStream bankBefore = oneFails ? bank->GetEntry(expectedCount)->ToSysEx() : CSysExStream();
    const CSysExStream dumpBefore = oneFails ? dump->GetEntry(expectedCount)->ToSysEx() : CSysExStream();

    const wxString fileName = wxString::FromUTF8(path.c_str());
    std::size_t offset = 0;
    int loaded = 0;
    for (; loaded < bank->GetCount(); ++loaded)
    {
        const std::size_t offsetBefore = offset;
        if (!bank->LoadEntryFromFile(loaded, fileName, offset))
        {
            FUZZ_CHECK(offset == offsetBefore);
            break;
        }
        FUZZ_CHECK(offset > offsetBefore && offset <= size);
    }
    FUZZ_CHECK(loaded == expectedCount);
    const int touched = std::min(loaded + 1, bank->GetCount());

    const bool whole = LoadBulkDump(*dump, fileName);
    FUZZ_CHECK(whole == (loaded == dump->GetCount()));
    FUZZ_CHECK(dump->IsValid() == whole);

    for (int i = 0; i < touched; ++i)
    {
        const CSysExStream encoded = bank->GetEntry(i)->ToSysEx();
        FUZZ_CHECK(encoded.size() == static_cast<std::size_t>(CTrivexQXTemplate::kSysExSize));
        FUZZ_CHECK(encoded.IsValid());
        if (i < loaded)
        {
            FUZZ_CHECK(encoded.GetBytes() == expected[static_cast<std::size_t>(i)]);
            FUZZ_CHECK(dump->GetEntry(i)->ToSysEx() == encoded);
        }
        else
        {
            FUZZ_CHECK(encoded == bankBefore);
            FUZZ_CHECK(dump->GetEntry(i)->ToSysEx() == dumpBefore);
        }
    }
}

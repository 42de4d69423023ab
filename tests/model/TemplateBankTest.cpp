#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/filename.h>

#include "model/DeviceProfile.h"
#include "model/ModelServices.h"
#include "TemplateSnapshot.h"
#include "model/BaseControlState.h"
#include "model/QRackTemplate.h"
#include "model/TemplateBank.h"
#include "support/ScratchFolder.h"
#include "support/SysExBytes.h"

namespace
{
const std::size_t kBulkFlagByte = 7;

CTrivexQXTemplate& Entry(CTemplateBank& bank, int index)
{
    return *dynamic_cast<CTrivexQXTemplate*>(bank.GetEntry(index));
}

CSysExStream NamedMessage(const wxString& name, int number)
{
    CTrivexQXTemplate unit;
    unit.SetName(name);
    unit.SetTemplateNumber(number);
    return unit.ToSysEx();
}

// A new template as the bank numbers it.
CSysExStream DefaultEntryMessage(int number)
{
    CTrivexQXTemplate fresh;
    fresh.SetTemplateNumber(number);
    fresh.SetBulkFlag(true);
    return fresh.ToSysEx();
}

wxString SaveMessages(const ScratchFolder& folder, const std::vector<CSysExStream>& messages)
{
    const wxString path = folder.GetPath() + "/bank.syx";
    bool first = true;
    for (const CSysExStream& message : messages)
    {
        EXPECT_TRUE(message.SaveToFile(wxFileName(path), !first));
        first = false;
    }
    return path;
}
} // namespace

TEST(TemplateBank, NewBankNumbersItsEntries)
{
    CTemplateBank bank;
    ASSERT_EQ(bank.GetCount(), 40);
    for (int index = 0; index < bank.GetCount(); ++index)
    {
        CSysExHeader& header = bank.GetEntry(index)->GetHeader();
        EXPECT_EQ(header.GetTemplateNumber(), index);
        EXPECT_EQ(header.GetByte(kBulkFlagByte), 1) << index;
        EXPECT_EQ(bank.GetEntry(index)->ToSysEx(), DefaultEntryMessage(index));
    }
    EXPECT_FALSE(bank.IsModified());
    EXPECT_FALSE(bank.IsValid());
    bank.SetValid(true);
    EXPECT_TRUE(bank.IsValid());
    EXPECT_FALSE(bank.IsModified());
}

TEST(TemplateBank, ProfileCreatesTheBank)
{
    const std::unique_ptr<ITemplateBank> bank(GetDeviceProfile().CreateTemplateBank());
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->GetCount(), 40);
}

TEST(TemplateBank, SetEntryCopiesAndRenumbers)
{
    CTemplateBank bank;
    CTrivexQXTemplate source;
    source.SetName("Drums");
    source.SetTemplateNumber(30);
    source.SetBulkFlag(false);
    EXPECT_TRUE(bank.SetEntry(&source, 4));
    EXPECT_TRUE(bank.IsModified());
    EXPECT_EQ(Entry(bank, 4).GetLocalData().GetName(), "Drums");
    EXPECT_EQ(Entry(bank, 4).GetHeader().GetTemplateNumber(), 4);
    EXPECT_EQ(Entry(bank, 4).GetHeader().GetByte(kBulkFlagByte), 1);
    EXPECT_EQ(source.GetHeader().GetTemplateNumber(), 30) << "the given entry is left alone";
}

TEST(TemplateBank, SetEntryOfAnotherKindFailsAndChangesNothing)
{
    CTemplateBank bank;
    CTrivexQXTemplate named;
    named.SetName("Keep me");
    ASSERT_TRUE(bank.SetEntry(&named, 2));
    bank.SetModified(false);
    const CSysExStream before = bank.GetEntry(2)->ToSysEx();

    CQRackTemplate other;
    EXPECT_FALSE(bank.SetEntry(&other, 2));
    EXPECT_FALSE(bank.IsModified());
    EXPECT_EQ(bank.GetEntry(2)->ToSysEx(), before);
    EXPECT_EQ(Entry(bank, 2).GetHeader().GetTemplateNumber(), 2);
    EXPECT_FALSE(bank.SetEntry(nullptr, 2));
}

TEST(TemplateBank, SwapKeepsEachSlotsNumber)
{
    CTemplateBank bank;
    CTrivexQXTemplate three, seven;
    three.SetName("Three");
    seven.SetName("Seven");
    bank.SetEntry(&three, 3);
    bank.SetEntry(&seven, 7);
    bank.SetModified(false);
    bank.SwapEntries(3, 7);
    EXPECT_EQ(Entry(bank, 3).GetLocalData().GetName(), "Seven");
    EXPECT_EQ(Entry(bank, 7).GetLocalData().GetName(), "Three");
    EXPECT_EQ(Entry(bank, 3).GetHeader().GetTemplateNumber(), 3);
    EXPECT_EQ(Entry(bank, 7).GetHeader().GetTemplateNumber(), 7);
    EXPECT_TRUE(bank.IsModified());
}

TEST(TemplateBank, ClearedEntryIsANewTemplateOfItsSlot)
{
    ScratchFolder folder;
    CTemplateBank bank;
    // An entry loaded with bits the editor does not model (a filler byte set).
    std::vector<unsigned char> bytes = NamedMessage("Loaded", 5).GetBytes();
    bytes[200] = 0x11;
    std::size_t offset = 0;
    ASSERT_TRUE(bank.LoadEntryFromFile(5, SaveMessages(folder, {RawStream(bytes)}), offset));
    ASSERT_TRUE(Entry(bank, 5).GetMask().HasNonNullByte());
    ASSERT_EQ(bank.GetEntry(5)->ToSysEx()[200], 0x11);

    bank.ClearEntry(5);
    EXPECT_TRUE(bank.IsModified());
    EXPECT_EQ(Entry(bank, 5).GetLocalData().GetName(), "Untitled");
    EXPECT_EQ(bank.GetEntry(5)->ToSysEx(), DefaultEntryMessage(5)) << "nothing of the earlier load is kept";
}

TEST(TemplateBank, LoadsConsecutiveEntriesFromAFile)
{
    ScratchFolder folder;
    const wxString path = SaveMessages(folder, {NamedMessage("First", 11), NamedMessage("Second", 12)});
    CTemplateBank bank;
    std::size_t offset = 0;
    ASSERT_TRUE(bank.LoadEntryFromFile(0, path, offset));
    ASSERT_TRUE(bank.LoadEntryFromFile(1, path, offset));
    EXPECT_EQ(offset, 2u * 4112u);
    EXPECT_EQ(Entry(bank, 0).GetLocalData().GetName(), "First");
    EXPECT_EQ(Entry(bank, 1).GetLocalData().GetName(), "Second");
    EXPECT_EQ(Entry(bank, 0).GetHeader().GetTemplateNumber(), 11) << "the number its message carried";
    EXPECT_EQ(Entry(bank, 0).GetHeader().GetByte(kBulkFlagByte), 0);
    EXPECT_FALSE(bank.IsModified());

    const CSysExStream before = bank.GetEntry(2)->ToSysEx();
    EXPECT_FALSE(bank.LoadEntryFromFile(2, path, offset)) << "after the last message";
    EXPECT_EQ(offset, 2u * 4112u);
    EXPECT_EQ(bank.GetEntry(2)->ToSysEx(), before);
    std::size_t missing = 0;
    EXPECT_FALSE(bank.LoadEntryFromFile(2, folder.GetPath() + "/none.syx", missing));
}

// Found by fuzzing the bank's file loading: with more stray bytes before the first message than
// a message is long, the next search started before that message and loaded it a second time.
TEST(TemplateBank, BytesBeforeAMessageNeverLoadItTwice)
{
    ScratchFolder folder;
    std::vector<unsigned char> bytes(5000, 0x05);
    for (const CSysExStream& message : {NamedMessage("First", 1), NamedMessage("Second", 2)})
        bytes.insert(bytes.end(), message.GetBytes().begin(), message.GetBytes().end());
    const std::string path = folder / "noise-before.blk";
    WriteBytes(path, bytes);

    CTemplateBank bank;
    std::size_t offset = 0;
    ASSERT_TRUE(bank.LoadEntryFromFile(0, wxString::FromUTF8(path.c_str()), offset));
    EXPECT_EQ(offset, 5000u + 4112u) << "right after the message read";
    ASSERT_TRUE(bank.LoadEntryFromFile(1, wxString::FromUTF8(path.c_str()), offset));
    EXPECT_EQ(Entry(bank, 0).GetLocalData().GetName(), "First");
    EXPECT_EQ(Entry(bank, 1).GetLocalData().GetName(), "Second");
    EXPECT_FALSE(bank.LoadEntryFromFile(2, wxString::FromUTF8(path.c_str()), offset));
}

TEST(TemplateBank, FailedLoadLeavesTheEntryAsItWas)
{
    ScratchFolder folder;
    CTemplateBank bank;
    CTrivexQXTemplate named;
    named.SetName("Untouched");
    bank.SetEntry(&named, 9);
    const CSysExStream before = bank.GetEntry(9)->ToSysEx();

    std::vector<unsigned char> foreign = NamedMessage("Foreign", 33).GetBytes();
    foreign[4] = 0x01; // a 4112-byte message with another unit's header
    const std::vector<unsigned char> shorter(foreign.begin() + 10, foreign.end());
    for (const std::vector<unsigned char>& bytes : {foreign, shorter})
    {
        std::size_t offset = 0;
        EXPECT_FALSE(bank.LoadEntryFromFile(9, SaveMessages(folder, {RawStream(bytes)}), offset));
        EXPECT_EQ(offset, 0u);
        EXPECT_EQ(bank.GetEntry(9)->ToSysEx(), before);
        EXPECT_EQ(Entry(bank, 9).GetHeader().GetByte(4), 0x02);
        EXPECT_EQ(Entry(bank, 9).GetHeader().GetTemplateNumber(), 9);
    }
}

TEST(TemplateBank, IndicesOutsideTheBankDoNothing)
{
    ScratchFolder folder;
    const wxString path = SaveMessages(folder, {NamedMessage("Any", 1)});
    CTemplateBank bank;
    CTrivexQXTemplate source;
    for (int index : {-1, 40, 1000})
    {
        EXPECT_EQ(bank.GetEntry(index), nullptr);
        EXPECT_FALSE(bank.SetEntry(&source, index));
        bank.ClearEntry(index);
        bank.SwapEntries(0, index);
        bank.SwapEntries(index, 0);
        std::size_t offset = 0;
        EXPECT_FALSE(bank.LoadEntryFromFile(index, path, offset));
        EXPECT_EQ(offset, 0u);
    }
    EXPECT_FALSE(bank.IsModified());
    EXPECT_EQ(bank.GetEntry(0)->ToSysEx(), DefaultEntryMessage(0));
}

namespace
{
// Everything an entry shows: each state field by field, the message, the loaded message and its
// mask, the history.
struct EntryView
{
    TemplateSnapshot snapshot;
    CSysExStream saved;
    CSysExStream raw;
    CSysExStream mask;
    bool saveMarked;
    bool canUndo;
};

EntryView View(CTrivexQXTemplate& entry)
{
    return {TakeSnapshot(entry), entry.ToSysEx(), entry.GetRawBytes(), entry.GetMask(), entry.IsSaved(), entry.CanUndo()};
}

void ExpectSameEntry(CTrivexQXTemplate& actual, CTrivexQXTemplate& expected, const std::string& where)
{
    const EntryView a = View(actual);
    const EntryView e = View(expected);
    EXPECT_TRUE(SameTemplate(e.snapshot, a.snapshot)) << where;
    EXPECT_EQ(a.saved, e.saved) << where;
    EXPECT_EQ(a.raw, e.raw) << where;
    EXPECT_EQ(a.mask, e.mask) << where;
    EXPECT_EQ(a.saveMarked, e.saveMarked) << where;
    EXPECT_EQ(a.canUndo, e.canUndo) << where;
}

// Messages that take an entry through what the message format cannot carry back: an MMC control
// (whose off value the record does not hold) and a display format the record cannot hold; clean,
// with a start byte among the data, with a high byte, and cut off before its closing byte.
std::vector<std::pair<std::string, CSysExStream>> AwkwardMessages()
{
    CTrivexQXTemplate source;
    source.SetName("Awkward");
    source.GetControlState(30)->SetControlType(eMIDIMMC, false);
    source.GetControlState(31)->SetControlType(eMIDICC, false);
    source.GetControlState(31)->SetDisplayFormat(static_cast<eDisplayFormat>(9));
    source.GetControlState(31)->SetOffValue(300, false);
    std::vector<unsigned char> bytes = source.BuildSysEx().GetBytes();
    bytes[CTrivexQXTemplate::kSysExSize - 1 - 41 * 58 + 15] = 12; // a display format no record holds
    std::vector<unsigned char> framing = bytes; // a 0xF7 would end the message in a file
    framing[1300] = 0xF0;
    framing[2000] = 0xF0;
    std::vector<unsigned char> high = bytes; // which a file read masks
    high[900] = 0x93;
    std::vector<unsigned char> cutOff = bytes;
    cutOff.back() = 0x05;
    std::vector<unsigned char> other = NamedMessage("Plain", 3).GetBytes();
    return {{"clean", RawStream(bytes)},       {"a framing byte inside", RawStream(framing)},
            {"a high byte inside", RawStream(high)}, {"no closing byte", RawStream(cutOff)},
            {"a plain one after", RawStream(other)}, {"the awkward one again", RawStream(framing)}};
}
} // namespace

// The bank decodes a message straight into its entry where that gives what copying a template
// decoded from the message gave (the copy of a temporary), and copies the temporary otherwise:
// either way the entry is what the copy made of it, whatever it held before.
TEST(TemplateBank, AnEntryLoadsAsTheCopyOfADecodedTemplateDoes)
{
    ScratchFolder folder;
    CTemplateBank bank;
    CTemplateBank reference;
    for (const auto& [name, message] : AwkwardMessages())
    {
        std::size_t offset = 0;
        ASSERT_TRUE(bank.LoadEntryFromFile(6, SaveMessages(folder, {message}), offset)) << name;
        CTrivexQXTemplate decoded;
        std::size_t position = 0;
        ASSERT_TRUE(decoded.FromSysEx(message, position)) << name;
        Entry(reference, 6).Assign(decoded);
        ExpectSameEntry(Entry(bank, 6), Entry(reference, 6), name);

        // And a copy of another template into the bank.
        ASSERT_TRUE(bank.SetEntry(&decoded, 7)) << name;
        CTrivexQXTemplate copy;
        copy.Assign(decoded);
        Entry(reference, 7).Assign(copy);
        Entry(reference, 7).SetTemplateNumber(7);
        Entry(reference, 7).SetBulkFlag(true);
        ExpectSameEntry(Entry(bank, 7), Entry(reference, 7), name + ", copied");
    }
}

// The entry takes what one read of the file gives: a message that the end of the file cuts off
// right before its 0xF7 still has a template's size, and the closing byte is never examined.
TEST(TemplateBank, AMessageCutOffBeforeItsClosingByteStillLoads)
{
    ScratchFolder folder;
    std::vector<unsigned char> bytes = NamedMessage("Cut", 2).GetBytes();
    bytes.back() = 0x05;
    const std::string path = folder / "cut.blk";
    WriteBytes(path, bytes);
    CTemplateBank bank;
    std::size_t offset = 0;
    ASSERT_TRUE(bank.LoadEntryFromFile(0, wxString::FromUTF8(path.c_str()), offset));
    EXPECT_EQ(offset, bytes.size());
    EXPECT_EQ(Entry(bank, 0).GetLocalData().GetName(), "Cut");
    EXPECT_EQ(bank.GetEntry(0)->ToSysEx().GetBytes().back(), 0xF7) << "saved whole";
    EXPECT_FALSE(bank.LoadEntryFromFile(1, wxString::FromUTF8(path.c_str()), offset));
}

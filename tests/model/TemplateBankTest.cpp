#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/filename.h>

#include "model/DeviceProfile.h"
#include "model/ModelServices.h"
#include "model/QRackTemplate.h"
#include "model/TemplateBank.h"
#include "support/ScratchFolder.h"
#include "support/SysExBytes.h"

namespace
{
const std::size_t kBulkFlagByte = 7;
const std::size_t kNumberByte = 12;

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

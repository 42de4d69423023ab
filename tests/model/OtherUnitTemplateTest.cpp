// The templates of the Trivex, Trivex JV, Q-Rack and Brixel: sizes, headers, record orders and
// the fields the conversion carries, from messages built here after the units' layouts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/BrixelTemplate.h"
#include "model/QRackTemplate.h"
#include "model/TemplateLoading.h"
#include "model/TemplateTypeDetection.h"
#include "model/TrivexQXTemplate.h"
#include "model/TrivexJVTemplate.h"
#include "model/TrivexTemplate.h"
#include "support/SysExBytes.h"

namespace
{
// One unit's message layout as data, so the same builder and tests run over all four units.
// Offsets count from the opening 0xF0 at 0, except the record fields, which count from the start
// of their record.
struct UnitLayout
{
    const char* name;
    // Hands a new template to the caller, who owns it. Decoded() and the tests wrap it in a
    // unique_ptr straight away.
    std::function<COtherUnitTemplate*()> create;
    eDeviceType kind;
    // Whole message from 0xF0 to 0xF7. It has to leave room for the records and the closing byte:
    // on the Trivex 145 + 61 * 44 = 2829, so three bytes follow the last record.
    std::size_t size;
    // Length varies: 13 bytes on three units, 6 on the JV, so code that compares it must take the
    // vector's own size.
    std::vector<unsigned char> header;
    std::size_t nameOffset; // of the template name, 16 bytes
    std::size_t mfrOffset;  // of the maker name, 13 bytes; 0: the unit has none
    std::size_t records;    // offset of the first record
    std::size_t recordSize;
    std::size_t recordCount;
    // Offsets within a record of its 16-byte name, its type byte and the low byte of its
    // controller number.
    std::size_t recordName, recordType, recordLSB;
    // Value of the type byte that decodes to eMIDICC.
    unsigned char ccCode;
    // Records (1-based, as the unit's documents count them) and the control each one holds.
    std::vector<std::pair<int, int>> orderSpots;
};

// The headers have to stand above the units, because the units copy them while namespace-scope
// objects are initialised in order of definition.
const std::vector<unsigned char> kTrivexHeader = {0xF0, 0x00, 0x20, 0x29, 0x02, 0x00, 0x7F, 0x00, 0x00, 0x11, 0x02, 0x00, 0x01};
const std::vector<unsigned char> kBrixelHeader = {0xF0, 0x00, 0x20, 0x29, 0x02, 0x05, 0x7F, 0x00, 0x00, 0x11, 0x02, 0x00, 0x01};

const UnitLayout kTrivexUnit = {"Trivex", [] { return new CTrivexTemplate; }, eDeviceTrivex, 2832, kTrivexHeader, 13, 38,
                                145, 44, 61, 0, 18, 23, 1,
                                {{1, 0}, {25, 31}, {48, 54}, {49, 24}, {50, 60}, {51, 26}, {52, 25}, {54, 29}, {55, 55},
                                 {60, 28}, {61, 30}}};
// The JV packs its records differently: type first, name at 10 to 25 as the last field. 30 + 49 *
// 26 = 1304, so the closing byte directly follows the last record.
const UnitLayout kTrivexJVUnit = {"TrivexJV", [] { return new CTrivexJVTemplate; }, eDeviceTrivexJV, 1305,
                                  {0xF0, 0x00, 0x20, 0x29, 0x02, 0x04}, 6, 0, 30, 26, 49, 10, 0, 2, 1,
                                  {{18, 17}, {19, 18}, {36, 35}, {37, 38}, {38, 37}, {39, 36}, {40, 39}, {43, 42}, {49, 48}}};
// With 150 records the Q-Rack is the one unit whose record numbers pass 128, so its controller
// numbers repeat: record 129 carries 0 again, as record 1 does.
const UnitLayout kQRackUnit = {"QRack", [] { return new CQRackTemplate; }, eDeviceQRack, 8208, kTrivexHeader, 13, 30,
                               405, 52, 150, 0, 16, 23, 1,
                               {{1, 0}, {2, 93}, {3, 1}, {13, 95}, {66, 106}, {88, 64}, {96, 116}, {104, 124},
                                {123, 134}, {137, 143}, {141, 89}, {142, 91}, {143, 90}, {144, 92}, {149, 148}}};
const UnitLayout kBrixelUnit = {"Brixel", [] { return new CBrixelTemplate; }, eDeviceBrixel, 1808, kBrixelHeader, 13, 0,
                                185, 30, 54, 0, 16, 23, 1,
                                {{22, 21}, {23, 22}, {45, 44}, {47, 46}, {48, 48}, {49, 47}, {50, 49}, {51, 50}}};

// A message of the unit from its layout: the header, blank names, every record a CC whose number
// and name tell the record, the Trivex's layout marker, the closing byte.
std::vector<unsigned char> UnitMessage(const UnitLayout& unit)
{
    // Bytes not set below stay zero, and the round-trip test expects those back unchanged too.
    std::vector<unsigned char> bytes(unit.size, 0);
    std::copy(unit.header.begin(), unit.header.end(), bytes.begin());
    for (std::size_t i = 0; i < 16; ++i)
        bytes[unit.nameOffset + i] = ' ';
    // The offset is part of the loop condition because 0 means no maker name. Without it the
    // blanks would overwrite the header from byte 0.
    for (std::size_t i = 0; unit.mfrOffset != 0 && i < 13; ++i)
        bytes[unit.mfrOffset + i] = ' ';
    for (std::size_t k = 0; k < unit.recordCount; ++k)
    {
        const std::size_t record = unit.records + k * unit.recordSize;
        const std::string name = "R" + std::to_string(k + 1);
        for (std::size_t i = 0; i < 16; ++i)
            bytes[record + unit.recordName + i] = i < name.size() ? static_cast<unsigned char>(name[i]) : ' ';
        bytes[record + unit.recordType] = unit.ccCode;
        // The remainder keeps the value within the 7 bits of a MIDI data byte. Record 137 gives
        // 136 % 128 = 8.
        bytes[record + unit.recordLSB] = static_cast<unsigned char>(k % 128);
    }
    if (unit.kind == eDeviceTrivex)
        bytes[126] = 0x01;
    bytes.back() = 0xF7;
    return bytes;
}

// Without ok a failed decode is reported here as a test failure, but the test goes on. With ok the
// result is just handed back, for tests that expect a refusal. The template is returned in both
// cases, so its state after a refusal can be examined.
std::unique_ptr<COtherUnitTemplate> Decoded(const UnitLayout& unit, const std::vector<unsigned char>& bytes, bool* ok = nullptr)
{
    std::unique_ptr<COtherUnitTemplate> unitTemplate(unit.create());
    std::size_t position = 0;
    const bool decoded = unitTemplate->FromSysEx(RawStream(bytes), position);
    if (ok)
        *ok = decoded;
    else
        EXPECT_TRUE(decoded) << unit.name;
    return unitTemplate;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UnitLayout. Without it, failure messages would show the parameter as raw bytes.
void PrintTo(const UnitLayout& unit, std::ostream* out)
{
    *out << unit.name;
}

class OtherUnitTemplate : public ::testing::TestWithParam<UnitLayout>
{
};
} // namespace

TEST_P(OtherUnitTemplate, MessageFromTheLayoutIsDetectedAndDecoded)
{
    const UnitLayout& unit = GetParam();
    const std::vector<unsigned char> bytes = UnitMessage(unit);
    EXPECT_EQ(DetectTemplateType(RawStream(bytes)), unit.kind);
    const auto decoded = Decoded(unit, bytes);
    EXPECT_EQ(decoded->GetSysExSize(), static_cast<int>(unit.size));
    EXPECT_EQ(decoded->GetLocalData().GetNameBytes(), std::string(16, ' '));
    // The name fields are blank here, and a Trivex message like that counts as new. For the other
    // units the second half is true, so nothing is asked of them.
    EXPECT_TRUE(decoded->IsNew() || unit.kind != eDeviceTrivex);
}

TEST_P(OtherUnitTemplate, RecordOrderPutsEachRecordOnItsControl)
{
    const UnitLayout& unit = GetParam();
    const auto decoded = Decoded(unit, UnitMessage(unit));
    // Name and number both lead back to the record. On the Trivex, {25, 31} expects control 31 to
    // be named "R25" with controller number 24.
    for (auto [record, control] : unit.orderSpots)
    {
        const CBaseControlState* state = decoded->GetControlState(control);
        // Stops the test before the null state would be dereferenced below.
        ASSERT_NE(state, nullptr) << control;
        EXPECT_EQ(state->GetName(), "R" + std::to_string(record)) << unit.name << " record " << record;
        EXPECT_EQ(state->GetType(), eMIDICC);
        EXPECT_EQ(state->GetMIDIControlLSBNum(), (record - 1) % 128);
    }

    // Every control holds one record, and the records left over are the states without an index.
    std::set<std::string> names;
    for (int index = 0; index <= decoded->GetLastControlIndex(); ++index)
        names.insert(decoded->GetControlState(index)->GetName().ToStdString());
    int further = 0;
    while (const CBaseControlState* state = decoded->GetFurtherState(further))
    {
        names.insert(state->GetName().ToStdString());
        ++further;
    }
    // The two checks need each other. The set shows that no record is lost, since the names R1, R2
    // and so on differ; the sum shows that none is held twice, which a set would hide.
    EXPECT_EQ(names.size(), unit.recordCount);
    EXPECT_EQ(static_cast<std::size_t>(decoded->GetLastControlIndex() + 1 + further), unit.recordCount);
    // Leftover records are not reachable through control indexes: one past the last gives null, as
    // does -1.
    EXPECT_EQ(decoded->GetControlState(decoded->GetLastControlIndex() + 1), nullptr);
    EXPECT_EQ(decoded->GetControlState(-1), nullptr);
}

TEST_P(OtherUnitTemplate, DecodedMessageIsReproducedWholly)
{
    const UnitLayout& unit = GetParam();
    const auto decoded = Decoded(unit, UnitMessage(unit));
    const CSysExStream& mask = decoded->GetMask();
    for (std::size_t i = 0; i < mask.size(); ++i)
        EXPECT_EQ(mask[i], 0) << "offset " << i;
    // Compares with a message built afresh, so the zero padding between the known fields counts as
    // well.
    EXPECT_EQ(decoded->BuildSysEx(), RawStream(UnitMessage(unit)));
}

TEST_P(OtherUnitTemplate, NewTemplateEncodesToItsSize)
{
    const UnitLayout& unit = GetParam();
    std::unique_ptr<COtherUnitTemplate> fresh(unit.create());
    const CSysExStream message = fresh->BuildSysEx();
    // An assertion that ends the test, because the header comparison below reads from the
    // message's start without checking its length.
    ASSERT_EQ(message.size(), unit.size);
    EXPECT_TRUE(message.IsValid());
    EXPECT_TRUE(std::equal(unit.header.begin(), unit.header.end(), message.data()));
    EXPECT_TRUE(fresh->IsNew());
    EXPECT_EQ(fresh->GetLocalData().GetName(), "Untitled");
    // A new template decodes as it was built.
    const auto again = Decoded(unit, message.GetBytes());
    EXPECT_EQ(again->BuildSysEx(), message);
}

TEST_P(OtherUnitTemplate, ShortAndForeignMessagesAreRefused)
{
    const UnitLayout& unit = GetParam();
    std::vector<unsigned char> shorter = UnitMessage(unit);
    shorter.pop_back();
    // Starts true so that the first refusal has to come from the decode; the later calls overwrite
    // it.
    bool ok = true;
    Decoded(unit, shorter, &ok);
    EXPECT_FALSE(ok) << "one byte short";

    std::vector<unsigned char> foreign = UnitMessage(unit);
    // Byte 4 is 0x02 in all four headers, so this one change makes the message foreign to each
    // unit while its length stays right.
    foreign[4] = 0x01;
    auto refused = Decoded(unit, foreign, &ok);
    EXPECT_FALSE(ok) << "family byte 0x01";
    // A refused message leaves nothing behind in the template.
    EXPECT_TRUE(refused->GetRawBytes().empty());

    foreign = UnitMessage(unit);
    // Bytes 1 to 3 form the three-byte manufacturer ID that begins with 0x00; this changes its
    // middle byte.
    foreign[2] = 0x21;
    Decoded(unit, foreign, &ok);
    EXPECT_FALSE(ok) << "another maker";

    std::unique_ptr<COtherUnitTemplate> unitTemplate(unit.create());
    // The buffer has the right size, but from position 1 one byte too few remains.
    std::size_t position = 1;
    EXPECT_FALSE(unitTemplate->FromSysEx(RawStream(UnitMessage(unit)), position)) << "counted from the position";
    // A start beyond the end has to be refused without reading.
    position = unit.size + 10;
    EXPECT_FALSE(unitTemplate->FromSysEx(RawStream(UnitMessage(unit)), position));

    // The short lengths sit around the headers: 0 is empty, 5 ends within even the JV's six bytes,
    // and 13 is the longer header with nothing after it.
    for (std::size_t length : {std::size_t(0), std::size_t(5), std::size_t(13), unit.size / 2})
    {
        std::vector<unsigned char> truncated = UnitMessage(unit);
        truncated.resize(length);
        Decoded(unit, truncated, &ok);
        EXPECT_FALSE(ok) << length;
    }
}

// Units pad names with NULs as well as blanks: "Vol" and 13 NULs is the name "Vol", and a NUL
// inside a name is a blank. Carried into this edition's template and saved, no name holds a NUL.
TEST_P(OtherUnitTemplate, NamesPaddedWithNULsHoldNoNUL)
{
    const UnitLayout& unit = GetParam();
    std::vector<unsigned char> bytes = UnitMessage(unit);
    // Fills the rest of the field with NULs, replacing the blanks that UnitMessage() put there.
    const auto setField = [&bytes](std::size_t at, std::size_t length, const std::string& text) {
        for (std::size_t i = 0; i < length; ++i)
            bytes[at + i] = i < text.size() ? static_cast<unsigned char>(text[i]) : 0x00;
    };
    setField(unit.records + unit.recordName, 16, "Vol");
    // The explicit length keeps the characters after the NUL; built from the literal alone, the
    // string would end at "Vo".
    setField(unit.records + unit.recordSize + unit.recordName, 16, std::string("Vo\0l", 4));
    setField(unit.records + 2 * unit.recordSize + unit.recordName, 16, "");
    setField(unit.nameOffset, 16, std::string("Ke\0ys", 5));
    if (unit.mfrOffset != 0)
        setField(unit.mfrOffset, 13, "Orvanta");

    // The records are the CCs numbered from 0 in record order.
    const auto decoded = Decoded(unit, bytes);
    // Searches by number because a record's control index differs from unit to unit. On the Q-Rack
    // the numbers 0 to 2 occur twice, and the lowest control index wins.
    const auto nameOfRecord = [&decoded](int lsb) {
        for (int index = 0; index <= decoded->GetLastControlIndex(); ++index)
            if (decoded->GetControlState(index)->GetMIDIControlLSBNum() == lsb)
                return decoded->GetControlState(index)->GetName();
        // Must not be an empty string, or a missing third record would pass as the one with the
        // empty name.
        return wxString("<no such record>");
    };
    EXPECT_EQ(nameOfRecord(0), "Vol");
    EXPECT_EQ(nameOfRecord(1), "Vo l");
    EXPECT_EQ(nameOfRecord(2), "");
    // The trailing NULs are dropped, whereas a field of 16 blanks comes back as 16 blanks in the
    // layout test.
    EXPECT_EQ(decoded->GetLocalData().GetNameBytes(), "Ke ys");
    if (unit.mfrOffset != 0)
    {
        EXPECT_EQ(decoded->GetLocalData().GetMfrNameBytes(), "Orvanta");
    }

    CTrivexQXTemplate target;
    bool converted = false;
    ASSERT_TRUE(LoadTemplateSysEx(RawStream(bytes), target, converted));
    // Reading the saved message into a second template checks what was really written, not just
    // what the converted one holds in memory.
    CTrivexQXTemplate saved;
    std::size_t position = 0;
    ASSERT_TRUE(saved.FromSysEx(target.ToSysEx(), position));
    EXPECT_EQ(saved.GetLocalData().GetName(), "Ke ys");
    std::set<std::string> imported;
    for (std::size_t k = 0; k < target.GetImportedControlCount(); ++k)
        imported.insert(target.GetImportedControl(k)->GetName().ToStdString());
    EXPECT_EQ(imported.count("Vol"), 1u);
    EXPECT_EQ(imported.count("Vo l"), 1u);
    bool placed = false;
    for (int index = 0; index <= saved.GetLastControlIndex(); ++index)
    {
        const std::string name = saved.GetControlState(index)->GetName().ToStdString();
        EXPECT_EQ(name.find('\0'), std::string::npos) << "control " << index;
        placed = placed || name == "Vol";
    }
    EXPECT_TRUE(placed) << "the first record lands on a control and is saved as \"Vol\"";
}

// GoogleTest accepts only letters, digits and underscores in these names, so UnitLayout::name must
// have no blanks or hyphens.
INSTANTIATE_TEST_SUITE_P(Units, OtherUnitTemplate, ::testing::Values(kTrivexUnit, kTrivexJVUnit, kQRackUnit, kBrixelUnit),
                         [](const ::testing::TestParamInfo<UnitLayout>& info) { return std::string(info.param.name); });

// A plain TEST can share the suite name because the parameterised suite runs as
// Units/OtherUnitTemplate.
TEST(OtherUnitTemplate, LongerMessagesAreRefusedExceptOnTheJV)
{
    bool ok = true;
    for (const UnitLayout& unit : {kTrivexUnit, kQRackUnit, kBrixelUnit})
    {
        std::vector<unsigned char> longer = UnitMessage(unit);
        // The old closing byte is cleared so that 0xF7 stands just at the new end, and the refusal
        // comes from the extra byte and not from an early terminator.
        longer.back() = 0;
        longer.push_back(0xF7);
        Decoded(unit, longer, &ok);
        EXPECT_FALSE(ok) << unit.name;
    }
    // A JV message of 1306 bytes decodes; what follows the last record is ignored.
    std::vector<unsigned char> longer = UnitMessage(kTrivexJVUnit);
    // Offset 1304, the first byte after the 49 records.
    longer.back() = 0x11;
    longer.push_back(0xF7);
    const auto decoded = Decoded(kTrivexJVUnit, longer, &ok);
    EXPECT_TRUE(ok);
    // Raw bytes and mask take the length of the message received, not the unit's usual 1305.
    EXPECT_EQ(decoded->GetRawBytes().size(), 1306u);
    EXPECT_EQ(decoded->GetMask().size(), 1306u);
}

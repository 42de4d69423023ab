/*
 * Holds the QX local data block, with the group record embedded at bytes 86 to 89. Settings the
 * editor understands go through the base class's setters, while unit bytes, the unit block, the
 * row-select bytes and the record count and size are kept as read, so that writing can put them
 * back. Names are padded by a helper, and the group record is written in place by m_groups.
 */
#include "model/TrivexQXLocals.h"

#include <algorithm>

#include "model/UnitText.h"

const CTrivexQXLocals::RowSelectData CTrivexQXLocals::kDefaultRowSelectData = {
    0x00, 0x19, 0x00, 0x01, 0x00, 0x21, 0x00, 0x09, 0x00, 0x39, 0x00, 0x11, 0x00, 0x29, 0x00, 0x31};

namespace
{
// Pick-up is bit 0 and snapshot bit 1, the reverse of the plain Trivex block, so the masks of the
// two can't be shared. Aftertouch is stored as off: pick-up on with snapshot and aftertouch off
// gives 0x05.
const unsigned char kPotPickup = 0x01;
const unsigned char kAutoSnapshot = 0x02;
const unsigned char kAftertouchOff = 0x04;

// A name's stored characters, then blanks up to the field's length.
void PutName(unsigned char* field, const std::string& bytes, std::size_t length)
{
    // Bytes beyond the field's length are cut off; a shorter name leaves no old bytes behind, as
    // the blanks reach the end of the field.
    for (std::size_t i = 0; i < length; ++i)
        field[i] = CSysExStream::DataByte(i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : ' ');
}

wxString ReadName(const unsigned char* field, std::size_t length)
{
    return UnitBytesToText(reinterpret_cast<const char*>(field), length);
}
} // namespace

CTrivexQXLocals::CTrivexQXLocals()
{
    CTrivexQXLocals::SetDefaults();
}

void CTrivexQXLocals::SetDefaults()
{
    // Unit bytes are numbered from 1 by their accessors, so the 3 and the 5 here are unit bytes 6
    // and 7.
    m_unitBytes = {0, 0, 0, 0, 0, 3, 5, 0};
    m_controlRecordCount = kControlRecordCount;
    m_controlRecordSize = kControlRecordSize;
    m_unitBlock1.fill(0);
    m_rowSelectData = kDefaultRowSelectData;
    m_groups.SetData(CTemplateGroupData());
    CTemplateLocalData::SetDefaults();
}

// An index outside 1 to kNumUnitBytes reads as 0, and the setter ignores it.
unsigned char CTrivexQXLocals::GetUnitByte(int index) const
{
    return index >= 1 && index <= kNumUnitBytes ? m_unitBytes[index - 1] : 0;
}

void CTrivexQXLocals::SetUnitByte(int index, unsigned char value)
{
    if (index >= 1 && index <= kNumUnitBytes)
        m_unitBytes[index - 1] = value;
}

bool CTrivexQXLocals::FromSysEx(const CSysExStream& stream, std::size_t& position)
{
    if (stream.RemainingFrom(position) < kSize)
        return false;
    // The groups are read first, through a position of their own: should that fail, the names and
    // other local settings are still unchanged, and the caller's position hasn't moved.
    std::size_t groupsPosition = position + 86;
    if (!m_groups.FromSysEx(stream, groupsPosition))
        return false;

    const unsigned char* block = stream.data() + position;
    SetName(ReadName(block, kNameLength));
    SetMfrName(ReadName(block + 35, kMfrNameLength));
    SetReservedByte1(block[48]);
    SetUnitByte(1, block[49]);
    SetUnitByte(2, block[50]);
    SetUnitByte(3, block[51]);
    // Byte 51 feeds two settings: the raw value goes to unit byte 3 and the flag only notes
    // whether it is nonzero. A 5 gives unit byte 3 = 5 and flag 1; the writer takes the byte from
    // unit byte 3.
    SetUnitFlag(block[51] != 0 ? 1 : 0);
    SetNumGroupPages(block[52]);
    SetGroupPageNumber(block[53]);
    SetUnitByte(4, block[54]);
    // The count and size are stored without being compared with the defaults, and go out again as
    // they came in.
    m_controlRecordCount = block[55];
    m_controlRecordSize = block[56];
    SetUnitByte(5, block[57]);
    std::copy(block + 58, block + 58 + kUnitBlock1Size, m_unitBlock1.begin());
    std::copy(block + 68, block + 68 + kRowSelectSize, m_rowSelectData.begin());
    SetUnitByte(6, block[84]);
    SetUnitByte(7, block[85]);
    SetReservedByte2(block[90]);
    SetReservedByte3(block[91]);
    SetVelocityCurve(block[92]);
    SetOctave(block[93]);
    SetPotPickup((block[94] & kPotPickup) != 0);
    SetAutoSnapshot((block[94] & kAutoSnapshot) != 0);
    SetAftertouch((block[94] & kAftertouchOff) == 0);
    SetUnitByte(8, block[95]);
    position += kSize;
    return true;
}

CSysExStream CTrivexQXLocals::ToSysEx()
{
    CSysExStream stream;
    stream.Reserve(kSize);
    AppendSysEx(stream);
    return stream;
}

void CTrivexQXLocals::AppendSysEx(CSysExStream& message)
{
    unsigned char* const block = message.Extend(kSize);
    auto put = [block](std::size_t at, int value) { block[at] = CSysExStream::DataByte(value); };
    PutName(block, GetNameBytes(), kNameLength);
    PutName(block + 35, GetMfrNameBytes(), kMfrNameLength);
    put(48, GetReservedByte1());
    put(49, GetUnitByte(1));
    put(50, GetUnitByte(2));
    put(51, GetUnitByte(3));
    // Fewer than two pages count as no paging, and both bytes become 0: a count of 1 with page 1
    // is written as 0, 0, while 4 pages with page 2 are written as 4, 2.
    const bool pages = GetNumGroupPages() > 1;
    put(52, pages ? GetNumGroupPages() : 0);
    put(53, pages ? GetGroupPageNumber() : 0);
    put(54, GetUnitByte(4));
    put(55, m_controlRecordCount);
    put(56, m_controlRecordSize);
    put(57, GetUnitByte(5));
    for (std::size_t i = 0; i < kUnitBlock1Size; ++i)
        put(58 + i, m_unitBlock1[i]);
    for (std::size_t i = 0; i < kRowSelectSize; ++i)
        put(68 + i, m_rowSelectData[i]);
    put(84, GetUnitByte(6));
    put(85, GetUnitByte(7));
    // Fills bytes 86 to 89 in place; an append would land behind the block, which already has its
    // full length.
    m_groups.WriteRecord(block + 86);
    put(90, GetReservedByte2());
    put(91, GetReservedByte3());
    put(92, GetVelocityCurve());
    put(93, GetOctave());
    put(94, (HasPotPickup() ? kPotPickup : 0) | (HasAutoSnapshot() ? kAutoSnapshot : 0) |
                (HasAftertouch() ? 0 : kAftertouchOff));
    put(95, GetUnitByte(8));
}

/*
 * Holds a whole template as objects and converts it to and from one message of fixed size. Parsing
 * checks the size and the header, turns stray framing bytes into 0 and then reads the fields
 * strictly in message order. Building writes the same fields in the same order, so a change to one
 * side needs the matching change on the other and in the offsets behind the reserved bits. The
 * unit's control states sit in one array by control index; the record order table is applied only
 * on the way to and from the message.
 */
#include "model/TrivexQXTemplate.h"

#include <wx/defs.h>

#include "model/FourteenBit.h"
#include "model/ModelHost.h"
#include "model/ModelServices.h"
#include "model/TrivexQXControlRecord.h"

namespace
{
// Offsets in the message.
const std::size_t kFlagsOffset = 110;
// These offsets serve GetReservedBits; parsing and building reach the same places by advancing
// through the message, so a layout change has to be made in both.
const std::size_t kZonesOffset = 111;
const std::size_t kFillerOffset = 187;
const std::size_t kFillerSize = 232;
const std::size_t kRecordsOffset = 419;
const std::size_t kLocalsOffset = CSysExHeader::kSize;
// Local data starts at 13, which puts the key flags at 13 + 94 = 107 and the group record at 13 +
// 86 = 99.
const std::size_t kKeyFlagsOffset = kLocalsOffset + 94;
const std::size_t kGroupsOffset = kLocalsOffset + 86;

const unsigned char kZonesEnabledBit = 0x01;
const unsigned char kSecondFlagBit = 0x04;

const int kFirstDrumControl = 70;
const int kNumDrumControls = 8;

const int kPitchBendWheel = 64;
const int kModWheel = 65;

const int kSettingByteAAfterLoad = 7;

const CTrivexQXTemplate::OptionBlock kDefaultOptionBlock = {0x00, 0x01, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00};

const char* const kBrokenRecordCountNotice = "Fixing broken template NUMCMN";
const char* const kBrokenRecordSizeNotice = "Fixing broken template PGCNSIZE";
const char* const kBrokenRowSelectNotice = "This template has corrupted row select default data - fixing it.";
} // namespace

// Together with IsButtonControl this splits 0-85 without gap or overlap, and both are false for
// everything else. GetControlState relies on that: 62 is a button, 63 is continuous, 86 is
// neither.
bool CTrivexQXTemplate::IsContinuousControl(int index)
{
    return (index >= 0 && index <= 23) || (index >= 63 && index <= 69) || (index >= 78 && index <= 85);
}

bool CTrivexQXTemplate::IsButtonControl(int index)
{
    return (index >= 24 && index <= 62) || (index >= 70 && index <= 77);
}

CTrivexQXTemplate::CTrivexQXTemplate()
{
    // Every state is newly constructed, which resets it.
    SetDefaultsOtherThanStates();
}

// Takes other by non-const reference because the copy goes through its message, and building a
// message is not a const operation here.
CTrivexQXTemplate::CTrivexQXTemplate(CTrivexQXTemplate& other) : CEditorTemplate()
{
    Assign(other);
}

wxString CTrivexQXTemplate::GetTitle()
{
    return m_locals.GetMfrName() + " - " + m_locals.GetName();
}

void CTrivexQXTemplate::SetName(const wxString& name)
{
    m_locals.SetName(name);
}

void CTrivexQXTemplate::SetDefaults()
{
    // The states without an index keep what they hold.
    for (int i = 0; i < kTrivexQXNumControls; ++i)
        m_states[i].Reset();
    // Has to follow the resets, because it also sets up the two wheels, controls 64 and 65, whose
    // states the loop has just reset.
    SetDefaultsOtherThanStates();
}

void CTrivexQXTemplate::SetDefaultsOtherThanStates()
{
    m_header = CTrivexQXSysExHeader();
    m_locals.SetDefaults();
    m_settingBytes[eSettingA] = kSettingByteAAfterLoad;
    m_zonesEnabled = false;
    m_secondFlag = false;
    m_zones[0].Reset(true);
    for (int i = 1; i < kNumZones; ++i)
        m_zones[i].Reset(false);
    m_optionBlock = kDefaultOptionBlock;
    m_settingBytes[eSettingD] = 0;
    m_settingBytes[eSettingE] = 0;
    m_settingBytes[eSettingB] = 18;
    m_settingBytes[eSettingC] = 52;
    m_fileName.clear();
    // The wheels are the only controls that a new template assigns; the constructor and
    // SetDefaults both get them from here.
    m_states[kPitchBendWheel].SetControlType(eMIDIPitchBend, true);
    m_states[kPitchBendWheel].SetName("PitchBnd");
    m_states[kModWheel].SetControlType(eMIDICC, true);
    m_states[kModWheel].SetMIDIControlLSBNum(1);
    m_states[kModWheel].SetName("ModWheel");
    m_bNew = true;
}

CKeyboardZone* CTrivexQXTemplate::GetKeyboardZone(int index)
{
    return index >= 0 && index < kNumZones ? &m_zones[index] : nullptr;
}

void CTrivexQXTemplate::ValidateControls()
{
    // The three repairs below are independent, so one damaged template can show up to three
    // messages. Each compares with the constant the unit expects and writes that constant back,
    // which keeps a second call silent.
    CEditorTemplate::ValidateControls();
    IModelHost& host = GetModelHost();
    if (m_locals.GetControlRecordCount() != CTrivexQXLocals::kControlRecordCount)
    {
        host.ShowMessage(kBrokenRecordCountNotice, wxOK);
        m_locals.SetControlRecordCount(CTrivexQXLocals::kControlRecordCount);
    }
    if (m_locals.GetControlRecordSize() != CTrivexQXLocals::kControlRecordSize)
    {
        host.ShowMessage(kBrokenRecordSizeNotice, wxOK);
        m_locals.SetControlRecordSize(CTrivexQXLocals::kControlRecordSize);
    }
    if (m_locals.GetRowSelectData() != CTrivexQXLocals::kDefaultRowSelectData)
    {
        host.ShowMessage(kBrokenRowSelectNotice, wxOK);
        m_locals.SetRowSelectData(CTrivexQXLocals::kDefaultRowSelectData);
    }
    // Set without a message and without a comparison, unlike the repairs above.
    m_settingBytes[eSettingA] = kSettingByteAAfterLoad;
}

CBaseControlState* CTrivexQXTemplate::GetContinuousControlState(int index)
{
    return IsContinuousControl(index) ? &m_states[index] : nullptr;
}

CBaseControlState* CTrivexQXTemplate::GetButtonState(int index)
{
    return IsButtonControl(index) ? &m_states[index] : nullptr;
}

// Goes through the two virtual getters, so an override of either also takes effect here. Index 86
// becomes imported state 0 and 87 state 1; the subtraction cannot go negative because smaller
// indices never reach it, and a negative index ends as null.
CBaseControlState* CTrivexQXTemplate::GetControlState(int index)
{
    if (IsContinuousControl(index))
        return GetContinuousControlState(index);
    if (IsButtonControl(index))
        return GetButtonState(index);
    if (index >= kTrivexQXNumControls)
        return GetImportedControl(static_cast<std::size_t>(index - kTrivexQXNumControls));
    return nullptr;
}

// These states follow the indexed ones in the array, so index 0 is m_states[86] and index 3 is
// m_states[89]. Passing 86 to GetControlState gives an imported state instead.
CBaseControlState* CTrivexQXTemplate::GetUnindexedState(int index)
{
    return index >= 0 && index < kTrivexQXNumUnindexedStates ? &m_states[kTrivexQXNumControls + index] : nullptr;
}

// Maps a place in the message to a state: record 0 gives control 8, record 64 gives control 63,
// and record 86 has no control index and stands for itself. The record is not checked, so callers
// must stay within 0-89.
CBaseControlState& CTrivexQXTemplate::RecordState(int record)
{
    const int index = TrivexQXRecordControlIndex(record);
    return m_states[index >= 0 ? index : record];
}

bool CTrivexQXTemplate::IsTemplateMessage(const CSysExStream& stream)
{
    if (stream.size() != static_cast<std::size_t>(kSysExSize))
        return false;
    CTrivexQXSysExHeader header;
    std::size_t position = 0;
    return header.FromSysEx(stream, position) && header.GetByte(5) == CTrivexQXSysExHeader::kKindByte;
}

bool CTrivexQXTemplate::ParseSysEx(const CSysExStream& stream, std::size_t& position)
{
    // ParseFields reads without bounds checks and depends on this test of the exact size and
    // start.
    if (stream.size() != static_cast<std::size_t>(GetSysExSize()) || position != 0)
        return false;
    if (!m_header.FromSysEx(stream, position) || m_header.GetByte(5) != CTrivexQXSysExHeader::kKindByte)
        return false;
    if (stream.HasDataBytesOnlyInside())
    {
        ParseFields(stream, position);
        return true;
    }
    // A damaged message holds a framing byte among its data: every field reads it as the 0 that
    // an encoder writes for it, so that no value takes bits a data byte cannot carry (a 14-bit
    // value would take eight bits from its low byte, and the template would save something that
    // reads back otherwise).
    const CSysExStream data = stream.WithDataBytesOnlyInside();
    // The first header read has moved the position to 13 and may have stored a framing byte, so
    // the header is read once more from the cleaned copy.
    position = 0;
    m_header.FromSysEx(data, position);
    ParseFields(data, position);
    return true;
}

// Starts at 13, just after the header, and moves the position past each field; the order of the
// statements is therefore the layout itself.
void CTrivexQXTemplate::ParseFields(const CSysExStream& stream, std::size_t& position)
{
    // The size is known, so every read below is inside the message.
    m_locals.FromSysEx(stream, position);
    m_settingBytes[eSettingA] = stream[position++];
    const unsigned char flags = stream[position++];
    m_zonesEnabled = (flags & kZonesEnabledBit) != 0;
    m_secondFlag = (flags & kSecondFlagBit) != 0;
    for (CTrivexQXKeyboardZone& zone : m_zones)
        zone.FromSysEx(stream, position);
    // The pad types are kept in the local data object, although the message holds them outside its
    // 96-byte block, at 151 and 152.
    m_locals.SetPadXType(stream[position++]);
    m_locals.SetPadYType(stream[position++]);
    m_settingBytes[eSettingD] = stream[position++];
    m_settingBytes[eSettingE] = stream[position++];
    // Controls 70-77 are filled from two places: their auto-off time and off sync come from these
    // tables, the rest from their own records further on. Control 70 has its time at 155-156,
    // control 77 at 169-170.
    for (int i = 0; i < kNumDrumControls; ++i, position += 2)
        m_states[kFirstDrumControl + i].SetDrumAutoOffTime(Join14Bit(stream[position], stream[position + 1]));
    for (int i = 0; i < kNumDrumControls; ++i)
        m_states[kFirstDrumControl + i].SetDrumOffSync(stream[position++]);
    for (unsigned char& byte : m_optionBlock)
        byte = stream[position++];
    // Moves from 187 to 419, where the first record must start.
    position += kFillerSize;
    for (int record = 0; record < kTrivexQXNumRecords; ++record)
        ReadTrivexQXControl(RecordState(record), stream, position);
    m_settingBytes[eSettingB] = stream[position++];
    m_settingBytes[eSettingC] = stream[position++];
    ++position; // the closing byte is not examined
}

CSysExStream CTrivexQXTemplate::BuildSysEx()
{
    CSysExStream message;
    BuildSysExInto(message);
    return message;
}

// Clears the caller's buffer first, so it can be used again for one message after another;
// reserving the full size up front avoids growth while the fields are appended.
void CTrivexQXTemplate::BuildSysExInto(CSysExStream& message)
{
    message.Clear();
    message.Reserve(kSysExSize);
    // Only the first byte of the message may be 0xF0 and only the last 0xF7.
    unsigned char* const header = message.Extend(CSysExHeader::kSize);
    header[0] = CSysExStream::kStart;
    for (std::size_t i = 1; i < CSysExHeader::kSize; ++i)
        header[i] = CSysExStream::DataByte(m_header.GetByte(i));
    m_locals.AppendSysEx(message);
    message.PushDataByte(m_settingBytes[eSettingA]);
    // With both flags on this gives 0x05. The other bits are written as 0 and reported as reserved
    // by GetReservedBits.
    message.PushDataByte((m_zonesEnabled ? kZonesEnabledBit : 0) | (m_secondFlag ? kSecondFlagBit : 0));
    for (CTrivexQXKeyboardZone& zone : m_zones)
        zone.AppendSysEx(message);
    message.PushDataByte(m_locals.GetPadXType() & 0xFF);
    message.PushDataByte(m_locals.GetPadYType() & 0xFF);
    message.PushDataByte(m_settingBytes[eSettingD]);
    message.PushDataByte(m_settingBytes[eSettingE]);
    for (int i = 0; i < kNumDrumControls; ++i)
    {
        // The two halves go out in the order in which ParseFields hands them to Join14Bit.
        const auto time = Split14Bit(m_states[kFirstDrumControl + i].GetDrumAutoOffTime());
        message.PushDataByte(time.first);
        message.PushDataByte(time.second);
    }
    for (int i = 0; i < kNumDrumControls; ++i)
        message.PushDataByte(m_states[kFirstDrumControl + i].GetDrumOffSync());
    for (unsigned char byte : m_optionBlock)
        message.PushDataByte(byte);
    message.AppendNulls(kFillerSize);
    // Room for all records is added in one step and each is written at its own place, record 89 at
    // 89 * 41 = 3649 within the block. Nothing may be appended while this pointer is in use, since
    // growth could move the buffer.
    unsigned char* const records = message.Extend(kTrivexQXNumRecords * kTrivexQXControlRecordSize);
    for (int record = 0; record < kTrivexQXNumRecords; ++record)
        WriteTrivexQXControl(RecordState(record), records + static_cast<std::size_t>(record) * kTrivexQXControlRecordSize);
    message.PushDataByte(m_settingBytes[eSettingB]);
    message.PushDataByte(m_settingBytes[eSettingC]);
    // The end byte has bit 7 set, so it must go in as a plain byte and not as a data byte.
    message.PushByte(CSysExStream::kEnd);
}

// Returns a mask of the bits at a message position that carry no field. Bit 7 is never in the
// mask, because a data byte cannot hold it; 0 means that no bit is reported as reserved.
unsigned char CTrivexQXTemplate::GetReservedBits(std::size_t position) const
{
    if (position == kFlagsOffset)
        return static_cast<unsigned char>(0x7F & ~(kZonesEnabledBit | kSecondFlagBit));
    if (position == kKeyFlagsOffset)
        return 0x78; // bits 0-2: pot pick-up, auto snapshot, aftertouch off
    if (position == kGroupsOffset)
        return 0x60; // keyboard channel and its common-channel bit
    if (position == kGroupsOffset + 1 || position == kGroupsOffset + 3)
        return 0x20; // port enables and the own-ports bit
    if (position >= kZonesOffset && position < kZonesOffset + kNumZones * CTrivexQXKeyboardZone::kSize)
    {
        // Reduces the position to a byte within its zone record: with records of 10 bytes, 117 and
        // 127 both give byte 6, and bytes 7 to 9 are unused.
        const std::size_t byte = (position - kZonesOffset) % CTrivexQXKeyboardZone::kSize;
        if (byte == 6)
            return 0x78; // bits 0-2: pitch bend, mod wheel, aftertouch
        return byte >= 7 ? 0x7F : 0;
    }
    if (position >= kFillerOffset && position < kRecordsOffset)
        return 0x7F;
    if (position >= kRecordsOffset && position < kRecordsOffset + kTrivexQXNumRecords * kTrivexQXControlRecordSize)
    {
        // The same reduction for control records: 419 + 13 = 432 is the option byte of record 0,
        // and 473 that of record 1.
        const std::size_t byte = (position - kRecordsOffset) % kTrivexQXControlRecordSize;
        if (byte == 13)
            return 0x60; // bits 0-4: option flags A and B, the action
    }
    return 0;
}

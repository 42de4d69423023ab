#include "model/TrivexKeyboardZone.h"

#include "model/SysExBlock.h"
#include "model/SysExFieldTable.h"

namespace
{
using Zone = CKeyboardZone;

const SysExField<Zone> kZoneFields[] = {
    MemberField<&Zone::GetMIDIChannel, &Zone::SetMIDIChannel>(0, 0x0F),
    MemberField<&Zone::IsUSBPortEnabled, &Zone::EnableUSBPort>(0, 0x10),
    MemberField<&Zone::IsMIDIPort1Enabled, &Zone::EnableMIDIPort1>(0, 0x20),
    MemberField<&Zone::IsMIDIPort2Enabled, &Zone::EnableMIDIPort2>(0, 0x40),
    MemberField<&Zone::GetVelocityOffset, &Zone::SetVelocityOffset>(1, 0xFF),
    MemberField<&Zone::GetTranspose, &Zone::SetTranspose>(4, 0xFF),
    MemberField<&Zone::HasPitchBend, &Zone::SetPitchBend>(5, 0x01),
    MemberField<&Zone::HasModWheel, &Zone::SetModWheel>(5, 0x02),
    MemberField<&Zone::HasAftertouch, &Zone::SetAftertouch>(5, 0x04),
};
const std::size_t kBottomNote = 2;
const std::size_t kTopNote = 3;
} // namespace

bool CTrivexKeyboardZone::FromSysEx(const CSysExStream& stream, std::size_t& position)
{
    CSysExBlock record(kRecordSize);
    if (!record.Take(stream, position))
        return false;
    DecodeSysExFields(kZoneFields, record, 0, static_cast<Zone&>(*this));
    // The zone accepts a bottom note only up to its top note: set the bottom again once the new
    // top stands, so that the order of the two never drops a valid range.
    SetBottomNote(record[kBottomNote]);
    SetTopNote(record[kTopNote]);
    SetBottomNote(record[kBottomNote]);
    return true;
}

CSysExStream CTrivexKeyboardZone::ToSysEx()
{
    CSysExBlock record(kRecordSize);
    EncodeSysExFields(kZoneFields, static_cast<const Zone&>(*this), record, 0);
    record.Set(kBottomNote, static_cast<unsigned char>(GetBottomNote()));
    record.Set(kTopNote, static_cast<unsigned char>(GetTopNote()));
    return record.ToSysEx();
}

/*
 * Reads and writes the message of the 61-control unit, accepting two layouts but writing one.
 * Parsing works on a copy, which is first moved into the current layout if its marker bit is
 * clear, so the field reads that follow know a single layout. The control records are handled by
 * the base class, driven by the shape defined here, which supplies the record order and the
 * functions for one record.
 */
#include "model/TrivexTemplate.h"

#include "model/SysExBlock.h"
#include "model/TrivexControlRecord.h"

namespace
{
const int kNumControls = 61;
const int kFirstButton = 31;
const int kNumStepButtons = 30; // buttons 31 to 60, in index order

const std::size_t kLayoutMarker = 126;
const unsigned char kCurrentLayoutBit = 0x01;
const std::size_t kMarkerAndNulls = 19; // the marker, then 18 bytes 0x00
const std::size_t kNulls = 18;
const std::size_t kOlderLayoutFirst = 52; // offsets 52-122 of an older dump stand at 55-125 now
const std::size_t kOlderLayoutLast = 122;
const std::size_t kOlderLayoutShift = 3;
// Pad types 0 and step 1, as a new template has them.
const unsigned char kOlderLayoutMissingByte = 0;

const unsigned char kDefaultTrailing1 = 18;
const unsigned char kDefaultTrailing2 = 52;

// Each run names a record kind with its first and last control, and the position in the list
// decides the place in the message. Records 0-23 are controls 0-23, records 24-47 buttons 31-54,
// record 48 control 24 and record 49 button 60. The runs must cover all 61 controls once.
const RecordRun kTrivexRecordOrder[] = {
    {kContinuousRecord, 0, 23}, {kButtonRecord, 31, 54},     {kContinuousRecord, 24, 24},
    {kButtonRecord, 60, 60},    {kContinuousRecord, 26, 26}, {kContinuousRecord, 25, 25},
    {kContinuousRecord, 27, 27}, {kContinuousRecord, 29, 29}, {kButtonRecord, 55, 59},
    {kContinuousRecord, 28, 28}, {kContinuousRecord, 30, 30},
};

const COtherUnitTemplate::Shape kTrivexShape = {
    kNumControls, 0, CTrivexTemplate::IsContinuousIndex, kTrivexRecordOrder,
    sizeof kTrivexRecordOrder / sizeof kTrivexRecordOrder[0], ReadTrivexControl, WriteTrivexControl};
} // namespace

CTrivexTemplate::CTrivexTemplate() : COtherUnitTemplate(kTrivexShape), m_header(0)
{
    CTrivexTemplate::SetDefaults();
}

wxString CTrivexTemplate::GetTitle()
{
    return m_locals.GetMfrName() + " - " + m_locals.GetName();
}

void CTrivexTemplate::SetName(const wxString& name)
{
    m_locals.SetName(name);
}

void CTrivexTemplate::SetDefaults()
{
    m_header = CSysExHeader(0);
    m_locals.SetDefaults();
    m_optionByte = 0;
    m_zonesEnabled = false;
    m_zones[0].Reset(true);
    for (int i = 1; i < kNumZones; ++i)
        m_zones[i].Reset(false);
    ResetStates();
    m_trailing1 = kDefaultTrailing1;
    m_trailing2 = kDefaultTrailing2;
    MarkNewTemplate();
}

CKeyboardZone* CTrivexTemplate::GetKeyboardZone(int index)
{
    return index >= 0 && index < kNumZones ? &m_zones[static_cast<std::size_t>(index)] : nullptr;
}

// Expects a message that reaches at least to the marker, which ParseSysEx ensures by its size
// check. Setting the marker makes a second call leave the bytes alone.
bool CTrivexTemplate::UpgradeOlderLayout(CSysExStream& message, std::size_t start)
{
    if (message[start + kLayoutMarker] & kCurrentLayoutBit)
        return false;
    message[start + kLayoutMarker] |= kCurrentLayoutBit;
    // Copies from the top down because source and target overlap: 122 goes to 125 first and 52 to
    // 55 last. Going upwards would overwrite 55 before it had been moved to 58. The marker at 126
    // lies just beyond the last target.
    for (std::size_t offset = kOlderLayoutLast + 1; offset-- > kOlderLayoutFirst;)
        message[start + offset + kOlderLayoutShift] = message[start + offset];
    // The three bytes the older layout lacks: the pad X and pad Y types and the step of button 31,
    // which its buttons' steps began after. They take their defaults, never the stale bytes of
    // the steps that moved on.
    for (std::size_t offset = kOlderLayoutFirst; offset < kOlderLayoutFirst + kOlderLayoutShift; ++offset)
        message[start + offset] = kOlderLayoutMissingByte;
    return true;
}

bool CTrivexTemplate::ParseSysEx(const CSysExStream& stream, std::size_t& position)
{
    if (stream.size() != static_cast<std::size_t>(kSysExSize) || stream.RemainingFrom(position) < stream.size())
        return false;
    // The upgrade edits in place, and the caller's stream is const.
    CSysExStream message = stream;
    UpgradeOlderLayout(message, position);

    // A separate cursor leaves the caller's position unchanged when a later read fails.
    std::size_t at = position;
    if (!m_header.FromSysEx(message, at) || !m_locals.FromSysEx(message, at))
        return false;
    CSysExBlock settings(kNumStepButtons + 2);
    if (!settings.Take(message, at))
        return false;
    // The message holds the step less one, so a stored 0 is step 1; the 0 that the upgrade fills
    // in for button 31 therefore also becomes step 1.
    for (int i = 0; i < kNumStepButtons; ++i)
        GetButtonState(kFirstButton + i)->SetMultiStep(static_cast<unsigned char>(settings[static_cast<std::size_t>(i)] + 1));
    m_optionByte = settings[kNumStepButtons];
    m_zonesEnabled = (settings[kNumStepButtons + 1] & 0x01) != 0;
    for (CTrivexKeyboardZone& zone : m_zones)
        if (!zone.FromSysEx(message, at))
            return false;
    // Passes over offsets 126-144, as the marker was already dealt with by the upgrade; the
    // records start at 145.
    at += kMarkerAndNulls;
    if (!ReadRecords(message, at))
        return false;
    CSysExBlock trailing(2);
    if (!trailing.Take(message, at))
        return false;
    m_trailing1 = trailing[0];
    m_trailing2 = trailing[1];
    position = at + 1; // past the closing byte, which is not checked
    m_bNew = true;
    return true;
}

CSysExStream CTrivexTemplate::BuildSysEx()
{
    CSysExStream message = m_header.ToSysEx();
    message.Append(m_locals.ToSysEx());
    for (int i = 0; i < kNumStepButtons; ++i)
        message.PushDataByte(GetButtonState(kFirstButton + i)->GetMultiStep() - 1);
    message.PushDataByte(m_optionByte);
    message.PushDataByte(m_zonesEnabled ? 1 : 0);
    for (CTrivexKeyboardZone& zone : m_zones)
        message.Append(zone.ToSysEx());
    // Written with the bit set, so that ParseSysEx does not shift the fields of this message.
    message.PushDataByte(kCurrentLayoutBit);
    message.AppendNulls(kNulls);
    WriteRecords(message);
    message.PushDataByte(m_trailing1);
    message.PushDataByte(m_trailing2);
    message.PushByte(CSysExStream::kEnd);
    return message;
}

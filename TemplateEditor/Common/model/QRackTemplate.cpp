/*
 * Holds a whole Q-Rack template and converts it to and from its fixed-size message. ParseSysEx and
 * BuildSysEx visit the parts in the same order, and each part reads or writes its own bytes, so a
 * change to one method needs the matching change in the other. The control records are left to the
 * base class, which works from the shape defined here: the record order plus the two record
 * functions.
 */
#include "model/QRackTemplate.h"

#include "model/QRackControlRecord.h"
#include "model/SysExBlock.h"

namespace
{
const int kNumControls = 149;
// The state with index 149, one past the last control, which is filled by the last record of the
// order.
const int kNumFurtherStates = 1;
const std::size_t kFillerSize = 166;
const unsigned char kDefaultTrailing1 = 0x12;
const unsigned char kDefaultTrailing2 = 0x34;

const bool C = kContinuousRecord;
const bool B = kButtonRecord;
// Record n starts at byte 405 + 52 * (n - 1). Control 1 opens the second continuous run and is the
// third record, so it lies at 509. Index order is not kept throughout: control 91 comes before 90.
// The runs must add up to 150 records, or the trailing bytes no longer fall at 8205.
const RecordRun kQRackRecordOrder[] = {
    {C, 0, 0},    {B, 93, 93},   {C, 1, 7},     {B, 94, 94},   {C, 8, 9},     {B, 95, 95},   // records 1-13
    {C, 10, 16},  {B, 96, 96},   {C, 17, 18},   {B, 97, 97},                                 // 14-24
    {C, 19, 25},  {B, 98, 98},   {C, 26, 27},   {B, 99, 99},                                 // 25-35
    {C, 28, 34},  {B, 100, 100}, {C, 35, 36},   {B, 101, 101},                               // 36-46
    {C, 37, 43},  {B, 102, 102}, {C, 44, 45},   {B, 103, 103},                               // 47-57
    {C, 46, 51},  {B, 104, 106},                                                             // 58-66
    {C, 52, 57},  {B, 107, 109},                                                             // 67-75
    {C, 58, 59},  {B, 110, 111}, {C, 60, 61},   {B, 112, 113}, {C, 62, 63},   {B, 114, 115}, // 76-87
    {C, 64, 71},  {B, 116, 124},                                                             // 88-104
    {C, 72, 79},  {B, 125, 133},                                                             // 105-121
    {C, 80, 80},  {B, 134, 135}, {C, 81, 81},   {B, 136, 137}, {C, 82, 82},   {B, 138, 139}, // 122-137
    {C, 83, 83},  {B, 140, 141}, {C, 84, 84},   {B, 142, 142}, {C, 85, 85},   {B, 143, 143},
    {C, 86, 89},  {C, 91, 91},   {C, 90, 90},   {C, 92, 92},                                 // 138-144
    {B, 144, 148}, {B, 149, 149},                                                            // 145-150, the last without an index
};

const COtherUnitTemplate::Shape kQRackShape = {
    kNumControls, kNumFurtherStates, CQRackTemplate::IsContinuousIndex, kQRackRecordOrder,
    sizeof kQRackRecordOrder / sizeof kQRackRecordOrder[0], ReadQRackControl, WriteQRackControl};
} // namespace

CQRackTemplate::CQRackTemplate() : COtherUnitTemplate(kQRackShape), m_header(0)
{
    // Qualified because a virtual call made during construction goes no further than this class;
    // an override in a subclass would not run.
    CQRackTemplate::SetDefaults();
}

wxString CQRackTemplate::GetTitle()
{
    return m_locals.GetMfrName() + " - " + m_locals.GetName();
}

void CQRackTemplate::SetName(const wxString& name)
{
    m_locals.SetName(name);
}

void CQRackTemplate::SetDefaults()
{
    m_header = CSysExHeader(0);
    m_locals.SetDefaults();
    m_audio.SetDefaults();
    for (CQRackFXSettings& fx : m_fx)
        fx.SetDefaults();
    m_spareByte = 0;
    m_zonesEnabled = false;
    m_zones[0].Reset(true);
    for (int i = 1; i < kNumZones; ++i)
        m_zones[i].Reset(false);
    ResetStates();
    // The class initialises both trailing bytes to 0; a new template carries these values instead,
    // until a parsed message replaces them.
    m_trailing1 = kDefaultTrailing1;
    m_trailing2 = kDefaultTrailing2;
    MarkNewTemplate();
}

CKeyboardZone* CQRackTemplate::GetKeyboardZone(int index)
{
    // The range is tested on the signed index, before the cast would turn a negative one into a
    // huge position.
    return index >= 0 && index < kNumZones ? &m_zones[static_cast<std::size_t>(index)] : nullptr;
}

CQRackFXSettings* CQRackTemplate::GetFXSettings(int index)
{
    return index >= 0 && index < kNumFX ? &m_fx[static_cast<std::size_t>(index)] : nullptr;
}

bool CQRackTemplate::ParseSysEx(const CSysExStream& stream, std::size_t& position)
{
    // The whole stream has to be one message and all of it must still be unread, so a message
    // embedded in a longer stream is refused.
    if (stream.size() != static_cast<std::size_t>(kSysExSize) || stream.RemainingFrom(position) < stream.size())
        return false;
    // A local position is advanced, so the caller's moves only on success. The parts themselves
    // are read straight into the members: after a failure further on, those already read keep
    // their new values.
    std::size_t at = position;
    if (!m_header.FromSysEx(stream, at) || !m_locals.FromSysEx(stream, at) || !m_audio.FromSysEx(stream, at))
        return false;
    for (CQRackFXSettings& fx : m_fx)
        if (!fx.FromSysEx(stream, at))
            return false;
    CSysExBlock settings(2);
    if (!settings.Take(stream, at))
        return false;
    m_spareByte = settings[0];
    // Only bit 0 is kept; the other bits of this byte are written back as 0.
    m_zonesEnabled = (settings[1] & 0x01) != 0;
    for (CQRackKeyboardZone& zone : m_zones)
        if (!zone.FromSysEx(stream, at))
            return false;
    // Skips from 239 to 405, where the records begin.
    at += kFillerSize;
    if (!ReadRecords(stream, at))
        return false;
    CSysExBlock trailing(2);
    if (!trailing.Take(stream, at))
        return false;
    m_trailing1 = trailing[0];
    m_trailing2 = trailing[1];
    position = at + 1; // past the closing byte, which is not checked
    return true;
}

CSysExStream CQRackTemplate::BuildSysEx()
{
    CSysExStream message = m_header.ToSysEx();
    message.Append(m_locals.ToSysEx());
    message.Append(m_audio.ToSysEx());
    for (CQRackFXSettings& fx : m_fx)
        message.Append(fx.ToSysEx());
    message.PushDataByte(m_spareByte);
    message.PushDataByte(m_zonesEnabled ? 1 : 0);
    for (CQRackKeyboardZone& zone : m_zones)
        message.Append(zone.ToSysEx());
    message.AppendNulls(kFillerSize);
    WriteRecords(message);
    message.PushDataByte(m_trailing1);
    message.PushDataByte(m_trailing2);
    // 0xF7 lies above the 7-bit range of SysEx data, so it is not pushed as a data byte.
    message.PushByte(CSysExStream::kEnd);
    return message;
}

/*
 * Turns a JV message into the template's state and back, either framed by header and closing byte
 * or bare in bulk stream mode. The shape table gives the base class the record order and the two
 * record functions, and the inherited ReadRecords and WriteRecords handle the controls. Header,
 * local data and records must keep this order, since each step starts where the one before it
 * stopped.
 */
#include "model/TrivexJVTemplate.h"

#include "model/ModelHost.h"
#include "model/ModelServices.h"
#include "model/TrivexJVControlRecord.h"

namespace
{
const int kNumControls = 49;

// The third run goes down from 38 to 36, so those three records are in reverse. The six runs hold
// 18 + 18 + 3 + 3 + 6 + 1 = 49 controls.
const RecordRun kTrivexJVRecordOrder[] = {
    {kContinuousRecord, 0, 17}, {kButtonRecord, 18, 35},      {kButtonRecord, 38, 36},
    {kButtonRecord, 39, 41},    {kContinuousRecord, 42, 47}, {kButtonRecord, 48, 48},
};

const COtherUnitTemplate::Shape kTrivexJVShape = {
    kNumControls, 0, CTrivexJVTemplate::IsContinuousIndex, kTrivexJVRecordOrder,
    sizeof kTrivexJVRecordOrder / sizeof kTrivexJVRecordOrder[0], ReadTrivexJVControl, WriteTrivexJVControl};
} // namespace

CTrivexJVTemplate::CTrivexJVTemplate() : COtherUnitTemplate(kTrivexJVShape)
{
    CTrivexJVTemplate::SetDefaults();
}

wxString CTrivexJVTemplate::GetTitle()
{
    return m_locals.GetName();
}

void CTrivexJVTemplate::SetName(const wxString& name)
{
    m_locals.SetName(name);
}

void CTrivexJVTemplate::SetDefaults()
{
    m_header = CTrivexJVSysExHeader();
    m_locals.SetDefaults(); // keeps the ports byte of the last decode
    ResetStates();
    MarkNewTemplate();
}

bool CTrivexJVTemplate::ParseSysEx(const CSysExStream& stream, std::size_t& position)
{
    const bool bulkStream = GetModelHost().IsBulkStreamMode();
    const std::size_t needed = bulkStream ? kBulkStreamSize : kSysExSize;
    if (stream.RemainingFrom(position) < needed)
        return false;
    // Read through a copy, so that position moves only once the whole message has been taken.
    std::size_t at = position;
    if (!bulkStream && !m_header.FromSysEx(stream, at))
        return false;
    if (!m_locals.FromSysEx(stream, at) || !ReadRecords(stream, at))
        return false;
    position = bulkStream ? at : at + 1; // past the closing byte, which is not checked
    return true;
}

CSysExStream CTrivexJVTemplate::BuildSysEx()
{
    const bool bulkStream = GetModelHost().IsBulkStreamMode();
    CSysExStream message;
    if (!bulkStream)
        message = m_header.ToSysEx();
    message.Append(m_locals.ToSysEx());
    WriteRecords(message);
    if (!bulkStream)
        message.PushByte(CSysExStream::kEnd);
    return message;
}

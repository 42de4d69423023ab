/*
 * Holds a complete template and converts it to and from one fixed-size message. Parsing and
 * building walk the same sequence of header, local data, filler, control records and trailing
 * bytes, so a change to one must be matched in the other. The base class runs the records, guided
 * by the shape, which supplies the control counts, the record order and the two record functions.
 * Validation repairs the loaded data in place and reports once at the end.
 */
#include "model/BrixelTemplate.h"

#include <wx/defs.h>

#include "model/BrixelControlRecord.h"
#include "model/ModelHost.h"
#include "model/ModelServices.h"
#include "model/SysExBlock.h"

namespace
{
const int kNumControls = 51;
const int kNumFurtherStates = 3;
const std::size_t kFillerSize = 135;
const unsigned char kDefaultTrailing1 = 0x12;
const unsigned char kDefaultTrailing2 = 0x34;
const int kMaxSynthByControl = 4;
const std::size_t kRepairedRetainedByte = 3;

const char* const kRepairNotice = "Some controls in this template contain incorrect data.  They will be changed to the "
                                  "correct values - please save this template again.";

// Each run gives a record form with its first and last state number. The run 48 to 47 goes
// backwards, so the record of 48 comes before that of 47. The runs add up to 22 + 22 + 3 + 2 + 1 +
// 1 + 3 = 54 records, and their forms must agree with IsContinuousIndex.
const RecordRun kBrixelRecordOrder[] = {
    {kContinuousRecord, 0, 21},  {kButtonRecord, 22, 43},     {kContinuousRecord, 44, 46},
    {kContinuousRecord, 48, 47}, {kContinuousRecord, 49, 49}, {kButtonRecord, 50, 50},
    {kButtonRecord, 51, 53}, // the three states without an index
};

const COtherUnitTemplate::Shape kBrixelShape = {
    kNumControls, kNumFurtherStates, CBrixelTemplate::IsContinuousIndex, kBrixelRecordOrder,
    sizeof kBrixelRecordOrder / sizeof kBrixelRecordOrder[0], ReadBrixelControl, WriteBrixelControl};
} // namespace

CBrixelTemplate::CBrixelTemplate() : COtherUnitTemplate(kBrixelShape)
{
    CBrixelTemplate::SetDefaults();
}

wxString CBrixelTemplate::GetTitle()
{
    return m_locals.GetName();
}

void CBrixelTemplate::SetName(const wxString& name)
{
    m_locals.SetName(name);
}

void CBrixelTemplate::SetDefaults()
{
    m_header = CBrixelSysExHeader();
    m_locals.SetDefaults();
    ResetStates();
    m_trailing1 = kDefaultTrailing1;
    m_trailing2 = kDefaultTrailing2;
    MarkNewTemplate();
}

void CBrixelTemplate::ValidateControls()
{
    COtherUnitTemplate::ValidateControls();

    bool changed = false;
    for (int index = 0; index <= GetLastControlIndex(); ++index)
    {
        CBaseControlState* state = GetControlState(index);
        if (!state)
            continue;
        if (state->IsOptionFlagA() || state->IsMIDIPort2Enabled())
        {
            state->SetOptionFlagA(false);
            state->EnableMIDIPort2(false);
            changed = true;
        }
        if (state->GetDisplayFormat() == eDisplayOnStrokeOff)
        {
            state->SetDisplayFormat(eDisplay0To127);
            changed = true;
        }
    }
    // The unsigned cast lets one comparison catch both ends: -1 becomes a very large number and is
    // reset like 5.
    if (static_cast<unsigned>(m_locals.GetSynthByControl()) > kMaxSynthByControl)
    {
        m_locals.SetSynthByControl(0);
        changed = true;
    }
    if (m_locals.GetRetainedByte(kRepairedRetainedByte) != 0)
    {
        m_locals.SetRetainedByte(kRepairedRetainedByte, 0);
        changed = true;
    }
    // Data that needed no repair here brings no message and leaves the saved mark alone.
    if (!changed)
        return;
    GetModelHost().ShowMessage(kRepairNotice, wxOK);
    MarkSaved(false);
}

bool CBrixelTemplate::ParseSysEx(const CSysExStream& stream, std::size_t& position)
{
    // The whole stream must be one message long, so a message inside a longer stream is refused.
    if (stream.size() != static_cast<std::size_t>(kSysExSize) || stream.RemainingFrom(position) < stream.size())
        return false;
    // Works on a copy of the position, so the caller's position moves only when everything has
    // been read.
    std::size_t at = position;
    if (!m_header.FromSysEx(stream, at) || !m_locals.FromSysEx(stream, at))
        return false;
    // For a message starting at 0, this goes from 50 to 185, where the records begin.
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

CSysExStream CBrixelTemplate::BuildSysEx()
{
    CSysExStream message = m_header.ToSysEx();
    message.Append(m_locals.ToSysEx());
    message.AppendNulls(kFillerSize);
    WriteRecords(message);
    message.PushDataByte(m_trailing1);
    message.PushDataByte(m_trailing2);
    message.PushByte(CSysExStream::kEnd);
    return message;
}

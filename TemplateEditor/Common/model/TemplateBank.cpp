#include "model/TemplateBank.h"

#include <algorithm>

#include <wx/filename.h>

namespace
{
// Framed by 0xF0 and 0xF7 with only data bytes between: what every encoder writes and every file
// or MIDI message that was not damaged holds.
bool IsCleanMessage(const CSysExStream& message)
{
    return message.size() >= 2 && message[0] == CSysExStream::kStart && message[message.size() - 1] == CSysExStream::kEnd &&
           message.HasDataBytesOnlyInside();
}
} // namespace

CTemplateBank::CTemplateBank()
{
    // A new template's message: entries differ from it only in their header's number and flag.
    CTrivexQXTemplate fresh;
    fresh.SetBulkFlag(true);
    m_newTemplateMessage = fresh.ToSysEx();
    m_newTemplateHeader = fresh.GetHeader();
    CTemplateBank::InitDefaults();
}

void CTemplateBank::ResetEntry(int index)
{
    // What copying a new template numbered index gives: its message, with that number.
    CSysExStream message = m_newTemplateMessage;
    m_newTemplateHeader.SetTemplateNumber(index);
    const CSysExStream header = m_newTemplateHeader.ToSysEx();
    std::copy(header.data(), header.data() + header.size(), message.data());
    TakeMessage(message, index);
}

void CTemplateBank::InitDefaults()
{
    for (int index = 0; index < kNumEntries; ++index)
        ResetEntry(index);
}

bool CTemplateBank::TakeMessage(const CSysExStream& message, int index)
{
    if (!CTrivexQXTemplate::IsTemplateMessage(message))
        return false;
    CTrivexQXTemplate& entry = Entry(index);
    std::size_t position = 0;
    if (IsCleanMessage(message))
    {
        // A template decoded from a clean message writes that message back byte for byte, so the
        // entry decodes the message itself: what the copy of a decoded temporary would give.
        entry.FromSysEx(message, position);
        entry.ResetHistory();
        return true;
    }
    // A damaged framing byte or a high byte inside: the temporary writes those bytes its own way,
    // and the entry copies what it writes.
    CTrivexQXTemplate decoded;
    decoded.FromSysEx(message, position);
    entry.Assign(decoded);
    return true;
}

bool CTemplateBank::CopyIntoEntry(CEditorTemplate& source, int index)
{
    return TakeMessage(source.ToCompleteSysEx(), index);
}

bool CTemplateBank::SetEntry(IBulkEntry* entry, int index)
{
    auto* source = dynamic_cast<CEditorTemplate*>(entry);
    if (!IsIndex(index) || !source || !CopyIntoEntry(*source, index))
        return false;
    Entry(index).SetTemplateNumber(index);
    Entry(index).SetBulkFlag(true);
    m_modified = true;
    return true;
}

IBulkEntry* CTemplateBank::GetEntry(int index)
{
    return IsIndex(index) ? &Entry(index) : nullptr;
}

void CTemplateBank::ClearEntry(int index)
{
    if (!IsIndex(index))
        return;
    ResetEntry(index);
    m_modified = true;
}

void CTemplateBank::SwapEntries(int a, int b)
{
    if (!IsIndex(a) || !IsIndex(b))
        return;
    CTrivexQXTemplate formerA(Entry(a));
    SetEntry(&Entry(b), a);
    SetEntry(&formerA, b);
}

bool CTemplateBank::LoadEntryFromFile(int index, const wxString& path, std::size_t& offset)
{
    if (!IsIndex(index))
        return false;
    CSysExStream message;
    std::size_t nextOffset = offset;
    message.LoadFromFile(wxFileName(path), offset, nextOffset, eBulkDumpFile); // a damaged message fails to decode below
    if (!TakeMessage(message, index))
        return false;
    // Right after the message read: in a file whose messages stand back to back that is one
    // message further, and bytes before a message never lead the next search back into it.
    offset = nextOffset;
    return true;
}

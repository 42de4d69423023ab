#include "model/TemplateBank.h"

#include <wx/filename.h>

CTemplateBank::CTemplateBank()
{
    CTemplateBank::InitDefaults();
}

void CTemplateBank::ResetEntry(int index)
{
    CTrivexQXTemplate fresh;
    fresh.SetTemplateNumber(index);
    fresh.SetBulkFlag(true);
    Entry(index).Assign(fresh);
}

void CTemplateBank::InitDefaults()
{
    for (int index = 0; index < kNumEntries; ++index)
        ResetEntry(index);
}

bool CTemplateBank::CopyIntoEntry(CEditorTemplate& source, int index)
{
    CTrivexQXTemplate copy;
    copy.Assign(source);
    if (copy.GetRawBytes().empty()) // the source's message did not decode as a Trivex QX template
        return false;
    Entry(index).Assign(copy);
    return true;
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
    CTrivexQXTemplate loaded;
    std::size_t position = 0;
    if (!loaded.FromSysEx(message, position))
        return false;
    Entry(index).Assign(loaded);
    // Right after the message read: in a file whose messages stand back to back that is one
    // message further, and bytes before a message never lead the next search back into it.
    offset = nextOffset;
    return true;
}

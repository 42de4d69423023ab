#include "model/SysExFile.h"

#include <algorithm>

#include <wx/filename.h>

bool CSysExFile::Load(const wxFileName& fileName)
{
    m_messages.clear();
    m_refusal = CheckInputFile(fileName.GetFullPath(), m_kind);
    if (!m_refusal.empty())
        return IsValid();
    std::size_t offset = 0;
    CSysExStream message;
    while (message.LoadFromFile(fileName, offset, offset, m_kind))
        m_messages.push_back(message);
    return IsValid();
}

bool CSysExFile::IsValid() const
{
    return m_refusal.empty() &&
           std::all_of(m_messages.begin(), m_messages.end(), [](const CSysExStream& message) { return message.IsValid(); });
}

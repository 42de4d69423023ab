/*
 * Keeps words in order of their latest addition: adding one removes its twin in another case and
 * appends the new spelling, and a lookup walks backwards.
 */
#include "app/AutoCompleteWords.h"

#include <algorithm>

void AutoCompleteWords::AddAutoCompleteWord(const wxString& word)
{
    wxString trimmed = word;
    trimmed.Trim(true);
    if (trimmed.length() <= 2)
        return;
    const wxString lower = trimmed.Lower();
    const auto same = std::find_if(m_words.begin(), m_words.end(),
                                   [&lower](const wxString& entry) { return entry.Lower() == lower; });
    if (same != m_words.end())
        m_words.erase(same);
    m_words.push_back(trimmed);
}

std::vector<wxString> AutoCompleteWords::FindAutoCompleteMatches(const wxString& prefix) const
{
    std::vector<wxString> matches;
    if (prefix.empty())
        return matches;
    const wxString lowerPrefix = prefix.Lower();
    for (auto word = m_words.rbegin(); word != m_words.rend(); ++word)
    {
        if (!word->Lower().StartsWith(lowerPrefix))
            continue;
        // The typed letters keep their case: "cu" with "Cutoff" gives "cutoff". "CUTOFF" leaves
        // nothing to append, so it is dropped.
        const wxString completion = prefix + word->Mid(prefix.length());
        if (completion != prefix)
            matches.push_back(completion);
    }
    return matches;
}

#pragma once

#include <vector>

#include <wx/string.h>

// The words offered as completions while a control name is typed: control names seen during the
// run and the words of the abbreviation dictionary. Oldest first, most recent last; no word twice
// (whatever its case) and none shorter than three characters. Never saved. The application owns
// the one list and adds phrases to it word by word (CEditorApp::AddAutoCompletePhrase).
class AutoCompleteWords
{
public:
    // Remembers word without its trailing white space, as the most recent entry, replacing an
    // entry that differs only in case. Words of at most two characters are ignored.
    void AddAutoCompleteWord(const wxString& word);
    // The completions of prefix, most recent word first: the prefix as typed followed by the rest
    // of each word that starts with it (whatever the case). A word equal to the prefix gives none,
    // and so does an empty prefix.
    std::vector<wxString> FindAutoCompleteMatches(const wxString& prefix) const;

    const std::vector<wxString>& GetWords() const { return m_words; }

private:
    std::vector<wxString> m_words;
};

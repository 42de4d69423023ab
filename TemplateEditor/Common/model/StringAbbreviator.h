#pragma once

#include <map>
#include <vector>

#include <wx/string.h>

// How Abbreviate measures and joins the words of a name.
enum eAbbreviationMode
{
    // Words joined by one blank each; no blank after a word that ends in ".".
    eAbbreviateSpaced = 0,
    // Each word lower-cased with its first letter upper-cased, a final "." dropped, no separator.
    eAbbreviateCamelCase = 1
};

// Fits names (plug-in parameters, controls of other units, panel labels) into the few characters
// the unit shows. Words are shortened from a dictionary of abbreviations or by dropping their
// inner vowels; when that is not enough the leading words become initials, one more each pass;
// whatever is still too long is cut.
//
// Names come from outside (plug-ins, files), so every operation accepts any text: empty words,
// lone full stops and blanks only included.
class CStringAbbreviator
{
public:
    CStringAbbreviator() = default;

    // Adds word (stored in lower case) with its abbreviation, spelled as it is to show; a word
    // already present keeps its first abbreviation.
    void AddAbbreviation(const char* word, const char* abbreviation);
    void InsertAbbreviation(const wxString& word, const wxString& abbreviation);

    // The n-th word in the dictionary's sorted order, counted from 0; empty when out of range.
    wxString GetKey(int n) const;
    int GetSize() const { return static_cast<int>(m_dictionary.size()); }

    // The abbreviation of word (in any case), or word itself when the dictionary has none.
    wxString Lookup(const wxString& word) const;
    // The dictionary's abbreviation, else the word without its inner vowels.
    wxString AbbreviateWord(const wxString& word) const;
    // A word of several characters as its first character, its other digits and "." ("Osc12"
    // gives "O12."); a shorter word unchanged.
    static wxString MakeInitial(const wxString& word);

    // text fitted into maxLength characters in the given style. A text that already fits (or a
    // negative maxLength) is returned unchanged, in either mode.
    wxString Abbreviate(const wxString& text, int maxLength, eAbbreviationMode mode) const;

private:
    // Keyed by the lower-case word, ordered by character codes.
    std::map<wxString, wxString> m_dictionary;
};

// The words of text: the runs of characters between blanks (only the blank separates).
std::vector<wxString> SplitWords(const wxString& text);

// SplitWords, with a number directly after a word that is not a number appended to that word
// ("Osc 1" gives "Osc1", "Filter 1 2" gives "Filter12", "1 2" stays two words). A number is a
// run of decimal digits after an optional "+" or "-"; a lone sign counts as one.
std::vector<wxString> SplitWordsJoinNumbers(const wxString& text);

// text without the character c at any position but the first and the last.
wxString RemoveInnerChar(const wxString& text, wxUniChar c);

// word without its inner lower-case vowels.
wxString StripInnerVowels(const wxString& word);

bool ContainsDigit(const wxString& word);

// The length that JoinWords gives, not counting the blank it leaves after the last word.
int MeasureJoinedLength(const std::vector<wxString>& words, eAbbreviationMode mode);

// The words in the style of mode. In the spaced style a blank follows every word that does not
// end in "." (the last one too); an empty word adds nothing.
wxString JoinWords(const std::vector<wxString>& words, eAbbreviationMode mode);

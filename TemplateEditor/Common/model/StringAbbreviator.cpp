#include "model/StringAbbreviator.h"

#include <iterator>

namespace
{
bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

bool IsNumber(const wxString& word)
{
    wxString::const_iterator it = word.begin();
    if (it != word.end() && (*it == '+' || *it == '-'))
        ++it;
    for (; it != word.end(); ++it)
    {
        if (!IsDigit(*it))
            return false;
    }
    return true;
}

// An empty word ends in nothing.
bool EndsWith(const wxString& word, wxUniChar c)
{
    return !word.empty() && word.Last() == c;
}

bool EndsInStopOrBlank(const wxString& word)
{
    return EndsWith(word, '.') || EndsWith(word, ' ');
}

wxString CamelCaseWord(const wxString& word)
{
    wxString result = word.Lower();
    if (!result.empty())
        result[0] = wxString(result[0]).Upper()[0];
    if (EndsInStopOrBlank(result))
        result.RemoveLast();
    return result;
}
} // namespace

void CStringAbbreviator::AddAbbreviation(const char* word, const char* abbreviation)
{
    InsertAbbreviation(wxString(word), wxString(abbreviation));
}

void CStringAbbreviator::InsertAbbreviation(const wxString& word, const wxString& abbreviation)
{
    m_dictionary.emplace(word.Lower(), abbreviation);
}

wxString CStringAbbreviator::GetKey(int n) const
{
    if (n < 0 || n >= GetSize())
        return wxString();
    return std::next(m_dictionary.begin(), n)->first;
}

wxString CStringAbbreviator::Lookup(const wxString& word) const
{
    const auto found = m_dictionary.find(word.Lower());
    return found == m_dictionary.end() ? word : found->second;
}

wxString CStringAbbreviator::AbbreviateWord(const wxString& word) const
{
    const wxString abbreviation = Lookup(word);
    return abbreviation == word ? StripInnerVowels(word) : abbreviation;
}

wxString CStringAbbreviator::MakeInitial(const wxString& word)
{
    if (word.length() <= 1)
        return word;
    wxString initial(word[0]);
    for (wxString::const_iterator it = std::next(word.begin()); it != word.end(); ++it)
    {
        if (IsDigit(*it))
            initial += *it;
    }
    return initial + ".";
}

wxString CStringAbbreviator::Abbreviate(const wxString& text, int maxLength,
                                        eAbbreviationMode mode) const
{
    if (maxLength < 0 || text.length() <= static_cast<size_t>(maxLength))
        return text;

    const std::vector<wxString> words = SplitWordsJoinNumbers(text);
    std::vector<wxString> work = words;
    const size_t last = words.size() - 1; // only used while there are words
    const auto fits = [&] { return MeasureJoinedLength(work, mode) <= maxLength; };

    // Pass k shortens words k onwards; when that is not enough, word k becomes an initial and
    // the next pass tries the words after it again.
    for (size_t k = 0; k < words.size(); ++k)
    {
        for (size_t i = k; i < words.size() && !fits(); ++i)
        {
            work[i] = AbbreviateWord(words[i]);
            if (i == last && EndsWith(work[i], '.'))
                work[i].RemoveLast();
        }
        if (fits())
            break;
        for (size_t j = k; j < words.size(); ++j)
            work[j] = words[j];
        // A last word without digits is never turned into an initial.
        if (k != last || ContainsDigit(words[k]))
            work[k] = MakeInitial(words[k]);
    }

    wxString result = JoinWords(work, mode).Left(maxLength);
    result.Trim(true);
    return result;
}

std::vector<wxString> SplitWords(const wxString& text)
{
    std::vector<wxString> words;
    wxString word;
    for (wxUniChar c : text)
    {
        if (c != ' ')
            word += c;
        else if (!word.empty())
        {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

std::vector<wxString> SplitWordsJoinNumbers(const wxString& text)
{
    std::vector<wxString> words;
    for (const wxString& word : SplitWords(text))
    {
        if (!words.empty() && IsNumber(word) && !IsNumber(words.back()))
            words.back() += word;
        else
            words.push_back(word);
    }
    return words;
}

wxString RemoveInnerChar(const wxString& text, wxUniChar c)
{
    if (text.length() <= 2)
        return text;
    wxString inner = text.Mid(1, text.length() - 2);
    inner.Replace(wxString(c), wxString());
    return text[0] + inner + text.Last();
}

wxString StripInnerVowels(const wxString& word)
{
    wxString result = word;
    for (char vowel : {'a', 'e', 'i', 'o', 'u'})
        result = RemoveInnerChar(result, vowel);
    return result;
}

bool ContainsDigit(const wxString& word)
{
    for (wxUniChar c : word)
    {
        if (IsDigit(c))
            return true;
    }
    return false;
}

int MeasureJoinedLength(const std::vector<wxString>& words, eAbbreviationMode mode)
{
    int length = 0;
    for (size_t i = 0; i < words.size(); ++i)
    {
        const wxString& word = words[i];
        length += static_cast<int>(word.length());
        if (mode == eAbbreviateSpaced)
        {
            if (i + 1 < words.size() && !word.empty() && !EndsWith(word, '.'))
                ++length;
        }
        else if (EndsInStopOrBlank(word))
            --length;
    }
    return length;
}

wxString JoinWords(const std::vector<wxString>& words, eAbbreviationMode mode)
{
    wxString joined;
    for (const wxString& word : words)
    {
        if (mode == eAbbreviateSpaced)
        {
            joined += word;
            if (!word.empty() && !EndsInStopOrBlank(word))
                joined += ' ';
        }
        else
            joined += CamelCaseWord(word);
    }
    return joined;
}

/*
 * Converts between wxString text and the unit's 7-bit bytes, one character to one byte in each
 * direction. ToUnitText chains both directions, so its result is the text as it would come back
 * from the unit.
 */
#include "model/UnitText.h"

#include <vector>

char TextCharToUnitByte(wxUniChar character)
{
    // 'A' (0x41) passes unchanged; 'é' (0xE9) is not below 0x80 and becomes '?'.
    const wxUniChar::value_type code = character.GetValue();
    return code < 0x80 ? static_cast<char>(code) : kUnitReplacementChar;
}

std::string TextToUnitBytes(const wxString& text)
{
    std::string bytes;
    bytes.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
        bytes.push_back(TextCharToUnitByte(*it));
    return bytes;
}

wxString UnitBytesToText(const char* bytes, std::size_t count)
{
    wxString text;
    AssignUnitBytesAsText(bytes, count, text);
    return text;
}

void AssignUnitBytesAsText(const char* bytes, std::size_t count, wxString& text)
{
    // The characters first, then the text in one piece; a name fits the buffer on the stack.
    const std::size_t kShortText = 64;
    wchar_t shortText[kShortText];
    // Stays empty up to 64 bytes; 65 bytes are the first to need it.
    std::vector<wchar_t> longText(count > kShortText ? count : 0);
    wchar_t* const characters = count > kShortText ? longText.data() : shortText;
    for (std::size_t i = 0; i < count; ++i)
    {
        // Unsigned, because a char of 0xE9 can be negative and would then pass the test below
        // 0x80.
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        characters[i] = static_cast<wchar_t>(byte < 0x80 ? byte : static_cast<unsigned char>(kUnitReplacementChar));
    }
    text.assign(characters, count);
}

wxString ToUnitText(const wxString& text)
{
    const std::string bytes = TextToUnitBytes(text);
    return UnitBytesToText(bytes.data(), bytes.size());
}

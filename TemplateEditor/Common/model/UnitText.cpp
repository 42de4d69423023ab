#include "model/UnitText.h"

char TextCharToUnitByte(wxUniChar character)
{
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
    text.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        text.append(1, wxUniChar(byte < 0x80 ? byte : static_cast<unsigned char>(kUnitReplacementChar)));
    }
    return text;
}

wxString ToUnitText(const wxString& text)
{
    const std::string bytes = TextToUnitBytes(text);
    return UnitBytesToText(bytes.data(), bytes.size());
}

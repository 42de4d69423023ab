#include "model/UnitTextField.h"

#include <algorithm>

#include "model/UnitText.h"

namespace
{
// A name field's bytes as the name holds them: units pad names with NULs as well as blanks, so
// the NULs at the end go, and a NUL inside the name becomes a blank.
std::string NameBytes(const CSysExBlock& block, std::size_t offset, std::size_t length)
{
    std::string bytes;
    for (std::size_t i = 0; i < length; ++i)
        bytes.push_back(static_cast<char>(block[offset + i]));
    bytes.erase(bytes.find_last_not_of('\0') + 1); // npos + 1 == 0: a field of NULs only
    std::replace(bytes.begin(), bytes.end(), '\0', ' ');
    return bytes;
}
} // namespace

void WritePaddedTextField(CSysExBlock& block, std::size_t offset, std::size_t length, const std::string& bytes)
{
    const std::size_t end = bytes.find('\0');
    const std::size_t used = std::min(end == std::string::npos ? bytes.size() : end, length);
    for (std::size_t i = 0; i < length; ++i)
        block.Set(offset + i, i < used ? static_cast<unsigned char>(bytes[i]) : ' ');
}

wxString ReadPaddedTextField(const CSysExBlock& block, std::size_t offset, std::size_t length)
{
    const std::string bytes = NameBytes(block, offset, length);
    return UnitBytesToText(bytes.data(), bytes.size());
}

void WriteControlNameField(CSysExBlock& block, std::size_t offset, const wxString& name)
{
    WritePaddedTextField(block, offset, kControlNameFieldLength, TextToUnitBytes(name.Left(kControlNameFieldLength)));
}

wxString ReadControlNameField(const CSysExBlock& block, std::size_t offset)
{
    const std::string bytes = NameBytes(block, offset, kControlNameFieldLength);
    wxString name = UnitBytesToText(bytes.data(), bytes.size());
    name.Trim(true);
    return name;
}

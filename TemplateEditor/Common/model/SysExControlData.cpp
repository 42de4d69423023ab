#include "model/SysExControlData.h"

#include <algorithm>

#include "model/DeviceProfile.h"
#include "model/ModelServices.h"

namespace
{
const wxString kTooLong = "Message is too long";
const wxString kIncompleteByte = "Message contains an incomplete byte (pad with zeros)";
const wxString kNonHex = "Message contains non-hex characters (use 0-9, A-F)";

int HexDigitValue(wxUniChar character)
{
    const wxUniChar::value_type code = character.GetValue();
    if (code >= '0' && code <= '9')
        return static_cast<int>(code - '0');
    if (code >= 'A' && code <= 'F')
        return static_cast<int>(code - 'A' + 10);
    return -1;
}

bool IsBlank(wxUniChar character) { return character == ' '; }

// Checks the token that starts at start; empty when it is acceptable, else the fault.
wxString CheckTokenSyntax(const wxString& text, std::size_t start)
{
    const wxUniChar first = text[start];
    if (HexDigitValue(first) < 0)
        return IsBlank(first) ? kIncompleteByte : kNonHex;
    if (start + 1 >= text.length())
        return kIncompleteByte;
    const wxUniChar second = text[start + 1];
    if (HexDigitValue(second) < 0 && second != 'V')
        return IsBlank(second) ? kIncompleteByte : kNonHex;
    if (start + 2 < text.length() && !IsBlank(text[start + 2]))
        return "Message is not properly space delimited";
    return wxString();
}
} // namespace

CSysExControlData::CSysExControlData()
    : m_size(std::min(std::max(0, GetDeviceProfile().GetMaxSysExDataLength()), kMaxDataSize))
{
}

bool CSysExControlData::operator==(const CSysExControlData& other) const
{
    return m_flag == other.m_flag && m_length == other.m_length && m_position == other.m_position &&
           m_size == other.m_size && m_data == other.m_data;
}

bool CSysExControlData::Parse(const wxString& text, CSysExControlData& record, wxString& message)
{
    const wxString upper = text.Upper();
    const std::size_t maxBytes = static_cast<std::size_t>(record.GetDataSize());
    if (upper.length() > 3 * maxBytes)
    {
        message = kTooLong;
        return false;
    }
    if (upper.length() < 2)
    {
        message = "Message is too short";
        return false;
    }

    std::size_t count = 0;
    for (std::size_t start = 0; start < upper.length(); start += 3, ++count)
    {
        const wxString fault = CheckTokenSyntax(upper, start);
        if (!fault.empty())
        {
            message = fault;
            return false;
        }
    }
    if (count > maxBytes)
    {
        message = kTooLong;
        return false;
    }

    record.SetLength(static_cast<unsigned char>(count + 1));
    bool valueByteSeen = false;
    for (std::size_t token = 0; token < count; ++token)
    {
        const int index = static_cast<int>(token);
        const wxUniChar first = upper[3 * token];
        const wxUniChar second = upper[3 * token + 1];
        if (first == 'D' && second == 'V')
        {
            if (valueByteSeen)
            {
                message = "Message contains more than one data position (DV)";
                return false;
            }
            valueByteSeen = true;
            record.SetPosition(static_cast<unsigned char>(index + 1));
            record.SetDataByte(index, kValueByte);
            continue;
        }
        // Two hex digits; a "V" after anything but "D" (such as "AV") is no byte the unit can
        // send, and taking it as its leading digit would send a byte the user never typed.
        const int high = HexDigitValue(first);
        const int low = HexDigitValue(second);
        if (high < 0 || low < 0)
        {
            message = "Message is not formatted correctly";
            return false;
        }
        record.SetDataByte(index, static_cast<unsigned char>(high * 16 + low));
    }
    return Validate(record, message);
}

wxString CSysExControlData::Format(const CSysExControlData& record)
{
    wxString text;
    const int dataBytes = static_cast<int>(record.GetLength()) - 1;
    const int valueIndex = static_cast<int>(record.GetPosition()) - 1;
    for (int i = 0; i < record.GetDataSize() && i != dataBytes; ++i)
        text += i == valueIndex ? wxString("DV ") : wxString::Format("%2.2X ", record.GetDataByte(i));
    return text;
}

bool CSysExControlData::Validate(const CSysExControlData& record, wxString& message)
{
    if (record.GetLength() > record.GetDataSize() + 1)
    {
        message = "Message too long";
        return false;
    }
    if (record.GetPosition() > record.GetLength())
    {
        message = "Value appears after message end (FO)";
        return false;
    }
    for (int i = 0; i < record.GetDataSize(); ++i)
    {
        if (record.GetDataByte(i) & 0x80)
        {
            message = "Messsage contains a value greater than 127 (0x7F)";
            return false;
        }
    }
    message = "Messsage OK!";
    return true;
}

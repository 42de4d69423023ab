// The text a user types into the SysEx panel: parsing never reads past the text or the record,
// a text that parses gives a record the unit can send, and that record formats to a text that
// parses to the same record again.
#include <set>

#include <wx/strconv.h>

#include "FuzzHarness.h"
#include "model/SysExControlData.h"

namespace
{
const std::set<wxString>& ParseMessages()
{
    static const std::set<wxString> messages = {
        "Messsage OK!",
        "Message is too long",
        "Message is too short",
        "Message contains an incomplete byte (pad with zeros)",
        "Message contains non-hex characters (use 0-9, A-F)",
        "Message is not properly space delimited",
        "Message contains more than one data position (DV)",
        "Message is not formatted correctly",
        "Message too long",
        "Value appears after message end (FO)",
        "Messsage contains a value greater than 127 (0x7F)",
    };
    return messages;
}
} // namespace

void FuzzOneInput(const std::uint8_t* data, std::size_t size)
{
    // Text as the panel gets it: UTF-8 when the bytes are UTF-8, else read as Latin-1, so that
    // characters outside ASCII are tried either way.
    const char* chars = reinterpret_cast<const char*>(data);
    wxString text = wxString::FromUTF8(chars, size);
    if (text.empty() && size > 0)
        text = wxString(chars, wxConvISO8859_1, size);

    CSysExControlData record;
    wxString message;
    const bool parsed = CSysExControlData::Parse(text, record, message);
    FUZZ_CHECK(ParseMessages().count(message) == 1);
    FUZZ_CHECK(record.GetDataSize() == CSysExControlData().GetDataSize());
    if (!parsed)
        return;

    FUZZ_CHECK(message == "Messsage OK!");
    FUZZ_CHECK(record.GetLength() >= 2 && record.GetLength() <= record.GetDataSize() + 1);
    FUZZ_CHECK(record.GetPosition() <= record.GetLength());
    for (int i = 0; i < record.GetDataSize(); ++i)
        FUZZ_CHECK(record.GetDataByte(i) <= 0x7F);
    wxString validation;
    FUZZ_CHECK(CSysExControlData::Validate(record, validation));

    const wxString formatted = CSysExControlData::Format(record);
    FUZZ_CHECK(formatted.length() == 3 * static_cast<std::size_t>(record.GetLength() - 1));
    CSysExControlData again;
    FUZZ_CHECK(CSysExControlData::Parse(formatted, again, message));
    FUZZ_CHECK(again == record);
}

#pragma once

#include <cstddef>
#include <string>

#include <wx/string.h>

// The one rule between the editor's Unicode text and the unit's bytes. The unit knows 7-bit
// characters only: decoding maps the bytes 0x00-0x7F one to one to characters, and encoding keeps
// every character below 0x80 and writes kUnitReplacementChar for any other. The replacement is
// printable, neither NUL (which ends a name) nor a blank (which trailing trims remove), so a
// name never changes length or loses its end when it goes to the unit. A byte with bit 7 set
// (which no valid message holds) decodes to the replacement too, so decoded text always encodes
// back to 7-bit bytes.
const char kUnitReplacementChar = '?';

// The unit byte for one character.
char TextCharToUnitByte(wxUniChar character);

// Every character of the text as a unit byte; the result has as many bytes as the text has
// characters.
std::string TextToUnitBytes(const wxString& text);

// The text of count unit bytes, one character per byte (NULs included: callers that hold
// NUL-terminated names stop at the NUL themselves).
wxString UnitBytesToText(const char* bytes, std::size_t count);
// The same text into text, which keeps its room: a decoder that reads name after name into one
// text allocates none per name.
void AssignUnitBytesAsText(const char* bytes, std::size_t count, wxString& text);

// The text as the unit will hold it: every character the unit cannot store is the replacement.
// Text that enters the model from outside (a typed name) goes through it, so that the model holds
// what the unit will send back.
wxString ToUnitText(const wxString& text);

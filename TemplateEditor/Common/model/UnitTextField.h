#pragma once

#include <cstddef>
#include <string>

#include <wx/string.h>

#include "model/SysExBlock.h"

// The two text fields of the other units' formats (the Trivex, the Trivex JV, the Q-Rack and the
// Brixel), converted between text and bytes by the rule of model/UnitText.h.

// Units pad names with NULs as well as blanks: read back, the NULs at a field's end are dropped and
// a NUL inside a name becomes a blank.

// The padded text field of the local data (template and maker names): the stored bytes up to
// their first NUL, cut at the field's length, then blanks to its end. Read back as the bytes stand,
// blanks included, so that a name keeps the blanks the unit padded it with.
void WritePaddedTextField(CSysExBlock& block, std::size_t offset, std::size_t length, const std::string& bytes);
wxString ReadPaddedTextField(const CSysExBlock& block, std::size_t offset, std::size_t length);

// The 16-character name field of a control record: the first 16 characters of the name, then
// blanks; read back with the white space (and NULs) at its right end removed.
const std::size_t kControlNameFieldLength = 16;
void WriteControlNameField(CSysExBlock& block, std::size_t offset, const wxString& name);
wxString ReadControlNameField(const CSysExBlock& block, std::size_t offset);

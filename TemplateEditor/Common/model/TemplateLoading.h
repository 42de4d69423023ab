#pragma once

#include <wx/string.h>

#include "model/SysExStream.h"

class CEditorTemplate;

// Loads a template message into target, a template of the edition's own kind. A message of the
// own kind is decoded into target (FromSysEx, keeping its raw bytes and mask), its data errors are
// logged and it is validated, whether or not the decode succeeded; converted becomes false. A
// message of another kind is decoded into a temporary of that unit's class and converted into
// target (converted stays true); target's own mask is logged and target is validated. Returns
// the decode's result; false at once for a message no unit claims, and false for a message its
// unit's class cannot decode, leaving target as it was.
bool LoadTemplateSysEx(const CSysExStream& message, CEditorTemplate& target, bool& converted);

// When some byte of the template's mask is not 0: writes the mask (one byte per loaded byte, the
// bits the editor did not reproduce) to the data-error file, replacing an earlier one, and, when
// that worked and the user lets such reports go ("SendErrorsHome"), hands the problem report the
// file. A file that cannot be written is passed over in silence.
void LogTemplateDataErrors(CEditorTemplate& target);

// Where the data-error file goes: the user's folder for the program's logs,
// $XDG_STATE_HOME/<title>/ (~/.local/state/<title>/ when that is not set), named <title>SyxDiff.bin.
wxString GetDataErrorFilePath();

// The headline of the data-error problem report.
wxString GetDataErrorMessage();

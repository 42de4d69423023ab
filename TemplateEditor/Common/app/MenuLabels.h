#pragma once

#include <wx/string.h>

// Menu labels made from names (file names, control names): wxWidgets reads "&" in a label as the
// mark of the next letter's mnemonic and a tab as the start of an accelerator, so a name such as
// "Drums & Bass" must have its "&" doubled and its tabs turned into blanks to show as it is.
wxString MenuLabelFromName(const wxString& name);

// The file name of a path without its folders (the platform's separators), as a menu label.
wxString MenuLabelFromFileName(const wxString& path);

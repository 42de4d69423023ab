#pragma once

#include <ostream>

#include <wx/string.h>

// Lets GoogleTest show a wxString in a failure as its text (UTF-8, quoted) instead of its bytes.
inline void PrintTo(const wxString& text, std::ostream* out)
{
    *out << '"' << text.utf8_str().data() << '"';
}

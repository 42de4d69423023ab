#pragma once

#include <wx/string.h>

// Shortens names to fit the unit's display from a dictionary of word abbreviations.
// (Declaration completed with the abbreviator itself.)
class CStringAbbreviator
{
public:
    CStringAbbreviator() = default;
};

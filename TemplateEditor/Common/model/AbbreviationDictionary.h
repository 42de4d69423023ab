#pragma once

class CStringAbbreviator;

// Puts the editor's dictionary of word abbreviations (34 words of synthesizer and transport
// vocabulary) into abbreviator, one by one in a fixed order, as start-up does.
void AddStandardAbbreviations(CStringAbbreviator& abbreviator);

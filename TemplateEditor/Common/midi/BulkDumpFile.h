#pragma once

#include <wx/string.h>

class ITemplateBank;

// Bulk-dump files (".blk"): the template message of every entry of a bank, in entry order, one
// directly after the other. The factory settings in the bundle have the same layout.

// Writes every entry's message to the file in one replacing write, so that a save that fails
// leaves the file that was there as it was. On success the bank is no longer modified.
bool SaveBulkDump(ITemplateBank& bank, const wxString& path);

// Reads the entries from the file in order; the bank's valid flag says whether every entry was
// read. The entries read before a failure keep what they read. A file that cannot be a bulk dump
// (no regular file, or too large) is not read, and refusal, when given, says why for the user.
bool LoadBulkDump(ITemplateBank& bank, const wxString& path, wxString* refusal = nullptr);

// The pause, in milliseconds, that the unit needs after each entry of an upload before it takes
// the next one (templateMode false: a bank of patches).
int GetEntryPause(bool templateMode);

// The name under which "Save_All" writes entry index: its slot number (from 1, two digits),
// " - " and the entry's file name, with the characters file names cannot hold replaced by
// blanks, blanks at its end trimmed, and ".syx" appended unless the name holds it.
wxString GetBulkEntryFileName(int index, const wxString& entryFileName);

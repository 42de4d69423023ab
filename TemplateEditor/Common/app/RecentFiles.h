#pragma once

#include <wx/string.h>

class wxConfigBase;

// The eight most recently used template files, entry 0 the most recent. An empty entry is free;
// the count of recent files is the index of the first empty entry, so entries after an empty one
// are not counted. Paths are compared exactly.

constexpr int kRecentFileSlots = 8;

// Moves path to the front: an entry that holds it is taken out, else the oldest entry is dropped.
void AddRecentFile(const wxString& path);

// Takes out the entry that holds path and leaves a free entry at the end; false when no entry
// holds it.
bool RemoveRecentFile(const wxString& path);

void ClearRecentFiles();
int GetRecentFileCount();

// Entry i, or an empty string when i is not an entry.
wxString GetRecentFile(int i);

// The keys "RecentFile0" to "RecentFile7", read and written with the preferences.
void ReadRecentFiles(wxConfigBase& config);
void WriteRecentFiles(wxConfigBase& config);

/*
 * Keeps the recent files as a list in memory, ordered from newest to oldest, with free entries as
 * empty strings at the end. ReadRecentFiles fills it from the configuration and WriteRecentFiles
 * stores it, slot by slot, under numbered keys.
 */
#include "app/RecentFiles.h"

#include <algorithm>
#include <vector>

#include <wx/confbase.h>

namespace
{
// Empty until the preferences are read, then always kRecentFileSlots entries.
std::vector<wxString> s_recentFiles;

wxString KeyOf(int slot)
{
    return wxString::Format("RecentFile%d", slot);
}
} // namespace

void AddRecentFile(const wxString& path)
{
    const auto found = std::find(s_recentFiles.begin(), s_recentFiles.end(), path);
    if (found != s_recentFiles.end())
        s_recentFiles.erase(found);
    else if (s_recentFiles.size() >= kRecentFileSlots)
        s_recentFiles.pop_back();
    // Adding "c" to "a", "b", "c" gives "c", "a", "b". For a new path in a full-length list, the
    // entry dropped above is a free one if the last slot is empty.
    s_recentFiles.insert(s_recentFiles.begin(), path);
}

bool RemoveRecentFile(const wxString& path)
{
    const auto found = std::find(s_recentFiles.begin(), s_recentFiles.end(), path);
    if (found == s_recentFiles.end())
        return false;
    s_recentFiles.erase(found);
    s_recentFiles.push_back(wxString());
    return true;
}

void ClearRecentFiles()
{
    s_recentFiles.assign(kRecentFileSlots, wxString());
}

int GetRecentFileCount()
{
    // Entries "a", "b", "" give 2; without an empty entry the search ends at the end and gives the
    // size.
    const auto firstFree = std::find(s_recentFiles.begin(), s_recentFiles.end(), wxString());
    return static_cast<int>(firstFree - s_recentFiles.begin());
}

wxString GetRecentFile(int i)
{
    if (i < 0 || i >= static_cast<int>(s_recentFiles.size()))
        return wxString();
    return s_recentFiles[i];
}

void ReadRecentFiles(wxConfigBase& config)
{
    s_recentFiles.clear();
    for (int slot = 0; slot < kRecentFileSlots; ++slot)
        s_recentFiles.push_back(config.Read(KeyOf(slot), wxString()));
}

void WriteRecentFiles(wxConfigBase& config)
{
    for (int slot = 0; slot < kRecentFileSlots; ++slot)
        config.Write(KeyOf(slot), GetRecentFile(slot));
}

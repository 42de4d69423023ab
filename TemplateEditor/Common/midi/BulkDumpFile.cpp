/*
 * Stores a bank as its entries' messages end to end, with no header or index, and supplies the
 * pauses and file names for handling entries singly. Loading carries one offset from entry to
 * entry, so they must be read in index order.
 */
#include "midi/BulkDumpFile.h"

#include <cstddef>
#include <vector>

#include <wx/filename.h>

#include "model/BulkEntry.h"
#include "model/DeviceProfile.h"
#include "model/InputFile.h"
#include "model/ModelServices.h"
#include "model/SafeFileWrite.h"
#include "model/TemplateBank.h"

bool SaveBulkDump(ITemplateBank& bank, const wxString& path)
{
    // The whole file is put together first: written entry by entry, a failure half-way would
    // leave neither the old dump nor the new one.
    std::vector<unsigned char> bytes;
    for (int index = 0; index < bank.GetCount(); ++index)
    {
        const CSysExStream message = bank.GetEntry(index)->ToSysEx();
        bytes.insert(bytes.end(), message.GetBytes().begin(), message.GetBytes().end());
    }
    const wxCharBuffer fileName = path.fn_str();
    if (fileName.data() == nullptr) // a name the file system's encoding cannot hold
        return false;
    if (!SafeReplaceFile(fileName.data(), bytes.data(), bytes.size()))
        return false;
    bank.SetModified(false);
    return true;
}

bool LoadBulkDump(ITemplateBank& bank, const wxString& path, wxString* refusal)
{
    // Cleared first, so every early return leaves the bank invalid.
    bank.SetValid(false);
    const wxString why = CheckInputFile(path, eBulkDumpFile);
    // Empty when the file is accepted; false with an empty refusal means an entry failed to load.
    if (refusal != nullptr)
        *refusal = why;
    if (!why.empty())
        return false;
    std::size_t offset = 0;
    for (int index = 0; index < bank.GetCount(); ++index)
    {
        if (!bank.LoadEntryFromFile(index, path, offset))
            return false;
    }
    bank.SetValid(true);
    return true;
}

int GetEntryPause(bool templateMode)
{
    // This device type has one pause, whatever templateMode says.
    if (GetDeviceProfile().GetDeviceType() == eDeviceTrivexQX)
        return 500;
    return templateMode ? 6000 : 300;
}

wxString GetBulkEntryFileName(int index, const wxString& entryFileName)
{
    // Index 4 with "Bass?" gives "05 - Bass?"; where "?" is forbidden it becomes a blank, which
    // the later trim removes, giving "05 - Bass.syx".
    wxString name = wxString::Format("%2.2d - ", index + 1) + entryFileName;
    const wxString forbidden = wxFileName::GetForbiddenChars();
    for (wxString::iterator it = name.begin(); it != name.end(); ++it)
    {
        if (forbidden.Find(*it) != wxNOT_FOUND)
            *it = ' ';
    }
    name.Trim(true);
    if (!name.Contains(".syx"))
        name += ".syx";
    return name;
}

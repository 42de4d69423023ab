/*
 * Turns a file drop on the entry list into a run of single-entry replacements, after checking the
 * whole drop and the dialog's state.
 */
#include "transfers/EntryFileDropTarget.h"

#include <wx/filename.h>
#include <wx/listctrl.h>

#include "model/TemplateBank.h"
#include "transfers/BulkDumpDialog.h"

bool CEntryFileDropTarget::AcceptsFiles(const wxArrayString& names)
{
    if (names.empty())
        return false;
    for (const wxString& name : names)
    {
        // A folder can be named like a file, such as "bank.syx", so the extension alone is not
        // enough. One unsuitable name refuses the whole drop.
        if (wxFileName::DirExists(name) || wxFileName(name).GetExt() != "syx")
            return false;
    }
    return true;
}

namespace
{
// The row whose rectangle holds the point, else row 0.
int RowAt(wxListCtrl& list, const wxPoint& point)
{
    for (int row = 0; row < list.GetItemCount(); ++row)
    {
        wxRect rect;
        if (list.GetItemRect(row, rect) && rect.Contains(point))
            return row;
    }
    return 0;
}
} // namespace

bool CEntryFileDropTarget::OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names)
{
    // The list is disabled while a transfer runs, and so are drops on it.
    if (!AcceptsFiles(names) || !m_dialog.IsUsable() || m_dialog.IsTransferInProgress())
        return false;
    const int start = RowAt(*m_dialog.GetList(), wxPoint(x, y));
    const int count = m_dialog.GetEntries()->GetCount();
    // With 128 entries and three files dropped on row 126, the files go to 126 and 127 and the
    // third is ignored.
    for (size_t k = 0; k < names.size() && start + static_cast<int>(k) < count; ++k)
        m_dialog.ReplaceEntryFromFile(names[k], start + static_cast<int>(k));
    return true;
}

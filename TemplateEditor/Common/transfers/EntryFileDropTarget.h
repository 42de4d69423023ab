#pragma once

#include <wx/dnd.h>

class CBulkDumpDialog;

// Makes the bulk-dump dialog's entry list take dropped ".syx" files: they replace the entries
// from the row they were dropped on, one file per entry in drop order, as far as the list goes.
class CEntryFileDropTarget : public wxFileDropTarget
{
public:
    explicit CEntryFileDropTarget(CBulkDumpDialog& dialog) : m_dialog(dialog) {}

    // True when every name is a file (not a folder) whose extension is exactly "syx", in lower
    // case; false for an empty list.
    static bool AcceptsFiles(const wxArrayString& names);

    // x and y are in the list's own coordinates; a drop below the last row starts at row 0.
    // Refused while the dialog runs a transfer.
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override;

private:
    CBulkDumpDialog& m_dialog;
};

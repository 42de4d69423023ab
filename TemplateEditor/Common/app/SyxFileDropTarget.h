#pragma once

#include <wx/dnd.h>

class CMainFrame;

// The main window's drop target: a drop opens its files as templates, in drop order, but only
// when every dropped name is a ".syx" file; any other name makes the whole drop open nothing.
class CSyxFileDropTarget : public wxFileDropTarget
{
public:
    explicit CSyxFileDropTarget(CMainFrame* frame) : m_pFrame(frame) {}

    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override;

    // True when the list is not empty and every name is a file (not a folder) whose extension is
    // exactly "syx", in lower case.
    static bool AcceptsFiles(const wxArrayString& names);

private:
    CMainFrame* m_pFrame; // not owned
};

#include "dialogs/EditControlDialog.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include "app/EditorApp.h"
#include "app/MainFrame.h"
#include "model/PlacedControl.h"

wxBEGIN_EVENT_TABLE(CEditControlDialog, wxFrame)
    EVT_CLOSE(CEditControlDialog::OnCloseWindow)
wxEND_EVENT_TABLE()

namespace
{
const wxWindowID kSettingsWindowId = 10007;
}

CEditControlDialog::CEditControlDialog(wxWindow* parent)
    : wxFrame(parent, kSettingsWindowId, wxGetTranslation(" Control settings"), wxDefaultPosition,
              wxSize(-1, -1),
              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT |
                  wxTAB_TRAVERSAL | wxWANTS_CHARS,
              "frame")
{
    SetSizer(new wxBoxSizer(wxVERTICAL));
    GetSizer()->Fit(this);
    Centre(wxBOTH);
}

void CEditControlDialog::SetControl(CPlacedControl* control)
{
    m_pControl = control;
    if (control != nullptr)
    {
        m_index = control->GetIndex();
        return;
    }
    if (CMainFrame* frame = wxGetApp().GetMainFrame())
        frame->ClearObservers();
    m_index = -1;
}

void CEditControlDialog::OnCloseWindow(wxCloseEvent&)
{
    Show(false); // closing only hides the window; the close is not passed on
    if (CMainFrame* frame = wxGetApp().GetMainFrame())
        frame->UpdateEditMenuFromHistory();
}

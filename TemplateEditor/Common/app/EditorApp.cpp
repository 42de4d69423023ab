#include "app/EditorApp.h"

#include <wx/msgdlg.h>

#include "app/Preferences.h"

CEditorApp::CEditorApp() = default;
CEditorApp::~CEditorApp() = default;

int CEditorApp::GetMaxMMCDeviceNumber() { return 99; }
bool CEditorApp::HasTranspose() { return false; }
void CEditorApp::OnInitHook() {}

int CEditorApp::GetViewType()
{
    return HasViewMenu() ? GetViewTypePreference() : eViewFixed;
}

bool CEditorApp::IsContinuous(CPlacedControl*)
{
    return false; // answered once placed controls exist
}

bool CEditorApp::IsButton(CPlacedControl*)
{
    return false; // answered once placed controls exist
}

int CEditorApp::ShowMessage(const wxString& text, long style)
{
    return wxMessageBox(text, GetAppTitle(), style | wxCENTRE, wxGetActiveWindow());
}

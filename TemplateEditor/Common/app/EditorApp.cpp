#include "app/EditorApp.h"

#include <wx/msgdlg.h>

#include "model/PlacedControl.h"

CEditorApp::CEditorApp() = default;
CEditorApp::~CEditorApp() = default;

int CEditorApp::GetMaxMMCDeviceNumber() { return 99; }
bool CEditorApp::HasTranspose() { return false; }
void CEditorApp::OnInitHook() {}

int CEditorApp::GetViewType()
{
    return HasViewMenu() ? 1 : 3; // the "ViewType" preference once preferences exist
}

bool CEditorApp::IsContinuous(CPlacedControl* control)
{
    return control && IsContinuousControl(control->GetIndex());
}

bool CEditorApp::IsButton(CPlacedControl* control)
{
    return control && IsButtonControl(control->GetIndex());
}

int CEditorApp::ShowMessage(const wxString& text, long style)
{
    return wxMessageBox(text, GetAppTitle(), style | wxCENTRE, wxGetActiveWindow());
}

// The main frame, its panel view and its settings window fill these in; until the frame exists
// there is nothing to tell, select or show.
void CEditorApp::NotifyValueObserver() {}
void CEditorApp::NotifyActionObservers() {}
void CEditorApp::SelectControl(int, bool) {}
void CEditorApp::ClearControlSettings() {}
void CEditorApp::SetPendingEdit(CPlacedControl*) {}
bool CEditorApp::IsControlSettingsShowing(int) { return false; }
void CEditorApp::RefreshControlSettings(CPlacedControl*) {}
void CEditorApp::RebuildControlSettings(CPlacedControl*, ePanelBuilder) {}

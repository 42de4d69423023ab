#include "app/EditorApp.h"

#include <wx/msgdlg.h>

#include "model/PlacedControl.h"
#include "app/Preferences.h"
#include "model/AbbreviationDictionary.h"

CEditorApp::CEditorApp() = default;
CEditorApp::~CEditorApp() = default;

int CEditorApp::GetMaxMMCDeviceNumber() { return 99; }
bool CEditorApp::HasTranspose() { return false; }
void CEditorApp::OnInitHook() {}

void CEditorApp::FillAbbreviator()
{
    AddStandardAbbreviations(m_abbreviator);
    for (int i = 0; i < m_abbreviator.GetSize(); ++i)
        AddAutoCompleteWord(m_abbreviator.GetKey(i));
}

int CEditorApp::GetViewType()
{
    return HasViewMenu() ? GetViewTypePreference() : eViewFixed;
}

bool CEditorApp::IsContinuous(CPlacedControl* control)
{
    return control && IsContinuousControl(control->GetIndex());
}

bool CEditorApp::IsButton(CPlacedControl* control)
{
    return control && IsButtonControl(control->GetIndex());
}

void CEditorApp::AddAutoCompleteWord(const wxString& word)
{
    m_autoCompleteWords.AddAutoCompleteWord(word);
}

void CEditorApp::AddAutoCompletePhrase(const wxString& phrase)
{
    m_autoCompleteWords.AddAutoCompletePhrase(phrase);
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
CEditorTemplate* CEditorApp::GetCurrentTemplate() { return nullptr; }
void CEditorApp::UpdateEditMenu(bool, bool) {}
void CEditorApp::UpdateTitle() {}
void CEditorApp::UpdateTemplateMenu() {}
void CEditorApp::InvalidateFrame() {}
void CEditorApp::FocusMainFrame() {}
void CEditorApp::HideControlSettings() {}

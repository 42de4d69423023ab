#include "app/EditorApp.h"

#include <wx/msgdlg.h>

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

bool CEditorApp::IsContinuous(CPlacedControl*)
{
    return false; // answered once placed controls exist
}

bool CEditorApp::IsButton(CPlacedControl*)
{
    return false; // answered once placed controls exist
}

void CEditorApp::AddAutoCompleteWord(const wxString&) {}

int CEditorApp::ShowMessage(const wxString& text, long style)
{
    return wxMessageBox(text, GetAppTitle(), style | wxCENTRE, wxGetActiveWindow());
}

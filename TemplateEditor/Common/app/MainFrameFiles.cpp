// The main frame's file commands: opening templates (command line, drops, the Open command,
// recent files), new templates, saving, and closing a template or the window with the save
// questions.
#include "app/MainFrame.h"

#include <wx/file.h>
#include <wx/filename.h>

#include "app/EditorApp.h"
#include "app/MenuIds.h"
#include "app/RecentFiles.h"
#include "app/TemplateFileDialog.h"
#include "dialogs/EditControlDialog.h"
#include "model/EditorTemplate.h"
#include "model/SysExStream.h"
#include "model/TemplateLocalData.h"
#include "view/DevicePanel.h"

wxString CMainFrame::GetTemplateDisplayName(CEditorTemplate* editorTemplate) const
{
    return editorTemplate->IsNamed() ? editorTemplate->GetFileName() : editorTemplate->GetTitle();
}

void CMainFrame::OpenTemplateFile(const wxString& path, bool open)
{
    CEditorApp& app = wxGetApp();
    if (!wxFile::Exists(path))
    {
        app.ShowMessage("Cannot find file: " + path + "\n\nIt may have been moved or deleted.", wxOK);
        if (RemoveRecentFile(path))
            UpdateFileMenu();
        return;
    }

    // A file that is already open is selected; an unsaved one may be reverted to the disk.
    CEditorTemplate* target = nullptr;
    bool reverting = false;
    for (int i = 0; i < GetTemplateCount(); ++i)
    {
        if (GetTemplate(i)->GetFileName() != path)
            continue;
        SelectTemplate(i);
        if (m_pCurrentTemplate->IsSaved())
            return;
        if (app.ShowMessage("This template is already loaded.  Do you want to revert to the version on disk?",
                            wxYES_NO) != wxYES)
            return;
        target = m_pCurrentTemplate;
        reverting = true;
        break;
    }
    if (target == nullptr)
        target = app.CreateTemplate();

    wxString status;
    if (target != nullptr && ReadTemplateFile(target, path, open))
    {
        status = wxString::Format("Opened template: %s", path);
        if (open)
        {
            AddRecentFile(path);
            if (!reverting)
            {
                if (!ConfirmStandardTemplate(target))
                {
                    delete target;
                    return;
                }
                AddTemplate(target);
            }
            m_pCurrentTemplate->ClearHistory();
            m_pCurrentTemplate->SetFileName(path);
        }
        else if (!reverting)
        {
            m_pCurrentTemplate->AppendImportedControls(*target);
            delete target;
        }
        UpdateEditMenu(false, false);
        UpdateTitle();
        UpdateFileMenu();
        UpdateTemplateMenu();
        Invalidate();
    }
    else
    {
        if (!reverting)
            delete target;
        status = wxString::Format("Unable to open template: %s - the file is not a valid template file", path);
        app.ShowMessage(status, wxOK);
    }
    SetStatusText(status, 0);
}

bool CMainFrame::ReadTemplateFile(CEditorTemplate* target, const wxString& path, bool open)
{
    target->MarkSaved(true);
    target->SetNamed(true);
    target->SetFileName(path);
    CSysExStream bytes;
    if (!bytes.LoadFromFile(wxFileName(path), 0))
        return false;
    // With template loading: LoadTemplateSysEx into the target, then, when open and converted, the conversion notice and MarkSaved(false)
    (void)open;
    return false;
}

// A template whose unit flag is set comes from the maker's standard set: editing it is the
// user's choice.
bool CMainFrame::ConfirmStandardTemplate(CEditorTemplate* editorTemplate)
{
    if ((editorTemplate->GetLocalData().GetUnitFlag() & 0xFF) == 0)
        return true;
    return wxGetApp().ShowMessage("This template is an Linkora standard template.\nEditing it may cause unexpected "
                                  "behaviour if you load it back onto your unit.\n\nDo you still want to edit this "
                                  "template?",
                                  wxYES_NO) == wxYES;
}

void CMainFrame::OnOpen(wxCommandEvent&)
{
    wxString path;
    if (ShowOpenTemplateDialog(path, kTemplateFileWildcard))
        OpenTemplateFile(path, true);
    else
        SetStatusText("Open cancelled", 0);
    UpdateTitle();
}

void CMainFrame::OnNew(wxCommandEvent&)
{
    CEditorTemplate* editorTemplate = wxGetApp().CreateTemplate();
    if (editorTemplate == nullptr)
        return;
    AddTemplate(editorTemplate);
    UpdateTitle();
    UpdateFileMenu();
    UpdateEditMenu(false, false);
    // The template-settings dialog for the new template comes with the template dialogs.
}

void CMainFrame::OnRecentFile(wxCommandEvent& event)
{
    OpenTemplateFile(GetRecentFile(event.GetId() - kIdFirstRecentFile), true);
}

void CMainFrame::OnSave(wxCommandEvent&)
{
    if (m_pCurrentTemplate == nullptr)
        return;
    wxString status;
    wxString path = m_pCurrentTemplate->GetFileName();
    if (!m_pCurrentTemplate->IsNamed() && !ShowSaveTemplateDialog(path, kTemplateFileWildcard))
        status = "Save canceled";
    else
    {
        const bool written = m_pCurrentTemplate->ToSysEx().SaveToFile(wxFileName(path), false);
        if (written)
        {
            status = wxString::Format("Saved template to: %s", path);
            m_pCurrentTemplate->MarkSaved(true);
            m_pCurrentTemplate->SetNamed(true);
            m_pCurrentTemplate->SetFileName(path);
            AddRecentFile(path);
        }
        else
        {
            status = wxString::Format("Unable to save template to: %s\n\nEnsure the file is not read-only.", path);
            wxGetApp().ShowMessage(status, wxOK);
        }
    }
    SetStatusText(status, 0);
    UpdateFileMenu();
    UpdateTemplateMenu();
    UpdateTitle();
}

void CMainFrame::OnCloseTemplate(wxCommandEvent&)
{
    CloseCurrentTemplate();
}

void CMainFrame::CloseCurrentTemplate()
{
    HideSettingsWindow();
    if (m_pCurrentTemplate == nullptr)
        return;
    if (!m_pCurrentTemplate->IsSaved())
    {
        const wxString question =
            wxString::Format("Save changes to template \"%s\"?", GetTemplateDisplayName(m_pCurrentTemplate));
        if (wxGetApp().ShowMessage(question, wxYES_NO) == wxYES)
        {
            wxCommandEvent none;
            OnSave(none);
            if (!m_pCurrentTemplate->IsSaved())
                return; // the save was cancelled or failed: the template stays open
        }
    }
    CEditorTemplate* closing = m_pCurrentTemplate;
    m_templates.erase(m_templates.begin() + m_currentIndex);
    m_pCurrentTemplate = nullptr;
    m_currentIndex = -1;
    delete closing;
    SelectTemplate(m_templates.empty() ? -1 : 0);
}

void CMainFrame::OnQuit(wxCommandEvent&)
{
    Close(false);
}

void CMainFrame::OnCloseWindow(wxCloseEvent& event)
{
    HideSettingsWindow();
    bool cancelled = false;
    for (int i = 0; i < GetTemplateCount(); ++i)
    {
        if (GetTemplate(i)->IsSaved())
            continue;
        if (cancelled)
            break;
        if (i != m_currentIndex)
        {
            SelectTemplate(i);
            Update(); // the user sees the template the question is about
        }
        const wxString question =
            wxString::Format("Save changes to template \"%s\"?", GetTemplateDisplayName(GetTemplate(i)));
        const int answer = wxGetApp().ShowMessage(question, wxYES_NO | wxCANCEL);
        if (answer == wxYES)
        {
            wxCommandEvent none;
            OnSave(none);
            cancelled = !GetTemplate(i)->IsSaved();
        }
        else if (answer == wxCANCEL)
            cancelled = true;
    }
    if (cancelled && event.CanVeto())
    {
        event.Veto();
        return;
    }
    // The idle pass must not reach the frame between now and its deletion.
    wxGetApp().ForgetMainFrame(this);
    Destroy();
}

// The main frame's file commands: opening and importing templates (command line, drops, the Open
// and Import commands, recent files), new templates, saving, and closing a template or the window
// with the save questions.
#include "app/MainFrame.h"

#include <algorithm>

#include <wx/file.h>
#include <wx/filename.h>

#include "app/EditorApp.h"
#include "app/MenuIds.h"
#include "app/PanelView.h"
#include "app/RecentFiles.h"
#include "app/SettingsWindow.h"
#include "app/TemplateFileDialog.h"
#include "model/Clipboard.h"
#include "model/EditorTemplate.h"
#include "model/InputFile.h"
#include "model/SysExStream.h"
#include "model/TemplateLoading.h"
#include "model/TemplateLocalData.h"
#include "model/TemplateTypeDetection.h"

wxString CMainFrame::GetTemplateDisplayName(CEditorTemplate* editorTemplate) const
{
    return editorTemplate->IsNamed() ? editorTemplate->GetFileName() : editorTemplate->GetTitle();
}

void CMainFrame::OpenTemplateFile(const wxString& path, bool open)
{
    CEditorApp& app = wxGetApp();
    // Whatever the name (a link followed) points at: a folder or a device is refused when read.
    if (!wxFileName::Exists(path, wxFILE_EXISTS_ANY & ~wxFILE_EXISTS_NO_FOLLOW))
    {
        app.ShowMessage("Cannot find file: " + path + "\n\nIt may have been moved or deleted.", wxOK);
        if (RemoveRecentFile(path))
            UpdateFileMenu();
        return;
    }

    // A file that is already open is selected; an unsaved one may be reverted to the disk.
    CEditorTemplate* reverted = nullptr;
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
        reverted = m_pCurrentTemplate;
        break;
    }
    // The file is always read into a fresh template: a revert replaces the open one only once the
    // file has been read whole, so a file that no longer reads leaves it exactly as it was, and a
    // file that reads gives what opening it afresh gives.
    CEditorTemplate* target = app.CreateTemplate();

    wxString status;
    wxString refusal;
    if (target != nullptr && ReadTemplateFile(target, path, open, refusal))
    {
        status = wxString::Format("Opened template: %s", path);
        if (reverted != nullptr)
            ReplaceTemplate(reverted, target);
        if (open)
        {
            AddRecentFile(path);
            if (reverted == nullptr)
            {
                if (!ConfirmStandardTemplate(target))
                {
                    delete target;
                    return;
                }
                AddTemplate(target);
            }
            // The saved position moves with the history: the template matches the file.
            const bool saved = m_pCurrentTemplate->IsSaved();
            m_pCurrentTemplate->ClearHistory();
            m_pCurrentTemplate->MarkSaved(saved);
            m_pCurrentTemplate->SetFileName(path);
        }
        else if (reverted == nullptr)
        {
            m_pCurrentTemplate->AppendImportedControls(*target);
            delete target;
        }
        // An import keeps the current template's history.
        UpdateEditMenuFromHistory();
        UpdateTitle();
        UpdateFileMenu();
        UpdateTemplateMenu();
        Invalidate();
    }
    else
    {
        delete target;
        status = !refusal.empty()
                     ? refusal
                     : wxString::Format("Unable to open template: %s - the file is not a valid template file", path);
        app.ShowMessage(status, wxOK);
    }
    SetStatusText(status, 0);
}

void CMainFrame::ReplaceTemplate(CEditorTemplate* old, CEditorTemplate* replacement)
{
    const auto place = std::find(m_templates.begin(), m_templates.end(), old);
    if (place == m_templates.end())
    {
        delete replacement;
        return;
    }
    // The settings window and the panel let go of the old template while it still exists.
    HideSettingsWindow();
    m_pPanel->EndGestures();
    *place = replacement;
    const int index = static_cast<int>(place - m_templates.begin());
    if (old == m_pCurrentTemplate)
    {
        m_pCurrentTemplate = replacement;
        SelectTemplate(index);
    }
    delete old;
}

bool CMainFrame::ReadTemplateFile(CEditorTemplate* target, const wxString& path, bool open, wxString& refusal)
{
    target->MarkSaved(true);
    target->SetNamed(true);
    target->SetFileName(path);
    refusal = CheckInputFile(path, eTemplateFile);
    CSysExStream bytes;
    if (!refusal.empty() || !bytes.LoadFromFile(wxFileName(path), 0, eTemplateFile))
        return false;
    bool converted = false;
    if (!LoadTemplateSysEx(bytes, *target, converted))
        return false;
    if (open && converted)
    {
        CEditorApp& app = wxGetApp();
        app.ShowMessage("This template has been imported from a template originally for the " +
                            GetTemplateTypeName(bytes) + ".\n\nIf you save this template, it will be saved as a " +
                            app.GetProductName() +
                            " template, which may result in loss of data.  To avoid this, choose \"Save As...\" "
                            "from the File menu.\n\nYou can find all of the controls from the original template by "
                            "right-clicking on a control and choosing \"Imported Controls\".",
                        wxOK);
        target->MarkSaved(false); // a converted template counts as modified
    }
    return true;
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

void CMainFrame::OnImport(wxCommandEvent&)
{
    if (m_pCurrentTemplate == nullptr)
        return; // there is nothing to import into
    wxString path;
    if (ShowOpenTemplateDialog(path, kTemplateFileWildcard))
        OpenTemplateFile(path, false);
    else
        SetStatusText("Import cancelled", 0);
    UpdateTitle();
}

void CMainFrame::OnNew(wxCommandEvent& event)
{
    CEditorTemplate* editorTemplate = wxGetApp().CreateTemplate();
    if (editorTemplate == nullptr)
        return;
    AddTemplate(editorTemplate);
    UpdateTitle();
    UpdateFileMenu();
    UpdateEditMenu(false, false);
    OnTemplateSettings(event);
}

void CMainFrame::OnNewFromSelection(wxCommandEvent&)
{
    if (m_pCurrentTemplate == nullptr || GetPanelSelection().empty())
        return;
    CEditorTemplate* editorTemplate = wxGetApp().CreateTemplate();
    if (editorTemplate == nullptr)
        return;
    editorTemplate->MarkSaved(false);
    editorTemplate->SetNamed(false);
    CopyToClipboard(GetPanelSelection());
    // The copies go to the same places of the new template, outside any history: it has nothing
    // to undo.
    const std::unique_ptr<CSelection> targets(GetPanelSelection().BindToTemplate(editorTemplate));
    CreatePasteCommand(*targets)->Do();
    AddTemplate(editorTemplate);
}

void CMainFrame::OnImportPlugin(wxCommandEvent&)
{
    HideSettingsWindow();
    if (CEditorTemplate* editorTemplate = wxGetApp().ShowPluginSelector(this))
    {
        AddTemplate(editorTemplate);
        UpdateTitle();
    }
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

void CMainFrame::OnSaveAs(wxCommandEvent& event)
{
    if (m_pCurrentTemplate == nullptr)
        return;
    wxString path = m_pCurrentTemplate->GetFileName();
    if (!ShowSaveTemplateDialog(path, kTemplateFileWildcard))
        return;
    m_pCurrentTemplate->SetNamed(true);
    m_pCurrentTemplate->SetFileName(path);
    OnSave(event);
    UpdateTemplateMenu();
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

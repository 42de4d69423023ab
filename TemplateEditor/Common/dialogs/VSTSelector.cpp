/*
 * Scans the plug-in folder as the dialog is built, lists the result, and turns the plug-in picked
 * into a new template. Rows are inserted in the examiner's order, so a row number is also an index
 * into its plug-ins, and sorting or filtering the list alone would break the choice. The selection
 * handlers track that row and switch the OK button. Once the modal loop has ended, the plug-in is
 * read from the examiner inside the selector, so it must be used before the selector is destroyed
 * or scans again.
 */
#include "dialogs/VSTSelector.h"

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "app/EditorApp.h"
#include "app/Preferences.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/ExaminingPlugins.h"
#include "model/EditorTemplate.h"

wxIMPLEMENT_DYNAMIC_CLASS(CVSTSelector, wxDialog);

wxBEGIN_EVENT_TABLE(CVSTSelector, wxDialog)
    EVT_BUTTON(XRCID("Choose_VST_Directory"), CVSTSelector::OnChooseVSTDirectoryClick)
    EVT_LIST_ITEM_SELECTED(XRCID("VST_Plugins_Found"), CVSTSelector::OnPluginSelected)
    EVT_LIST_ITEM_DESELECTED(XRCID("VST_Plugins_Found"), CVSTSelector::OnPluginDeselected)
    EVT_LIST_ITEM_ACTIVATED(XRCID("VST_Plugins_Found"), CVSTSelector::OnPluginActivated)
    EVT_BUTTON(wxID_OK, CVSTSelector::OnOkClick)
    EVT_BUTTON(wxID_CANCEL, CVSTSelector::OnCancelClick)
wxEND_EVENT_TABLE()

namespace
{
const char kLayoutName[] = "ID_VSTSELECTOR";

enum eListColumn
{
    eColumnManufacturer = 0,
    eColumnName = 1
};

// The row selected when exactly one is, else -1.
int SingleSelectedRow(wxListCtrl* list)
{
    if (list == nullptr || list->GetSelectedItemCount() != 1)
        return -1;
    // Starting at -1 makes the search begin with row 0 itself.
    return static_cast<int>(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}
} // namespace

CVSTSelector::CVSTSelector(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CVSTSelector::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                          const wxSize& size, long style)
{
    // Both stay null when the layout cannot be loaded, so later uses test them first.
    m_pPluginList = nullptr;
    m_pOkButton = nullptr;
    CreateControls(parent, id, caption, pos, size, style);
    if (GetSizer())
    {
        // Fit replaces the size passed in with the one the layout needs, and SetSizeHints makes
        // that the smallest the user can drag to.
        GetSizer()->Fit(this);
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    m_chosenRow = -1;
    return true;
}

void CVSTSelector::CreateControls(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                  const wxSize& size, long style)
{
    if (!LoadDialogLayout(this, parent, kLayoutName, id, caption, pos, size, style))
        return;
    SetTitle(caption);
    m_pPluginList = wxDynamicCast(FindWindow(XRCID("VST_Plugins_Found")), wxListCtrl);
    m_pOkButton = wxDynamicCast(FindWindow(wxID_OK), wxButton);
    if (m_pOkButton)
        m_pOkButton->Disable();
    PopulatePluginList();
}

void CVSTSelector::PopulatePluginList()
{
    if (m_pPluginList == nullptr)
        return;
    // ClearAll drops the columns along with the rows, so each scan has to insert them again.
    m_pPluginList->ClearAll();
    Refresh();
    // The scan blocks the GUI thread, so the repaint is forced now instead of waiting until it is
    // over.
    Update();
    m_pPluginList->InsertColumn(eColumnManufacturer, "Manufacturer", wxLIST_FORMAT_LEFT, 120);
    m_pPluginList->InsertColumn(eColumnName, "Name", wxLIST_FORMAT_LEFT, 155);

    {
        CExaminingPlugins progress(this, CExaminingPlugins::kDialogID, wxDefaultPosition, wxSize(250, 80));
        progress.Show();
        m_examiner.Examine(Preferences().vstDir, &progress);
        progress.Hide();
    }

    long row = 0;
    for (const CPluginData& plugin : m_examiner.GetPlugins())
    {
        // Trim changes the string it is called on; trimming copies leaves the examiner's records
        // as they were read.
        const long item = m_pPluginList->InsertItem(row++, wxString(plugin.vendorName).Trim(true));
        m_pPluginList->SetItem(item, eColumnName, wxString(plugin.effectName).Trim(false));
    }
}

const CPluginData* CVSTSelector::GetSelectedPlugin() const
{
    const std::vector<CPluginData>& plugins = m_examiner.GetPlugins();
    // With three plug-ins, rows 0 to 2 pass, while -1 (nothing chosen) and 3 give null.
    if (m_chosenRow < 0 || m_chosenRow >= static_cast<int>(plugins.size()))
        return nullptr;
    return &plugins[m_chosenRow];
}

void CVSTSelector::ChangeVSTFolder(const wxString& folder)
{
    Preferences().vstDir = folder;
    // No row of the old list may be taken for one of the new.
    if (m_pOkButton)
        m_pOkButton->Disable();
    m_chosenRow = -1;
    PopulatePluginList();
}

bool CVSTSelector::UpdateOkButton()
{
    const bool one = m_pPluginList && m_pPluginList->GetSelectedItemCount() == 1;
    if (m_pOkButton)
        m_pOkButton->Enable(one);
    return one;
}

void CVSTSelector::OnChooseVSTDirectoryClick(wxCommandEvent&)
{
    wxDirDialog dialog(this, "Select VST plugins directory", Preferences().vstDir, wxDD_DEFAULT_STYLE);
    if (dialog.ShowModal() == wxID_OK)
        ChangeVSTFolder(dialog.GetPath());
}

void CVSTSelector::OnPluginSelected(wxListEvent& event)
{
    UpdateOkButton();
    if (m_pOkButton)
        m_pOkButton->SetDefault();
    m_chosenRow = static_cast<int>(event.GetIndex());
}

// Selecting row 2 and then adding row 5 leaves 5 chosen with OK disabled; deselecting 5 makes 2
// the chosen row again. When no row is left, the old number stays, but OK is disabled.
void CVSTSelector::OnPluginDeselected(wxListEvent&)
{
    // When one row is left selected it is the one OK takes, not the row just deselected.
    if (UpdateOkButton())
        m_chosenRow = SingleSelectedRow(m_pPluginList);
}

void CVSTSelector::OnPluginActivated(wxListEvent& event)
{
    m_chosenRow = static_cast<int>(event.GetIndex());
    EndModal(wxOK);
}

// The event is not skipped, so wxDialog's own handling, which would end the loop with wxID_OK,
// does not run.
void CVSTSelector::OnOkClick(wxCommandEvent&)
{
    EndModal(wxOK);
}

void CVSTSelector::OnCancelClick(wxCommandEvent&)
{
    EndModal(wxCANCEL);
}

CEditorTemplate* ShowVSTSelector(wxWindow* parent)
{
    CVSTSelector selector(parent, CVSTSelector::kDialogID, wxGetTranslation("Select Plugin"), wxDefaultPosition,
                          wxSize(177, 113), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    // Must match the wxOK the handlers pass to EndModal, which is a different value from wxID_OK.
    if (selector.ShowModal() != wxOK)
        return nullptr;
    const CPluginData* plugin = selector.GetSelectedPlugin();
    if (plugin == nullptr)
        return nullptr;
    // Created only once a plug-in is certain, so cancelling leaves no empty template behind.
    CEditorTemplate* editorTemplate = wxGetApp().CreateTemplate();
    if (editorTemplate == nullptr)
        return nullptr;
    wxBeginBusyCursor();
    editorTemplate->ImportPluginData(*plugin);
    wxEndBusyCursor();
    return editorTemplate;
}

// The main frame's Edit commands and the panel's context menu: each works on the panel's
// selection and hands its command to the current template's history.
#include "app/MainFrame.h"

#include <wx/menu.h>
#include <wx/tooltip.h>

#include "app/EditorApp.h"
#include "app/MenuIds.h"
#include "app/MenuLabels.h"
#include "app/PanelView.h"
#include "app/SettingsWindow.h"
#include "model/BaseControlState.h"
#include "model/Clipboard.h"
#include "model/EditorTemplate.h"
#include "model/SettingNames.h"

namespace
{
// The submenu lists the imported states on the ids 118 to 630, 49 to a column.
constexpr std::size_t kMaxListedImportedStates = kIdLastImportedControl - kIdFirstImportedControl + 1;
constexpr std::size_t kImportedStatesPerColumn = 49;

// The state's name and its message type. wxWidgets reads the text after a tab as an accelerator
// and drops one it does not know, so the type stands in brackets rather than in a tab column.
wxString ImportedStateLabel(const CBaseControlState& state)
{
    const wxString name =
        state.GetType() == eMIDIMMC ? GetMMCControlName(state.GetMMCControlType()) : wxString(state.GetLongName());
    return MenuLabelFromName(name) + " (" + GetMIDIControlTypeName(state.GetType()) + ")";
}
} // namespace

void CMainFrame::SubmitToCurrentTemplate(std::unique_ptr<ICommand> command)
{
    if (m_pCurrentTemplate != nullptr)
        m_pCurrentTemplate->SubmitCommand(std::move(command));
}

void CMainFrame::OnCut(wxCommandEvent&)
{
    if (m_pCurrentTemplate == nullptr || GetPanelSelection().empty())
        return;
    SubmitToCurrentTemplate(CreateCutCommand(GetPanelSelection()));
    HideSettingsWindow();
}

void CMainFrame::OnCopy(wxCommandEvent&)
{
    if (m_pCurrentTemplate == nullptr || GetPanelSelection().empty())
        return;
    CopyToClipboard(GetPanelSelection());
    UpdateEditMenuFromHistory(); // Paste may have become possible
}

void CMainFrame::OnPaste(wxCommandEvent&)
{
    // The accelerator reaches the frame whatever the menu shows: paste only what fits.
    if (m_pCurrentTemplate == nullptr || !CanPasteClipboardOnto(GetPanelSelection()))
        return;
    SubmitToCurrentTemplate(CreatePasteCommand(GetPanelSelection()));
    HideSettingsWindow();
    SetPanelToolTip("");
}

void CMainFrame::OnDelete(wxCommandEvent&)
{
    if (m_pCurrentTemplate == nullptr || GetPanelSelection().empty())
        return;
    SubmitToCurrentTemplate(CreateDeleteCommand(GetPanelSelection()));
    HideSettingsWindow();
}

void CMainFrame::OnUndo(wxCommandEvent&)
{
    if (m_pCurrentTemplate == nullptr)
        return;
    GetPanelSelection().Clear();
    m_pCurrentTemplate->Undo();
}

void CMainFrame::OnRedo(wxCommandEvent&)
{
    if (m_pCurrentTemplate == nullptr)
        return;
    GetPanelSelection().Clear();
    m_pCurrentTemplate->Redo();
}

void CMainFrame::OnEditSelection(wxCommandEvent&)
{
    GetPanelSelection().OpenEditor();
}

void CMainFrame::OnGetInfo(wxCommandEvent&)
{
    if (m_pCurrentTemplate != nullptr)
        m_pPanel->ShowSelectionInfo();
}

void CMainFrame::OnSelectAll(wxCommandEvent&)
{
    if (m_pCurrentTemplate == nullptr)
        return;
    m_pPanel->SelectAll(true);
    UpdateEditMenuFromHistory();
    Invalidate();
}

void CMainFrame::OnContextMenu(wxContextMenuEvent& event)
{
    if (m_pCurrentTemplate == nullptr)
        return;
    SetPanelToolTip("");
    // The panel switches tool tips on again at the next movement of the pointer.
    wxToolTip::Enable(false);
    HideSettingsWindow();
    std::unique_ptr<wxMenu> menu(CreateContextMenu());
    if (!menu)
        return;
    wxPoint point = event.GetPosition();
    point = point == wxDefaultPosition ? ScreenToClient(wxGetMousePosition()) : ScreenToClient(point);
    PopupMenu(menu.get(), point);
}

wxMenu* CMainFrame::CreateContextMenu()
{
    CSelection& selection = GetPanelSelection();
    if (m_pCurrentTemplate == nullptr || selection.empty())
        return nullptr;
    wxMenu* menu = new wxMenu;
    menu->Append(kIdCut, "Cu&t", "");
    menu->Append(kIdCopy, "&Copy", "");
    menu->Append(kIdPaste, "&Paste", "");
    menu->Append(kIdDelete, "&Delete", "");
    menu->AppendSeparator();
    if (selection.size() == 1)
        menu->Append(kIdEditSelection, "&Edit selection...", "");
    menu->Append(kIdGetInfo, "&Get Info...", "");
    menu->Enable(kIdPaste, CanPasteClipboardOnto(selection));

    if (m_pCurrentTemplate->GetImportedControlCount() > 0 && selection.size() == 1)
    {
        menu->AppendSeparator();
        menu->Append(kIdImportedControls, "Imported Controls", CreateImportedControlsMenu(selection[0]), "");
    }
    return menu;
}

wxMenu* CMainFrame::CreateImportedControlsMenu(CPlacedControl* selected)
{
    CEditorApp& app = wxGetApp();
    wxMenu* submenu = new wxMenu;
    const std::size_t count = std::min(m_pCurrentTemplate->GetImportedControlCount(), kMaxListedImportedStates);
    for (std::size_t j = 0; j < count; ++j)
    {
        if (j > 0 && j % kImportedStatesPerColumn == 0)
            submenu->Break();
        CBaseControlState* state = m_pCurrentTemplate->GetImportedControl(j);
        const int id = kIdFirstImportedControl + static_cast<int>(j);
        submenu->AppendCheckItem(id, ImportedStateLabel(*state), "");
        submenu->Check(id, m_pCurrentTemplate->ContainsControlState(*state));
        submenu->Enable(id, app.CanAssignState(selected, state));
    }
    return submenu;
}

void CMainFrame::OnAssignImportedControl(wxCommandEvent& event)
{
    CSelection& selection = GetPanelSelection();
    if (m_pCurrentTemplate == nullptr || selection.empty())
        return;
    const int number = event.GetId() - kIdFirstImportedControl;
    CBaseControlState* state = m_pCurrentTemplate->GetImportedControl(static_cast<std::size_t>(number));
    if (state == nullptr)
        return;
    SubmitToCurrentTemplate(CreateAssignImportedControlCommand(selection[0], *state));
    Invalidate();
}

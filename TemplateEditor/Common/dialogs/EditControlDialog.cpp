#include "dialogs/EditControlDialog.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/sizer.h>

#include "app/EditorApp.h"
#include "app/MainFrame.h"
#include "dialogs/NumberTextCtrl.h"
#include "dialogs/PanelBuilders.h"
#include "dialogs/PropertyPanel.h"
#include "model/BaseControlState.h"
#include "model/PlacedControl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CEditControlDialog, wxFrame);

wxBEGIN_EVENT_TABLE(CEditControlDialog, wxFrame)
    EVT_CLOSE(CEditControlDialog::OnCloseWindow)
    EVT_SHOW(CEditControlDialog::OnShow)
    EVT_CONTEXT_MENU(CEditControlDialog::OnContextMenu)
    EVT_NAVIGATION_KEY(CEditControlDialog::OnNavigationKey)
    EVT_CHILD_FOCUS(CEditControlDialog::OnChildFocus)
    EVT_CHAR(CEditControlDialog::OnChar)
wxEND_EVENT_TABLE()

namespace
{
const wxWindowID kSettingsWindowId = 10007;
}

CEditControlDialog::CEditControlDialog(wxWindow* parent)
    : CSettingsWindow(parent, kSettingsWindowId, wxGetTranslation(" Control settings"), wxDefaultPosition,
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

bool CEditControlDialog::Show(bool show)
{
    if (!show && IsShown())
    {
        // The field would commit on its focus loss, which comes later than the hiding, or not at
        // all once another template is current.
        if (auto* field = dynamic_cast<NumberTextCtrl*>(FindFocus()); field != nullptr && IsDescendant(field))
            field->Commit();
    }
    return wxFrame::Show(show);
}

void CEditControlDialog::RefreshPanels(CPlacedControl* control)
{
    SetControl(control);
    ReloadPanels();
}

void CEditControlDialog::ReloadPanels()
{
    for (wxWindow* child : GetChildren())
        if (auto* panel = dynamic_cast<CPropertyPanel*>(child))
            panel->UpdateControls();
}

void CEditControlDialog::RebuildPanels(CPlacedControl* control, ePanelBuilder builder)
{
    // The observers point at the panels about to go: the window is emptied before they are
    // destroyed. Hiding a shown window empties it (OnShow); a hidden one may still hold a
    // deferred edit's observers, so it is emptied here as well.
    Show(false);
    SetControl(nullptr);
    SetControl(control);
    m_pLastFocusedChild = nullptr;
    DestroyChildren();
    AddPanels(builder, this, control);
    GetSizer()->Fit(this);
    Layout();
    Enable(true);
    Show(true);
}

void CEditControlDialog::OnCloseWindow(wxCloseEvent&)
{
    Show(false); // closing only hides the window; the close is not passed on
    if (CMainFrame* frame = wxGetApp().GetMainFrame())
        frame->UpdateEditMenuFromHistory();
}

void CEditControlDialog::OnShow(wxShowEvent& event)
{
    event.Skip();
    if (event.IsShown())
        return;
    // The name of the control the user has just finished editing joins the auto-complete words.
    CEditorApp& app = wxGetApp();
    CPlacedControl* selected = app.GetFirstSelectedControl();
    if (m_pControl != nullptr && selected == m_pControl && m_pControl->GetState() != nullptr)
        app.AddAutoCompletePhrase(m_pControl->GetState()->GetName());
    SetControl(nullptr);
    // The keys go back to the panel of the main window.
    app.FocusMainFrame();
}

void CEditControlDialog::OnContextMenu(wxContextMenuEvent&)
{
    // Consumed: a right click in the settings window must not open the main frame's menu.
}

std::vector<wxWindow*> CEditControlDialog::GetPanels() const
{
    std::vector<wxWindow*> panels;
    for (wxWindow* child : GetChildren())
        panels.push_back(child);
    return panels;
}

int CEditControlDialog::FindChildHolding(wxWindow* window) const
{
    const std::vector<wxWindow*> panels = GetPanels();
    for (wxWindow* w = window; w != nullptr && w != this; w = w->GetParent())
    {
        const auto found = std::find(panels.begin(), panels.end(), w);
        if (found != panels.end())
            return static_cast<int>(found - panels.begin());
    }
    return -1;
}

void CEditControlDialog::OnNavigationKey(wxNavigationKeyEvent& event)
{
    const std::vector<wxWindow*> panels = GetPanels();
    const int count = static_cast<int>(panels.size());
    if (count == 0)
        return;
    const bool forward = event.GetDirection();

    // Where the traversal starts: the child the event comes from or that holds the focus, else
    // the child focused last; from the parent, before the first (after the last) child.
    int start = -1;
    if (event.GetEventObject() != GetParent())
    {
        start = FindChildHolding(dynamic_cast<wxWindow*>(event.GetEventObject()));
        if (start < 0)
            start = FindChildHolding(event.GetCurrentFocus());
        if (start < 0)
            start = FindChildHolding(FindFocus());
        if (start < 0)
            start = FindChildHolding(m_pLastFocusedChild);
    }
    if (start < 0)
        start = forward ? count - 1 : 0;

    for (int step = 1; step <= count; ++step)
    {
        const int index = ((forward ? start + step : start - step) % count + count) % count;
        wxWindow* child = panels[static_cast<std::size_t>(index)];
        if (!child->IsShown() || !child->IsEnabled() || !child->CanAcceptFocusFromKeyboard())
            continue;
        // A panel is a container of its own: it is told that the traversal comes from its
        // parent, so it starts at its first (last) field.
        wxNavigationKeyEvent inner(event);
        inner.SetEventObject(this);
        inner.SetCurrentFocus(this);
        if (!child->GetEventHandler()->ProcessEvent(inner))
            child->SetFocusFromKbd();
        m_pLastFocusedChild = child;
        return;
    }
}

void CEditControlDialog::OnChildFocus(wxChildFocusEvent& event)
{
    const int index = FindChildHolding(event.GetWindow());
    if (index >= 0)
        m_pLastFocusedChild = GetPanels()[static_cast<std::size_t>(index)];
    event.Skip();
}

void CEditControlDialog::OnChar(wxKeyEvent& event)
{
    event.Skip();
}

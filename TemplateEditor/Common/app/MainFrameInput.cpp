// The main frame's mouse, key and idle handling: everything is forwarded to the panel, in
// client coordinates, and the frame repaints when the panel says so.
#include "app/MainFrame.h"

#include <wx/utils.h>

#include "app/EditorApp.h"
#include "app/PanelView.h"
#include "app/SettingsWindow.h"
#include "model/EditorTemplate.h"

namespace
{
bool AnyMouseButtonDown()
{
    return wxGetMouseState().ButtonIsDown(wxMOUSE_BTN_ANY);
}
} // namespace

void CMainFrame::IdleTick()
{
    if (m_pCurrentTemplate == nullptr || IsBeingDeleted())
        return;
    const wxPoint point = ScreenToClient(wxGetMousePosition());
    const wxRect client(wxPoint(0, 0), GetClientSize());
    if (client.Contains(point))
        m_bButtonDownInside = AnyMouseButtonDown();
    else
    {
        if (m_pPanel->OnMouseMove(point))
        {
            m_bNeedsRefresh = true;
            UpdateEditMenuFromHistory();
        }
        // A drag that leaves the window and is released outside it ends there.
        if (m_bButtonDownInside && !AnyMouseButtonDown())
        {
            m_pPanel->OnMouseButton(point, false, false, true, true, false);
            m_bButtonDownInside = false;
        }
    }

    if (m_pPanel->Animate(static_cast<int>(m_stopWatch.Time())))
        m_bNeedsRefresh = true;
    m_stopWatch.Start();

    if (m_pendingEdit >= 0)
    {
        const int index = m_pendingEdit;
        m_pendingEdit = -1;
        if (m_pSettingsWindow != nullptr)
            m_pSettingsWindow->SetControl(nullptr);
        m_editedControl = CPlacedControl(index, m_pCurrentTemplate->GetControlState(index));
        m_editedControl.Edit(false);
    }
}

void CMainFrame::OnLeftDown(wxMouseEvent& event)
{
    if (m_pCurrentTemplate == nullptr)
        return;
    if (m_pPanel->OnMouseButton(event.GetPosition(), event.CmdDown(), false, true, false, false))
        m_bNeedsRefresh = true;
    UpdateFileMenu();
    UpdateEditMenuFromHistory();
}

void CMainFrame::OnLeftUp(wxMouseEvent& event)
{
    if (m_pCurrentTemplate == nullptr)
        return;
    if (m_pPanel->OnMouseButton(event.GetPosition(), event.CmdDown(), false, true, true, false))
    {
        m_bNeedsRefresh = true;
        UpdateEditMenuFromHistory();
    }
}

void CMainFrame::OnLeftDoubleClick(wxMouseEvent& event)
{
    if (m_pCurrentTemplate == nullptr)
        return;
    if (m_pPanel->OnMouseButton(event.GetPosition(), event.CmdDown(), true, true, true, false))
        m_bNeedsRefresh = true;
}

void CMainFrame::OnRightDown(wxMouseEvent& event)
{
    if (m_pCurrentTemplate == nullptr)
        return;
    // A right press on one of several selected controls keeps them all for the context menu.
    if (GetPanelSelection().size() <= 1)
    {
        const wxPoint point = event.GetPosition();
        if (point == wxPoint(-1, -1))
            return;
        m_pPanel->OnMouseButton(point, event.CmdDown(), false, true, false, true);
        Refresh(false);
    }
    event.Skip(); // the context-menu event follows
}

void CMainFrame::OnMotion(wxMouseEvent& event)
{
    if (m_pCurrentTemplate == nullptr)
        return;
    if (m_pPanel->OnMouseMove(event.GetPosition()))
    {
        m_bNeedsRefresh = true;
        UpdateEditMenuFromHistory();
    }
}

void CMainFrame::OnMouseWheel(wxMouseEvent& event)
{
    if (m_pCurrentTemplate == nullptr)
        return;
    const int delta = event.GetWheelDelta();
    const float rotation = delta != 0 ? static_cast<float>(event.GetWheelRotation()) / static_cast<float>(delta) : 0.0f;
    if (m_pPanel->OnMouseWheel(rotation))
        m_bNeedsRefresh = true;
    if (m_pPanel->OnMouseMove(event.GetPosition()))
    {
        m_bNeedsRefresh = true;
        UpdateEditMenuFromHistory();
    }
}

void CMainFrame::OnKeyDown(wxKeyEvent& event)
{
    if (m_pCurrentTemplate == nullptr)
    {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    if (event.CmdDown() && key == '`')
    {
        // Ctrl+` steps through the open templates; releasing Ctrl makes the one reached the most
        // recently used.
        if (GetTemplateCount() > 1)
        {
            m_bCycling = true;
            SelectTemplate((m_currentIndex + 1) % GetTemplateCount());
        }
        return;
    }
    if (IsSettingsWindowShown())
    {
        event.Skip();
        return;
    }
    switch (key)
    {
    case WXK_TAB:
        m_pPanel->SelectNextControl(!event.ShiftDown());
        m_bNeedsRefresh = true;
        UpdateEditMenuFromHistory();
        break;
    case WXK_RETURN:
    case WXK_SPACE:
        m_pPanel->EditSelection();
        break;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        if (m_pPanel->OnPageUp())
            m_bNeedsRefresh = true;
        break;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        if (m_pPanel->OnPageDown())
            m_bNeedsRefresh = true;
        break;
    case WXK_UP:
    case WXK_DOWN:
    case WXK_LEFT:
    case WXK_RIGHT:
    {
        const int direction = key == WXK_UP ? 0 : key == WXK_DOWN ? 1 : key == WXK_LEFT ? 2 : 3;
        m_pPanel->MoveSelection(direction);
        m_bNeedsRefresh = true;
        UpdateEditMenuFromHistory();
        break;
    }
    default:
        event.Skip();
        break;
    }
}

void CMainFrame::OnKeyUp(wxKeyEvent& event)
{
    if (m_bCycling && event.GetKeyCode() == WXK_CONTROL)
    {
        m_bCycling = false;
        MoveCurrentTemplateToFront();
        return;
    }
    event.Skip();
}

// The main frame's mouse, key and idle handling: everything that reaches the panel window is
// forwarded to the panel, in client coordinates, and the frame repaints when the panel says so.
#include "app/MainFrame.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "app/EditorApp.h"
#include "app/PanelView.h"
#include "app/SettingsWindow.h"
#include "app/SyxFileDropTarget.h"
#include "model/EditorTemplate.h"

namespace
{
// Every modal dialog (message boxes and file dialogs included) hands the keyboard back to the
// panel when it closes, unless it was shown over another modal dialog (a question or a file
// dialog of the bulk-dump dialog, the confirmation of an OS update): that one keeps the keyboard
// and stays in front.
class CPanelFocusHook : public wxModalDialogHook
{
public:
    explicit CPanelFocusHook(CMainFrame& frame) : m_frame(frame) { Register(); }

protected:
    int Enter(wxDialog*) override { return wxID_NONE; }
    void Exit(wxDialog* closing) override
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog != nullptr && dialog != closing && dialog->IsModal())
                return;
        m_frame.FocusPanel();
    }

private:
    CMainFrame& m_frame;
};

// The panel's direction of an arrow key (0 up, 1 down, 2 left, 3 right), the keypad's included;
// -1 for any other key.
int ArrowDirection(int key)
{
    switch (key)
    {
    case WXK_UP:
    case WXK_NUMPAD_UP:
        return 0;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        return 1;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        return 2;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return 3;
    default:
        return -1;
    }
}
} // namespace

void CMainFrame::CreatePanelWindow()
{
    // wxWANTS_CHARS: Tab and the arrows come as keys to the panel, not as moves between windows.
    m_pPanelWindow = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxBORDER_NONE);
    // The paint handler covers the whole window from the off-screen bitmap.
    m_pPanelWindow->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_pPanelWindow->SetDropTarget(new CSyxFileDropTarget(this));
    // Creates the tool-tip object with an empty text, which the hovered controls then change.
    SetPanelToolTip("\n");
    SetPanelToolTip("");

    m_pPanelWindow->Bind(wxEVT_PAINT, &CMainFrame::OnPaint, this);
    m_pPanelWindow->Bind(wxEVT_LEFT_DOWN, &CMainFrame::OnLeftDown, this);
    m_pPanelWindow->Bind(wxEVT_LEFT_UP, &CMainFrame::OnLeftUp, this);
    m_pPanelWindow->Bind(wxEVT_LEFT_DCLICK, &CMainFrame::OnLeftDoubleClick, this);
    m_pPanelWindow->Bind(wxEVT_RIGHT_DOWN, &CMainFrame::OnRightDown, this);
    m_pPanelWindow->Bind(wxEVT_MOTION, &CMainFrame::OnMotion, this);
    m_pPanelWindow->Bind(wxEVT_MOUSEWHEEL, &CMainFrame::OnMouseWheel, this);
    m_pPanelWindow->Bind(wxEVT_KEY_DOWN, &CMainFrame::OnKeyDown, this);
    m_pPanelWindow->Bind(wxEVT_KEY_UP, &CMainFrame::OnKeyUp, this);
    m_pFocusHook = std::make_unique<CPanelFocusHook>(*this);
}

void CMainFrame::FocusPanel()
{
    if (m_pPanelWindow != nullptr && !IsBeingDeleted())
        m_pPanelWindow->SetFocus();
}

void CMainFrame::SetPanelToolTip(const wxString& text)
{
    if (m_pPanelWindow != nullptr)
        m_pPanelWindow->SetToolTip(text);
}

void CMainFrame::OnActivate(wxActivateEvent& event)
{
    if (event.GetActive())
        FocusPanel();
    event.Skip();
}

void CMainFrame::IdleTick()
{
    if (m_pCurrentTemplate == nullptr || IsBeingDeleted())
        return;
    // Reading the pointer asks the X server: it is read only while a press inside the window or
    // something on the panel needs it, so that a tick in which nothing happens costs nothing.
    if (IsShown() && (m_bButtonDownInside || m_pPanel->FollowsPointer()))
        TrackPointer();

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

void CMainFrame::TrackPointer()
{
    const wxMouseState mouse = wxGetMouseState();
    const bool buttonDown = mouse.ButtonIsDown(wxMOUSE_BTN_ANY);
    const wxPoint point = m_pPanelWindow->ScreenToClient(mouse.GetPosition());
    const wxRect client(wxPoint(0, 0), m_pPanelWindow->GetClientSize());
    if (client.Contains(point))
    {
        m_bButtonDownInside = buttonDown;
        return;
    }
    if (m_pPanel->OnMouseMove(point))
    {
        m_bNeedsRefresh = true;
        UpdateEditMenuFromHistory();
    }
    // A drag that leaves the window and is released outside it ends there.
    if (m_bButtonDownInside && !buttonDown)
    {
        m_pPanel->OnMouseButton(point, false, false, true, true, false);
        m_bButtonDownInside = false;
    }
}

void CMainFrame::OnLeftDown(wxMouseEvent& event)
{
    FocusPanel();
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
        m_pPanelWindow->Refresh(false);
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
    case WXK_NUMPAD_ENTER:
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
    default:
        if (const int direction = ArrowDirection(key); direction >= 0)
        {
            m_pPanel->MoveSelection(direction);
            m_bNeedsRefresh = true;
            UpdateEditMenuFromHistory();
        }
        else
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

// The panel's mouse handling: hover, selection by clicks, drags and drops of controls, and the
// rubber band.
#include "view/DevicePanel.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <wx/cursor.h>
#include <wx/tooltip.h>

#include "app/EditorApp.h"
#include "app/MainFrame.h"
#include "model/BaseControlState.h"
#include "model/Clipboard.h"
#include "model/EditorTemplate.h"
#include "model/PlacedControl.h"
#include "view/ControlButton.h"
#include "view/ExpandPane.h"
#include "view/KeyboardZoneStrip.h"

CControlButton* CDevicePanel::HitTest(const wxPoint& point) const
{
    for (CControlButton* button : m_buttons)
        if (button->GetRect().Contains(point))
            return button;
    return nullptr;
}

void CDevicePanel::SetArrowCursor(bool allowed) const
{
    CMainFrame* frame = wxGetApp().GetMainFrame();
    if (wxWindow* window = frame != nullptr ? frame->GetPanelWindow() : nullptr)
        window->SetCursor(wxCursor(allowed ? wxCURSOR_ARROW : wxCURSOR_NO_ENTRY));
}

bool CDevicePanel::OnMouseMove(const wxPoint& point)
{
    // While a zone is dragged, the pointer belongs to the strip alone.
    if (IsKeyboardShown() && m_pZoneStrip != nullptr && !(m_pDragged != nullptr && m_bDragHasLeftSource))
    {
        const bool changed = m_pZoneStrip->DragZone(point.x - m_stripOrigin.x);
        if (m_pZoneStrip->IsDraggingZone())
            return changed;
    }

    SetDropTarget(nullptr);
    if (m_pDragged != nullptr && m_bDragHasLeftSource)
        HideSettingsWindow();

    bool repaint = false;
    bool paneHandled = false;
    for (auto pane = m_panes.rbegin(); pane != m_panes.rend() && !paneHandled; ++pane)
        paneHandled = (*pane)->OnMouseMove(point);
    if (paneHandled)
        repaint = true;
    else if (CControlButton* button = HitTest(point))
    {
        SetDropTarget(button);
        // Tool tip and status text change only when another control comes under the pointer.
        if (button->GetIndex() != m_hoveredIndex)
        {
            button->ShowInfo();
            m_hoveredIndex = button->GetIndex();
            if (const CBaseControlState* state = button->GetState())
                SetStatusText(state->GetDisplayName());
            repaint = true;
        }
    }
    else
    {
        repaint = m_hoveredIndex != -1;
        CMainFrame* frame = wxGetApp().GetMainFrame();
        // The toolkit keeps up a tip it shows for as long as the window has one, whatever
        // wxToolTip::Enable says: the control's tip goes as the pointer leaves the control.
        if (m_hoveredIndex != -1 && frame != nullptr)
            frame->SetPanelToolTip(wxString());
        m_hoveredIndex = -1;
        // Over nothing, tool tips stay on only above the settings window. Its rectangle is in
        // screen coordinates, the point in the frame's client coordinates.
        const wxWindow* settings = GetSettingsWindow();
        wxToolTip::Enable(settings != nullptr && frame != nullptr && settings->IsShown() &&
                          settings->GetRect().Contains(frame->ClientToScreen(point)));
    }

    if (m_pDragged != nullptr)
    {
        m_bDragHasLeftSource = m_pDragged->size() == 1 && m_pDragged->DiffersFrom(m_pointerTarget);
        if (m_bDragHasLeftSource)
            SetArrowCursor(CanDrop());
    }
    else
    {
        SetArrowCursor(true);
        if (UpdateFrameButtonHover(point))
            repaint = true;
    }

    if (m_bBandActive)
    {
        UpdateRubberBand(point);
        return true;
    }
    return repaint;
}

void CDevicePanel::SetDropTarget(CControlButton* button)
{
    m_pointerTarget.Clear();
    if (button != nullptr)
        m_pointerTarget.Add(button->GetControl());
    if (m_pDragged != nullptr && m_bDragHasLeftSource && !CanDrop())
        m_pointerTarget.Clear();
}

bool CDevicePanel::OnMouseButton(const wxPoint& point, bool commandDown, bool doubleClick, bool, bool buttonUp,
                                 bool rightButton)
{
    OnMouseMove(point);
    const bool keyboard = IsKeyboardShown() && m_pZoneStrip != nullptr;
    if (buttonUp)
    {
        if (keyboard)
            ReleaseOnZoneStrip(point, doubleClick, rightButton);
        if (m_pDragged != nullptr)
            DropControls(commandDown);
        m_bBandActive = false;
    }
    else if (keyboard && !rightButton)
        m_pZoneStrip->BeginZoneDrag(point - m_stripOrigin);

    const wxWindow* settings = GetSettingsWindow();
    bool editOnRelease = doubleClick || (settings != nullptr && settings->IsShown());
    bool paneDoubleClick = doubleClick;
    if (commandDown)
        editOnRelease = paneDoubleClick = false;

    bool changed = false;
    bool paneHandled = false;
    for (auto pane = m_panes.rbegin(); pane != m_panes.rend() && !paneHandled; ++pane)
        paneHandled = (*pane)->OnMouseButton(point, paneDoubleClick, editOnRelease, commandDown, buttonUp);
    if (paneHandled)
        changed = true;
    else if (m_pDragged != nullptr || buttonUp)
    {
        // Releases and presses during a drag leave the selection as it is.
    }
    else if (commandDown)
    {
        // Command toggles the control under the pointer, except the only selected one, which
        // stays selected and can be dragged.
        const bool onlySelected = m_selection.size() == 1 && !m_pointerTarget.empty() &&
                                  m_selection.Contains(m_pointerTarget[0]);
        if (!m_pointerTarget.empty() && !onlySelected)
        {
            if (m_selection.Contains(m_pointerTarget[0]))
                m_selection.Remove(m_pointerTarget[0]);
            else
                m_selection.AddAll(m_pointerTarget);
            changed = true;
        }
    }
    else
        m_selection.Assign(m_pointerTarget);

    if (m_selection.size() != 1)
        HideSettingsWindow();
    delete m_pDragged;
    m_pDragged = nullptr;

    if (changed)
    {
        OnFrameButtonClick(point, buttonUp);
        return true;
    }
    if (m_selection.size() == 1 && editOnRelease && buttonUp)
        m_selection.OpenEditor();
    if (buttonUp)
    {
        OnFrameButtonClick(point, true);
        return true;
    }
    const bool pressOnSelected =
        m_selection.size() == 1 && m_pointerTarget.size() == 1 && m_selection.Contains(m_pointerTarget[0]);
    if (pressOnSelected && !doubleClick && !rightButton)
        BeginDrag();
    else if (!rightButton)
    {
        m_bBandActive = true;
        m_bandBase.Assign(m_selection);
        m_bandAnchor = point;
        m_bandRect = wxRect(point, wxSize(0, 0));
    }
    OnFrameButtonClick(point, false);
    return true;
}

// A right release changes nothing on the strip. A double click ends a zone drag too before its
// dialog opens: the drag's working copy would otherwise undo the dialog's changes at the next
// release.
void CDevicePanel::ReleaseOnZoneStrip(const wxPoint& point, bool doubleClick, bool rightButton)
{
    if (rightButton)
        return;
    m_pZoneStrip->EndZoneDrag();
    if (doubleClick)
        m_pZoneStrip->EditZoneAt(point - m_stripOrigin);
}

void CDevicePanel::EndGestures()
{
    const bool showedControl = m_hoveredIndex != -1 || !m_selection.empty();
    delete m_pDragged;
    m_pDragged = nullptr;
    m_bDragHasLeftSource = false;
    m_bBandActive = false;
    m_bandBase.Clear();
    m_pointerTarget.Clear();
    m_hoveredIndex = -1;
    for (CFrameButton* button : {static_cast<CFrameButton*>(&m_listenSwitch), static_cast<CFrameButton*>(&m_sendSwitch),
                                 &m_zonesSwitch})
        button->SetPressed(false);
    SetArrowCursor(true);
    CMainFrame* frame = wxGetApp().GetMainFrame();
    if (frame != nullptr && showedControl)
    {
        // The status text and the tool tip named a control of the template that went.
        frame->SetStatusText(wxString(), 0);
        frame->SetPanelToolTip(wxString());
    }
}

// --- Dragging ------------------------------------------------------------------------------------

void CDevicePanel::BeginDrag()
{
    delete m_pDragged;
    m_pDragged = m_selection.BindToTemplate(GetTemplate());
    m_bDragHasLeftSource = false;
}

// The dragged control and the target exchange places unless the target is disabled, so both
// directions must be allowed then. The target holds one control at most, so only a drag of
// exactly one control can land.
bool CDevicePanel::CanDrop() const
{
    if (m_pDragged == nullptr || m_pointerTarget.empty())
        return false;
    const CBaseControlState* target = m_pointerTarget[0]->GetState();
    if (target == nullptr || target->GetType() == eMIDIDisabled)
        return m_pDragged->CanPasteOnto(m_pointerTarget);
    return m_pDragged->CanPasteOnto(m_pointerTarget) && m_pointerTarget.CanPasteOnto(*m_pDragged);
}

void CDevicePanel::DropControls(bool copy)
{
    CEditorTemplate* editorTemplate = GetTemplate();
    if (CanDrop() && editorTemplate != nullptr)
    {
        const int targetIndex = m_pointerTarget[0]->GetIndex();
        if (m_pointerTarget.DiffersFrom(*m_pDragged))
        {
            std::unique_ptr<CMetaCommand> command;
            const CBaseControlState* target = m_pointerTarget[0]->GetState();
            if (m_pDragged->ContainsImportedControl() || copy)
            {
                CopyToClipboard(*m_pDragged);
                command = CreatePasteCommand(m_pointerTarget);
            }
            else if (target != nullptr && target->GetType() != eMIDIDisabled)
                command = CreateSwapCommand(*m_pDragged, m_pointerTarget);
            else
                command = CreateMoveCommand(*m_pDragged, m_pointerTarget);
            editorTemplate->SubmitCommand(std::move(command));
        }
        m_selection.Clear();
        SelectControl(targetIndex, true);
    }
    SetArrowCursor(true);
    m_pointerTarget.Clear();
    delete m_pDragged;
    m_pDragged = nullptr;
}

// --- Rubber band ---------------------------------------------------------------------------------

// A band started without Command has an empty base and selects exactly what it touches; one
// started with Command toggles what it touches against the selection it started from.
void CDevicePanel::UpdateRubberBand(const wxPoint& point)
{
    m_bandRect = wxRect(std::min(m_bandAnchor.x, point.x), std::min(m_bandAnchor.y, point.y),
                        std::abs(point.x - m_bandAnchor.x), std::abs(point.y - m_bandAnchor.y));
    const bool bandHasArea = m_bandRect.width > 0 && m_bandRect.height > 0;
    for (CControlButton* button : m_buttons)
    {
        const bool inside = bandHasArea && m_bandRect.Intersects(button->GetRect());
        const bool wasSelected = m_bandBase.Contains(button->GetControl());
        if (inside != wasSelected)
            m_selection.Add(button->GetControl());
        else
            m_selection.Remove(button->GetControl());
    }
}

/*
 * Joins a placed control to its place on the panel: the constructor turns position and kind into a
 * hit rectangle and a label position, and the drawing methods frame that rectangle or draw the
 * label. Rectangles stay in panel coordinates, and each draw call adds the origin it is given.
 * State and index are asked of the placed control at every call, so no copy here can go stale.
 */
#include "view/ControlButton.h"

#include <wx/tooltip.h>

#include "app/EditorApp.h"
#include "app/MainFrame.h"
#include "app/Preferences.h"
#include "model/BaseControlState.h"
#include "model/ControlDescription.h"
#include "model/PlacedControl.h"
#include "view/ControlKind.h"
#include "view/HighlightFrame.h"
#include "view/PixelFont.h"

namespace
{
wxRect ToWxRect(const CPanelRect& rect)
{
    return wxRect(rect.x, rect.y, rect.width, rect.height);
}

wxRect Moved(const wxRect& rect, const wxPoint& origin)
{
    return wxRect(rect.GetPosition() + origin, rect.GetSize());
}
} // namespace

CControlButton::CControlButton(const wxPoint& position, int kind, CPlacedControl* control, const wxString& name,
                               const wxString& secondText, const wxPoint& labelOffset, const wxColour& colour,
                               bool compact, const wxColour& outlineColour, int count, int abbreviationMode,
                               bool useParameterName, int textBoxCount)
    : m_kind(kind), m_pControl(control), m_label(control, compact, count, abbreviationMode, useParameterName),
      m_labelOffset(labelOffset), m_name(name), m_secondText(secondText), m_colour(colour),
      m_outlineColour(outlineColour)
{
    // The control has to be non-null, since GetState and GetIndex use it unchecked.
    const CPanelPoint place{position.x, position.y};
    const wxRect frame = kind == eKindTextBox
                             ? ToWxRect(GetTextBoxRect(place, textBoxCount, GetGlyphCellSize().GetWidth()))
                             : ToWxRect(GetControlFrameRect(kind, place));
    // The label hangs from the full frame, not from the smaller hit rectangle. A knob at (100, 50)
    // has a 43 x 44 frame, so its label starts at (100, 94) plus the offset, while its hit
    // rectangle is 40 x 40 at (102, 52).
    m_label.SetPosition(wxPoint(frame.x + labelOffset.x, frame.y + frame.height + labelOffset.y));
    // Every kind but the text box is hit-tested inside its drawn edge.
    m_rect = kind == eKindTextBox ? frame : ToWxRect(GetControlHitRect(kind, place));
}

CControlButton::~CControlButton()
{
    // m_label still points to the control at this moment, but its destructor does not use it.
    delete m_pControl;
}

CBaseControlState* CControlButton::GetState()
{
    return m_pControl->GetState();
}

int CControlButton::GetIndex() const
{
    return m_pControl->GetIndex();
}

void CControlButton::DrawBorder(wxDC& dc, const wxPoint& origin)
{
    DrawHighlightFrame(dc, Moved(m_rect, origin), false, m_colour, 2);
}

void CControlButton::DrawSelection(wxDC& dc, const wxPoint& origin)
{
    DrawHighlightFrame(dc, Moved(m_rect, origin), true, kHoverColour, 2);
}

void CControlButton::DrawLabel(wxDC& dc, const wxColour& colour, const wxPoint& origin)
{
    m_label.Draw(dc, origin, colour);
    // Black stands for no outline.
    if (m_outlineColour != *wxBLACK)
        DrawHighlightFrame(dc, Moved(m_rect, origin), false, m_outlineColour, 1);
}

void CControlButton::DrawFrame(wxDC& dc, const wxColour& colour, const wxPoint& origin)
{
    DrawHighlightFrame(dc, Moved(m_rect, origin), false, colour, 2);
}

void CControlButton::ShowInfo()
{
    if (!IsPreferenceOn(Preferences().showCtrlToolTips))
        return;
    CMainFrame* frame = wxGetApp().GetMainFrame();
    if (frame == nullptr)
        return;
    // Switching tool tips off and on again makes the new text show at the pointer's new place.
    wxToolTip::Enable(false);
    wxToolTip::Enable(true);
    const CBaseControlState* state = GetState();
    // Without an active control the tip is set to an empty text, so that the one of the control
    // visited before does not stay.
    if (state != nullptr && state->GetType() != eMIDIDisabled)
    {
        frame->SetPanelToolTip(state->GetDescription().GetToolTipText());
        // The delay is in milliseconds and applies to the tool tips of the whole program.
        wxToolTip::SetDelay(300);
    }
    else
        frame->SetPanelToolTip(wxString());
}

wxString CControlButton::GetToolTipText() const
{
    wxString text = m_name;
    if (!m_secondText.IsEmpty())
        text += " - " + m_secondText;
    return text + "\n";
}

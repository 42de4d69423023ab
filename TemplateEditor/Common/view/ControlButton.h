#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "view/ControlSpinner.h"

class CBaseControlState;
class CPlacedControl;
class wxDC;

// The widget of one control on the panel: an invisible hit rectangle, framed when the pointer is
// over it or when it is selected, and the label under it. The rectangle comes from the widget's
// kind (view/ControlKind.h). It owns its placed control; widgets are made by the panel and never
// copied.
class CControlButton
{
public:
    // Takes ownership of control. kind: an eControlKind; labelOffset: from the lower left corner
    // of the kind's frame; colour: of the hover frame; an outline colour other than black draws a
    // 1-pixel outline; count, abbreviationMode, useParameterName: the label's options;
    // textBoxCount: characters of a text-box widget (kind 6).
    CControlButton(const wxPoint& position, int kind, CPlacedControl* control, const wxString& name,
                   const wxString& secondText, const wxPoint& labelOffset, const wxColour& colour, bool compact,
                   const wxColour& outlineColour, int count, int abbreviationMode, bool useParameterName,
                   int textBoxCount);
    CControlButton(const CControlButton&) = delete;
    CControlButton& operator=(const CControlButton&) = delete;
    virtual ~CControlButton();

    virtual CBaseControlState* GetState();
    virtual int GetIndex() const;
    // The hover frame.
    virtual void DrawBorder(wxDC& dc, const wxPoint& origin);
    // The selection frame.
    virtual void DrawSelection(wxDC& dc, const wxPoint& origin);
    // The label in colour, and the outline when there is one.
    virtual void DrawLabel(wxDC& dc, const wxColour& colour, const wxPoint& origin);
    virtual void DrawFrame(wxDC& dc, const wxColour& colour, const wxPoint& origin);

    // The tool tip of the control under the pointer, when the user has tool tips on.
    void ShowInfo();
    // The name, " - " and the second text when there is one, and a line break.
    wxString GetToolTipText() const;

    // The hit rectangle: hit-tested, framed and used for the widget's centre.
    const wxRect& GetRect() const { return m_rect; }
    wxPoint GetCentre() const { return wxPoint(m_rect.x + m_rect.width / 2, m_rect.y + m_rect.height / 2); }
    int GetKind() const { return m_kind; }
    CPlacedControl* GetControl() const { return m_pControl; }
    const wxString& GetName() const { return m_name; }
    CControlSpinner& GetLabel() { return m_label; }

private:
    wxRect m_rect;
    int m_kind;
    CPlacedControl* m_pControl; // owned
    CControlSpinner m_label;
    wxPoint m_labelOffset;
    wxString m_name;
    wxString m_secondText;
    wxColour m_colour;
    wxColour m_outlineColour;
};

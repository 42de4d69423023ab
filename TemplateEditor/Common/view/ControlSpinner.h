#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dcmemory.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class CBaseControlState;
class CPlacedControl;

// The label under a control widget: up to three lines in the pixel font (the control's name, its
// message type and its channel), each centred on a five-character field. The one-line views
// draw through a cached bitmap that keeps the background under the text.
class CControlSpinner
{
public:
    // owner: the widget's placed control (not owned). count: characters for the name, -1 for the
    // device profile's display length. abbreviationMode: an eAbbreviationMode.
    CControlSpinner(CPlacedControl* owner, bool compact, int count, int abbreviationMode, bool useParameterName);
    CControlSpinner(const CControlSpinner&) = delete;
    CControlSpinner& operator=(const CControlSpinner&) = delete;
    ~CControlSpinner();

    // Places the label and sizes its bitmap: room for the name's characters, at least seven.
    void SetPosition(const wxPoint& point);
    const wxRect& GetRect() const { return m_rect; }
    // The cached bitmap is drawn again at the next one-line draw.
    void MarkDirty() { m_bDirty = true; }

    // The name line: the control's name (or its plug-in parameter's), shortened to the display,
    // in capitals; an MMC control that the unit cannot name shows its command.
    wxString ComposeText() const;
    // The message-type line ("CC007", "C3", "PC005", ...).
    wxString GetTypeTag() const;
    // The MMC command as the unit's display shows it; empty for an unknown command.
    wxString GetMMCTag() const;
    // The channel line: "CH:03", or "-" for MMC and SysEx.
    wxString GetChannelTag() const;
    // Where a line starts relative to the label: centred on five characters unless compact.
    int GetTextOffset(const wxString& text) const;

    // Draws the label at its place moved by origin; a disabled control has no label.
    void Draw(wxDC& dc, const wxPoint& origin, const wxColour& colour);

private:
    const CBaseControlState* GetState() const;
    void DrawCached(wxDC& dc, const wxPoint& origin, const wxColour& colour, const wxString& text);

    CPlacedControl* m_pOwner; // not owned
    wxRect m_rect;
    bool m_bCompact;
    int m_count;
    bool m_bDirty = true;
    wxString m_cachedText;
    wxColour m_cachedColour = *wxBLACK;
    wxMemoryDC m_labelDC;
    wxBitmap m_bitmap;
    int m_abbreviationMode;
    bool m_bUseParameterName;
};

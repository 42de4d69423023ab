#pragma once

#include <array>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "model/KeyboardZone.h"

class wxBitmap;
class wxDC;
class wxImage;

// The keyboard of a unit with keyboard zones and, over it, one bar per zone spanning the zone's
// notes: the user drags a bar's ends or the whole bar to change a zone's note range and
// double-clicks a bar for the zone's settings dialog. The panel creates it only when the device
// profile has keyboard zones, and passes points relative to the strip's origin.
//
// The key geometry is measured from the keyboard picture itself (light keys on dark, red channel
// against 100), so any such picture of a piano keyboard can be used. A whole drag becomes one
// undoable "Edit Keyboard Zone" command at the release.
class CKeyboardZoneStrip
{
public:
    static constexpr int kNumZones = 4;

    // Loads the keyboard picture at keyboardPath and the four end caps ("zoneleft",
    // "zoneleftgrey", "zoneright", "zonerightgrey") from the bundle resources. Without the
    // keyboard nothing else is loaded; a cap that cannot be loaded stops the loading of the
    // following ones.
    explicit CKeyboardZoneStrip(const wxString& keyboardPath);
    ~CKeyboardZoneStrip();
    CKeyboardZoneStrip(const CKeyboardZoneStrip&) = delete;
    CKeyboardZoneStrip& operator=(const CKeyboardZoneStrip&) = delete;

    // Binds zone `index` (0-3) of the template; the strip does not own it.
    void SetZone(CKeyboardZone* zone, int index);

    // The keyboard picture at the origin; false without it.
    bool DrawKeyboard(wxDC& dc, const wxPoint& origin);
    // The four zone bars from the origin down; false without the keyboard picture.
    bool DrawZones(wxDC& dc, const wxPoint& origin);
    // One bar: a solid rectangle in the zone's colour between its end caps.
    void DrawZoneBar(const CKeyboardZone& zone, wxDC& dc, const wxPoint& position);

    // The zone as it is drawn: the working copy while it is being dragged, else the template's
    // (null when unbound or out of range).
    CKeyboardZone* GetZone(int index);

    bool IsInside(const wxPoint& point) const;
    // The key at an x of the keyboard (black keys included), at most 127.
    int XToNote(int x) const;
    // The white key at an x of the keyboard.
    int WhiteKeyNoteAt(int x) const;
    // The key under the point (white keys only below the black ones); -1 outside the keyboard.
    int NoteAt(const wxPoint& point) const;
    // The right edge of the note's key, on the keyboard's top row.
    int NoteToX(int note) const;

    // The zone whose bar (with 8 pixels of slack at each end) is under the point, with the bar's
    // ends in lowX and highX; -1 when none.
    int HitTestZone(const wxPoint& point, int& lowX, int& highX);

    // Mouse press: while the current template's zones are on, a press on a bar starts dragging
    // its low end, its high end or the whole bar.
    void BeginZoneDrag(const wxPoint& point);
    // Mouse movement during a drag; true when the dragged zone's working copy changed.
    bool DragZone(int x);
    // Mouse release: the current template gets one command for the whole drag when the range
    // changed; the drag ends in any case.
    void EndZoneDrag();
    bool IsDraggingZone() const { return m_draggedZone >= 0; }

    // Double click: the settings of the zone under the point, when the current template's zones
    // are on; true when a dialog was opened.
    bool EditZoneAt(const wxPoint& point);
    // Right release: whether a zone is under the point.
    bool IsZoneAt(const wxPoint& point);
    // The zone's settings dialog, modal, through the application object.
    void OpenZoneDialog(int zone);

    // Note displays for the unit's keys; this build shows none.
    void ShowNoteOn(int note);
    void ShowNoteOff(int note);

    // Measured key geometry, for the layouts and the tests; -1 until a keyboard was measured.
    bool HasKeyboard() const { return m_pKeyboard != nullptr; }
    int GetFirstLightRun() const { return m_firstLightRun; }
    int GetSecondLightRun() const { return m_secondLightRun; }
    int GetWhiteKeyPitch() const { return m_whiteKeyPitch; }
    int GetPictureHeight() const { return m_pictureHeight; }
    int GetFirstDarkRun() const { return m_firstDarkRun; }
    int GetBlackKeyHeight() const { return m_blackKeyHeight; }
    int GetOctaveWidth() const { return m_octaveWidth; }
    // The height of a zone bar (the zone-left cap's); 0 without the caps.
    int GetBarHeight() const;
    // The top row of zone bar `index`, relative to the strip's origin.
    int GetBarTop(int index) const;

private:
    void MeasureKeys(const wxImage& keyboard);
    void LoadCaps();
    // The current template's zones are switched on.
    static bool AreZonesOn();

    wxBitmap* m_pKeyboard = nullptr; // owned, like the caps
    wxBitmap* m_pZoneLeft = nullptr;
    wxBitmap* m_pZoneLeftGrey = nullptr;
    wxBitmap* m_pZoneRight = nullptr;
    wxBitmap* m_pZoneRightGrey = nullptr;
    int m_firstLightRun = -1;  // top of C, E and B
    int m_secondLightRun = -1; // top of D, G and A
    int m_whiteKeyPitch = -1;  // white key with its separator
    int m_pictureHeight = -1;
    int m_firstDarkRun = -1; // black key width
    int m_blackKeyHeight = -1;
    std::array<CKeyboardZone*, kNumZones> m_zones{}; // not owned
    int m_draggedZone = -1;
    CKeyboardZone m_editedZone; // working copy of the dragged zone
    int m_dragReferenceNote = -1;
    int m_dragMode = 0; // 0 low end, 1 high end, 2 whole zone
    int m_octaveWidth = -1;
    std::array<int, 12> m_semitoneEdges; // right edge of each key C to B within an octave
};

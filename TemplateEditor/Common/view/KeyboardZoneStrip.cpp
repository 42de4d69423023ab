/*
 * Measures the key positions in a keyboard picture, converts between pixels and notes with them,
 * and lets the user drag bars that stand for note ranges. The constructor must have measured a
 * picture before a conversion gives a usable result, so zone drawing and hit testing check for the
 * picture first. A press copies the template's zone into a working copy, movements change only
 * that copy, and the release submits the difference as one command. GetZone chooses between the
 * two, so the drawn bars follow the drag while the template's zone waits for the command.
 */
#include "view/KeyboardZoneStrip.h"

#include <algorithm>
#include <memory>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/pen.h>

#include "Resources.h"
#include "app/MainFrame.h"
#include "app/EditorApp.h"
#include "model/EditorTemplate.h"
#include "model/TemplateDataCommands.h"

namespace
{
constexpr int kLightThreshold = 100; // red above: a light key; below: a dark one
constexpr int kEdgeSlack = 8;        // pixels beside a bar's ends that still grab it
constexpr int kEdgeBand = 8;         // width of the band at each end that drags that end
constexpr int kHighestNote = 127;
const wxColour kActiveZoneColour(213, 23, 143);
const wxColour kInactiveZoneColour(153, 153, 153);

// The red value of a pixel; outside the picture 100, which is neither light nor dark, so that
// every measuring run stops at the picture's edge.
int RedAt(const wxImage& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
        return kLightThreshold;
    return image.GetRed(x, y);
}

bool IsLight(const wxImage& image, int x, int y) { return RedAt(image, x, y) > kLightThreshold; }
bool IsDark(const wxImage& image, int x, int y) { return RedAt(image, x, y) < kLightThreshold; }

// The caller owns the returned bitmap. An empty path, a missing file and a failed load all give
// null.
wxBitmap* LoadPicture(const wxString& path)
{
    wxImage image;
    if (path.IsEmpty() || !wxFileExists(path) || !image.LoadFile(path, wxBITMAP_TYPE_ANY))
        return nullptr;
    return new wxBitmap(image);
}
} // namespace

CKeyboardZoneStrip::CKeyboardZoneStrip(const wxString& keyboardPath)
{
    // The array has no initialiser in the class, so it is filled before the early return that
    // leaves the keys unmeasured.
    m_semitoneEdges.fill(-1);
    m_editedZone.Reset(false);
    wxImage keyboard;
    if (keyboardPath.IsEmpty() || !wxFileExists(keyboardPath) || !keyboard.LoadFile(keyboardPath, wxBITMAP_TYPE_ANY))
        return;
    m_pKeyboard = new wxBitmap(keyboard);
    m_pictureHeight = keyboard.GetHeight();
    MeasureKeys(keyboard);
    LoadCaps();
}

CKeyboardZoneStrip::~CKeyboardZoneStrip()
{
    delete m_pKeyboard;
    delete m_pZoneLeft;
    delete m_pZoneLeftGrey;
    delete m_pZoneRight;
    delete m_pZoneRightGrey;
}

// On the top row a C's light top, C sharp's dark top and D's light top give the three run
// lengths; C sharp's column gives the black keys' height, and the row below them the white key
// pitch (a white key's light columns and its separator). The rest of the octave follows the
// standard key pattern.
void CKeyboardZoneStrip::MeasureKeys(const wxImage& keyboard)
{
    int a = 0;
    while (IsLight(keyboard, a, 0))
        ++a;
    int b = 0;
    while (IsDark(keyboard, a + b, 0))
        ++b;
    int c = 0;
    while (IsLight(keyboard, a + b + c, 0))
        ++c;
    int d = 0;
    while (IsDark(keyboard, c + b, d))
        ++d;
    int lightColumns = 0;
    while (IsLight(keyboard, lightColumns, d))
        ++lightColumns;

    m_firstLightRun = a;
    m_firstDarkRun = b;
    m_secondLightRun = c;
    m_blackKeyHeight = d;
    m_whiteKeyPitch = lightColumns + 1;
    m_octaveWidth = 7 * m_whiteKeyPitch;

    // Run widths from C to B: the C, E and B tops are the first light run, F's one more.
    const int runs[12] = {a, b, c, b, a, a + 1, b, c, b, c, b, a};
    int edge = 0;
    for (int i = 0; i < 12; ++i)
    {
        edge += runs[i];
        // Each entry is the first column after its key. Runs a = 9, b = 8 and c = 7 give 9, 17,
        // 24, 32, 41, 51, 59, 66, 74, 81, 89 and 98; with a pitch of 14 the last one equals the
        // octave width, 7 * 14.
        m_semitoneEdges[i] = edge;
    }
}

// Runs once, from the constructor, while all four pointers are still null; a second run would leak
// the bitmaps. The left cap comes first because its height is the bar height: without it no bar is
// filled or can be grabbed.
void CKeyboardZoneStrip::LoadCaps()
{
    wxBitmap** const caps[] = {&m_pZoneLeft, &m_pZoneLeftGrey, &m_pZoneRight, &m_pZoneRightGrey};
    const char* const names[] = {"zoneleft", "zoneleftgrey", "zoneright", "zonerightgrey"};
    for (int i = 0; i < 4; ++i)
    {
        *caps[i] = LoadPicture(FindBundleResource(names[i], "png"));
        if (*caps[i] == nullptr)
            return;
    }
}

void CKeyboardZoneStrip::SetZone(CKeyboardZone* zone, int index)
{
    if (index >= 0 && index < kNumZones)
        m_zones[index] = zone;
}

CKeyboardZone* CKeyboardZoneStrip::GetZone(int index)
{
    // The range check must come before the comparison below: with no drag m_draggedZone is -1, so
    // index -1, which HitTestZone passes when no bar row matches, would otherwise return the stale
    // working copy.
    if (index < 0 || index >= kNumZones)
        return nullptr;
    return index == m_draggedZone ? &m_editedZone : m_zones[index];
}

int CKeyboardZoneStrip::GetBarHeight() const
{
    return m_pZoneLeft != nullptr ? m_pZoneLeft->GetHeight() : 0;
}

// Bars are two rows apart, below a margin of two rows: a bar height of 10 puts them at 2, 14, 26
// and 38.
int CKeyboardZoneStrip::GetBarTop(int index) const
{
    return (GetBarHeight() + 2) * index + 2;
}

// --- Drawing -------------------------------------------------------------------------------------

bool CKeyboardZoneStrip::DrawKeyboard(wxDC& dc, const wxPoint& origin)
{
    if (m_pKeyboard == nullptr)
        return false;
    dc.DrawBitmap(*m_pKeyboard, origin, false);
    return true;
}

bool CKeyboardZoneStrip::DrawZones(wxDC& dc, const wxPoint& origin)
{
    if (m_pKeyboard == nullptr)
        return false;
    for (int i = 0; i < kNumZones; ++i)
        if (const CKeyboardZone* zone = GetZone(i))
            DrawZoneBar(*zone, dc, wxPoint(origin.x, origin.y + GetBarTop(i)));
    return true;
}

void CKeyboardZoneStrip::DrawZoneBar(const CKeyboardZone& zone, wxDC& dc, const wxPoint& position)
{
    const int left = position.x + NoteToX(zone.GetBottomNote()) - m_secondLightRun;
    // This is where the right cap starts, one D-width run before the right edge of the top key.
    // For a one-note zone it equals left, so there is no fill and both caps are drawn at the same
    // place.
    const int right = position.x + NoteToX(zone.GetTopNote()) - m_secondLightRun;
    const bool active = zone.IsActive();
    const wxColour& colour = active ? kActiveZoneColour : kInactiveZoneColour;
    const int barHeight = GetBarHeight();
    if (right > left && barHeight > 2)
    {
        dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
        dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
        dc.DrawRectangle(left, position.y + 1, right - left, barHeight - 2);
    }
    const wxBitmap* leftCap = active ? m_pZoneLeft : m_pZoneLeftGrey;
    const wxBitmap* rightCap = active ? m_pZoneRight : m_pZoneRightGrey;
    if (leftCap != nullptr)
        dc.DrawBitmap(*leftCap, left, position.y, false);
    if (rightCap != nullptr)
        dc.DrawBitmap(*rightCap, right, position.y, false);
}

// --- Geometry ------------------------------------------------------------------------------------

bool CKeyboardZoneStrip::IsInside(const wxPoint& point) const
{
    return m_pKeyboard != nullptr && point.x >= 0 && point.x <= m_pKeyboard->GetWidth() && point.y >= 0 &&
           point.y <= m_pKeyboard->GetHeight();
}

// With a pitch of 14 and an octave of 98, x = 120 lies in octave 1 with r = 22; the edges 9 and 17
// are passed but 24 is not, so the note is 12 + 2 = 14. An x an octave or more left of the
// keyboard gives a negative note, which DragZone has to handle.
int CKeyboardZoneStrip::XToNote(int x) const
{
    if (m_whiteKeyPitch <= 0)
        return -1;
    const int octave = x / m_whiteKeyPitch / 7;
    const int r = x - m_octaveWidth * octave;
    int i = 0;
    // Stopping at 11 keeps the index inside the table and gives any remainder past the last edge
    // to B.
    while (i < 11 && m_semitoneEdges[i] <= r)
        ++i;
    return std::min(12 * octave + i, kHighestNote);
}

int CKeyboardZoneStrip::WhiteKeyNoteAt(int x) const
{
    if (m_whiteKeyPitch <= 0)
        return -1;
    static const int kWhiteNotes[7] = {0, 2, 4, 5, 7, 9, 11};
    const int k = x / m_whiteKeyPitch;
    return kWhiteNotes[((k % 7) + 7) % 7] + 12 * (k / 7);
}

int CKeyboardZoneStrip::NoteAt(const wxPoint& point) const
{
    if (!IsInside(point))
        return -1;
    return point.y > m_blackKeyHeight ? WhiteKeyNoteAt(point.x) : XToNote(point.x);
}

// The result is the first column after the key, so XToNote maps it to the next note. With the
// octave 98 wide and D's edge at 24, note 14 gives 98 + 24 = 122.
int CKeyboardZoneStrip::NoteToX(int note) const
{
    note = std::clamp(note, 0, kHighestNote);
    return (note / 12) * m_octaveWidth + m_semitoneEdges[note % 12];
}

int CKeyboardZoneStrip::HitTestZone(const wxPoint& point, int& lowX, int& highX)
{
    const int barHeight = GetBarHeight();
    if (!IsInside(point) || point.y <= 1 || barHeight <= 0)
        return -1;
    int candidate = -1;
    for (int i = 0; i < kNumZones; ++i)
        if (point.y >= GetBarTop(i) && point.y <= GetBarTop(i) + barHeight)
            candidate = i;
    const CKeyboardZone* zone = GetZone(candidate);
    if (zone == nullptr)
        return -1;
    // Stepping back by the D-width run gives the left edge of a D, G or A exactly and that of
    // other keys approximately. Both outputs are written before the horizontal test, so they may
    // be set even when the result is -1.
    lowX = NoteToX(zone->GetBottomNote()) - m_secondLightRun;
    highX = NoteToX(zone->GetTopNote());
    if (point.x < lowX - kEdgeSlack || point.x > highX + kEdgeSlack)
        return -1;
    return candidate;
}

// --- Dragging ------------------------------------------------------------------------------------

// Zones that are switched off have no bars on the panel, so there is nothing to grab.
bool CKeyboardZoneStrip::AreZonesOn()
{
    CEditorTemplate* editorTemplate = wxGetApp().GetCurrentTemplate();
    return editorTemplate != nullptr && editorTemplate->GetZonesEnabled();
}

void CKeyboardZoneStrip::BeginZoneDrag(const wxPoint& point)
{
    if (!AreZonesOn())
        return;
    int lowX = 0;
    int highX = 0;
    const int zone = HitTestZone(point, lowX, highX);
    if (zone < 0 || m_zones[zone] == nullptr)
        return;
    m_draggedZone = zone;
    // From here on DragZone edits this copy; the template's zone stays as it was for the
    // comparison in EndZoneDrag.
    m_editedZone = *m_zones[zone];

    const int bottom = m_editedZone.GetBottomNote();
    if (bottom == m_editedZone.GetTopNote())
    {
        // A one-note bar has no inside: it opens towards the middle of the keyboard.
        m_dragMode = bottom < 65 ? 1 : 0;
        return;
    }
    // The left cap exists here, because HitTestZone finds no bar when the bar height is 0.
    const int cap = m_pZoneLeft->GetWidth();
    const int left = lowX + cap;
    const int right = highX - cap;
    const int inner = right - left;
    // On short bars the two bands share the space, so both ends stay reachable. With left = 110
    // and right = 140 the band is 8: below 118 drags the low end, above 132 the high end, and
    // anything between moves the whole zone.
    const int band = inner > 15 ? kEdgeBand : inner / 2;
    if (point.x < left + band)
        m_dragMode = 0;
    else if (point.x > right - band)
        m_dragMode = 1;
    else
    {
        m_dragMode = 2;
        m_dragReferenceNote = XToNote(point.x);
    }
}

bool CKeyboardZoneStrip::DragZone(int x)
{
    if (m_draggedZone < 0)
        return false;
    const int note = XToNote(x);
    const int bottom = m_editedZone.GetBottomNote();
    const int top = m_editedZone.GetTopNote();
    if (m_dragMode == 1)
    {
        const int clamped = std::clamp(note, 0, kHighestNote);
        if (clamped == top)
            return false;
        // The end being dragged stops at the other one, so the range shrinks to one note but never
        // turns over.
        m_editedZone.SetTopNote(std::max(clamped, bottom));
    }
    else if (m_dragMode == 0)
    {
        const int clamped = std::clamp(note, 0, kHighestNote);
        if (clamped == bottom)
            return false;
        m_editedZone.SetBottomNote(std::min(clamped, top));
    }
    else
    {
        if (note == m_dragReferenceNote)
            return false;
        const int delta = note - m_dragReferenceNote;
        // The zone keeps its width: the end that moves first stops at the keyboard's edge and
        // the other end follows it.
        if (delta <= 0)
        {
            // Zone 5 to 20 with delta -10 gives moved = 0 - 5 = -5, hence 0 to 15. Going down the
            // bottom is set first and going up the top, so the bottom never passes the top between
            // the two calls.
            const int moved = std::max(bottom + delta, 0) - bottom;
            m_editedZone.SetBottomNote(bottom + moved);
            m_editedZone.SetTopNote(top + moved);
        }
        else
        {
            const int moved = std::min(top + delta, kHighestNote) - top;
            m_editedZone.SetTopNote(top + moved);
            m_editedZone.SetBottomNote(bottom + moved);
        }
        // A negative note must not become the reference: after -12, a return to note 3 would count
        // as a move of 15 notes up.
        if (note >= 0 && note <= kHighestNote)
            m_dragReferenceNote = note;
    }
    wxGetApp().InvalidateFrame();
    return true;
}

void CKeyboardZoneStrip::EndZoneDrag()
{
    if (m_draggedZone < 0)
        return;
    CKeyboardZone* zone = m_zones[m_draggedZone];
    CEditorTemplate* editorTemplate = wxGetApp().GetCurrentTemplate();
    // A drag that ends on the range it started from submits nothing, so it leaves no empty step to
    // undo.
    if (zone != nullptr && editorTemplate != nullptr && m_editedZone != *zone)
        editorTemplate->SubmitCommand(std::make_unique<CSetKeyboardZoneCommand>(*zone, m_editedZone));
    // Until this reset GetZone keeps returning the working copy, even while the command is being
    // submitted.
    m_draggedZone = -1;
}

// --- Clicks and the dialog -----------------------------------------------------------------------

bool CKeyboardZoneStrip::EditZoneAt(const wxPoint& point)
{
    if (!AreZonesOn())
        return false;
    int lowX = 0;
    int highX = 0;
    const int zone = HitTestZone(point, lowX, highX);
    if (zone < 0)
        return false;
    OpenZoneDialog(zone);
    return true;
}

// Goes by position alone and, unlike EditZoneAt, does not ask whether the template's zones are on.
bool CKeyboardZoneStrip::IsZoneAt(const wxPoint& point)
{
    int lowX = 0;
    int highX = 0;
    return HitTestZone(point, lowX, highX) >= 0;
}

void CKeyboardZoneStrip::OpenZoneDialog(int zone)
{
    // The dialog gets the template's own zone, not the working copy, so a drag has to be ended
    // before it opens.
    if (zone >= 0 && zone < kNumZones && m_zones[zone] != nullptr)
        wxGetApp().ShowKeyboardZoneDialog(wxGetApp().GetMainFrame(), *m_zones[zone], zone);
}

void CKeyboardZoneStrip::ShowNoteOn(int)
{
    // This build has no note display.
}

void CKeyboardZoneStrip::ShowNoteOff(int)
{
    // This build has no note display.
}

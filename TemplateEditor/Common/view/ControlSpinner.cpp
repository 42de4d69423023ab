/*
 * Composes and draws a control's label from its state, the preferences and the current view. Draw
 * picks the text: the fixed view draws name, type and channel straight to the target, while the
 * other views draw one line through DrawCached. SetPosition has to run before drawing, since it
 * sizes the rectangle and the bitmap the cache uses. The bitmap is selected into m_labelDC only
 * while it is being used, which lets SetPosition replace it.
 */
#include "view/ControlSpinner.h"

#include <algorithm>

#include "app/EditorApp.h"
#include "app/Preferences.h"
#include "model/BaseControlState.h"
#include "model/PlacedControl.h"
#include "model/SettingNames.h"
#include "model/StringAbbreviator.h"
#include "view/LabelGeometry.h"
#include "view/PixelFont.h"

namespace
{
// The lines of the fixed view, top to bottom.
enum eLabelLine
{
    eNameLine,
    eTypeLine,
    eChannelLine,
    eLineCount
};
} // namespace

CControlSpinner::CControlSpinner(CPlacedControl* owner, bool compact, int count, int abbreviationMode,
                                 bool useParameterName)
    : m_pOwner(owner), m_bCompact(compact), m_count(count), m_abbreviationMode(abbreviationMode),
      m_bUseParameterName(useParameterName)
{
}

CControlSpinner::~CControlSpinner()
{
    // A bitmap must not be destroyed while a device context still has it selected.
    m_labelDC.SelectObject(wxNullBitmap);
}

const CBaseControlState* CControlSpinner::GetState() const
{
    return m_pOwner != nullptr ? static_cast<const CPlacedControl*>(m_pOwner)->GetState() : nullptr;
}

void CControlSpinner::SetPosition(const wxPoint& point)
{
    const int cellWidth = GetGlyphCellSize().GetWidth();
    // A count of -1 means that the label has no length of its own and takes the program's display
    // length.
    const int characters = m_count != -1 ? m_count + 2 : wxGetApp().GetDisplayNameLength();
    // The width never falls below 7 cells: a count of 3 gives 5 characters and 7 cells, a count of
    // 8 gives 10 characters and 11 cells, each plus 2 pixels.
    m_rect = wxRect(point.x, point.y, (characters > 5 ? characters + 1 : 7) * cellWidth + 2, cellWidth);
    m_labelDC.SelectObject(wxNullBitmap);
    // A bitmap needs a size of at least 1 x 1 to be valid.
    m_bitmap = wxBitmap(std::max(m_rect.width, 1), std::max(m_rect.height, 1));
    // The new bitmap has no content yet, so the next DrawCached has to fill it even if text and
    // colour are unchanged.
    m_bDirty = true;
}

wxString CControlSpinner::ComposeText() const
{
    const CBaseControlState* state = GetState();
    if (state == nullptr)
        return wxString();
    CEditorApp& app = wxGetApp();
    wxString text = state->GetName();
    // The name of a linked plug-in parameter replaces the control's own before any shortening, so
    // it is cut to length in the same way.
    if (m_bUseParameterName && state->GetPluginParam().IsLinked())
        text = state->GetPluginParam().name;
    const int displayLength = app.GetDisplayNameLength();
    if (IsPreferenceOn(Preferences().abbreviateNames))
        text = app.GetAbbreviator().Abbreviate(text, m_count > 0 ? m_count : displayLength,
                                               static_cast<eAbbreviationMode>(m_abbreviationMode));
    else
    {
        // A negative length would become a huge one in the cast, so it is raised to 0 first. The
        // cut can fall just after a space, which the trim then removes.
        text.Truncate(static_cast<std::size_t>(std::max(displayLength, 0)));
        text.Trim(true);
    }
    text.MakeUpper();
    // Comes last because the tag replaces the whole name, whatever was done to it above.
    if (state->GetType() == eMIDIMMC && !app.CanNameMMCControls())
        text = GetMMCTag();
    return text;
}

wxString CControlSpinner::GetMMCTag() const
{
    static const char* const kTags[] = {"STOP", "PLAY", "DPLAY", "FFW",   "REW",   "REC",  "REC-X",
                                        "REC-P", "PAUSE", "EJECT", "CHASE", "E-RST", "RESET"};
    const CBaseControlState* state = GetState();
    const int command = state != nullptr ? static_cast<int>(state->GetMMCControlType()) : 0;
    // Commands count from 1 and the table from 0: 1 gives STOP and 13 gives RESET, while 0, also
    // used when there is no state, and 14 give an empty text.
    if (command < 1 || command > static_cast<int>(sizeof(kTags) / sizeof(kTags[0])))
        return wxString();
    return kTags[command - 1];
}

wxString CControlSpinner::GetTypeTag() const
{
    const CBaseControlState* state = GetState();
    if (state == nullptr)
        return " ";
    switch (state->GetType())
    {
    case eMIDIDisabled:
        return " ";
    case eMIDICC:
        // The mask keeps the number within 0 to 255, so three digits are enough: 7 becomes
        // "CC007".
        return wxString::Format("CC%3.3d", state->GetMIDIControlLSBNum() & 0xFF);
    case eMIDINRPN:
        return "NRPN";
    case eMIDIRPN:
        return "RPN";
    case eMIDISysEx:
        return "SYSEX";
    case eMIDIMMC:
        return wxString::Format("MM%3.3d", state->GetMIDIChannelOrMMCDeviceNum());
    case eMIDINoteOn:
    case eMIDINoteOff:
        return GetNoteName(state->GetMIDIControlLSBNum() & 0xFF);
    case eMIDIProgramChange:
        // The program number is held in the state's off value.
        return wxString::Format("PC%3.3d", state->GetOffValue());
    case eMIDIPitchBend:
        return "PITCH";
    case eMIDIDrumNote:
        return "DRUM";
    case eMIDIAftertouch:
        return "A.TCH";
    default:
        // Bank Select, which this unit does not offer, and values no template should hold.
        return "AARGH";
    }
}

wxString CControlSpinner::GetChannelTag() const
{
    const CBaseControlState* state = GetState();
    // For MMC the same field holds a device number, which GetTypeTag shows, so no channel is given
    // here.
    if (state == nullptr || state->GetType() == eMIDIMMC || state->GetType() == eMIDISysEx)
        return "-";
    return wxString::Format("CH:%2.2d", state->GetMIDIChannelOrMMCDeviceNum());
}

int CControlSpinner::GetTextOffset(const wxString& text) const
{
    // Compact labels start at the left edge; the others are centred by their length, with a final
    // full stop passed on separately.
    if (m_bCompact)
        return 0;
    return GetCenteredTextOffset(static_cast<int>(text.length()), text.EndsWith("."), GetGlyphCellSize().GetWidth());
}

void CControlSpinner::Draw(wxDC& dc, const wxPoint& origin, const wxColour& colour)
{
    const CBaseControlState* state = GetState();
    if (state == nullptr || state->GetType() == eMIDIDisabled)
        return;
    int view = wxGetApp().GetViewType();
    // A compact label has room for one line, so the three-line view falls back to the name.
    if (view == eViewFixed && m_bCompact)
        view = eViewName;
    if (view == eViewFixed)
    {
        const wxPoint base(m_rect.x + origin.x, m_rect.y + origin.y);
        const int lineStep = GetLabelLineStep(GetGlyphCellSize().GetHeight());
        for (int line = 0; line < eLineCount; ++line)
        {
            const wxString text = line == eNameLine ? ComposeText() : line == eTypeLine ? GetTypeTag() : GetChannelTag();
            // Each line is centred by its own length, so the three can start at different x
            // positions.
            DrawPixelText(dc, text, wxPoint(base.x + GetTextOffset(text), base.y + line * lineStep), 1, colour);
        }
        return;
    }
    const wxString text = view == eViewInfo ? GetTypeTag() : view == eViewName ? ComposeText() : GetChannelTag();
    DrawCached(dc, origin, colour, text);
}

// One line through the cached bitmap: it is drawn again, over a copy of the background under it,
// only when its text or colour changed or it was marked dirty.
void CControlSpinner::DrawCached(wxDC& dc, const wxPoint& origin, const wxColour& colour, const wxString& text)
{
    const wxPoint place(m_rect.x + origin.x + GetTextOffset(text), m_rect.y + origin.y);
    // The colour counts as well as the text, because the glyphs are stored in the bitmap already
    // coloured.
    if (text != m_cachedText || colour != m_cachedColour || m_bDirty)
    {
        m_bDirty = false;
        m_cachedText = text;
        m_cachedColour = colour;
        m_labelDC.SelectObject(m_bitmap);
        // The background is copied before the text is drawn, because the final Blit is opaque and
        // would otherwise cover the panel with the bitmap's old content.
        m_labelDC.Blit(0, 0, m_rect.width, m_rect.height, &dc, place.x, place.y, wxCOPY);
        DrawPixelText(m_labelDC, text, wxPoint(0, 0), 1, colour);
    }
    else
        m_labelDC.SelectObject(m_bitmap);
    dc.Blit(place.x, place.y, m_rect.width, m_rect.height, &m_labelDC, 0, 0, wxCOPY, false);
    // Released after every draw, so the bitmap is free when SetPosition or the destructor comes.
    m_labelDC.SelectObject(wxNullBitmap);
}

// The panel's construction, its selection by index, the switches and the drawing.
#include "view/DevicePanel.h"

#include <memory>

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/pen.h>
#include <wx/tooltip.h>

#include "Resources.h"
#include "app/EditorApp.h"
#include "app/MainFrame.h"
#include "app/MenuIds.h"
#include "app/Preferences.h"
#include "app/SettingsWindow.h"
#include "midi/MIDIDeviceManager.h"
#include "model/BaseControlState.h"
#include "model/EditorTemplate.h"
#include "model/KeyboardZone.h"
#include "model/PlacedControl.h"
#include "model/SettingNames.h"
#include "model/TemplateDataCommands.h"
#include "view/ControlButton.h"
#include "view/ExpandPane.h"
#include "view/HighlightFrame.h"
#include "view/KeyboardZoneStrip.h"
#include "view/PixelFont.h"
#include "view/SwitchInfo.h"

namespace
{
constexpr int kListenPeriod = 100; // milliseconds per step of the listen switch's pulse
// Same unit as above: at half the listen period, the send switch steps twice as often.
constexpr int kSendPeriod = 50;
const wxColour kBandColour(68, 68, 68);
// Controls listed one by one in the selection information; the rest are summed up.
constexpr std::size_t kInfoLines = 10;
constexpr int kZoneLineHeight = 15;
constexpr int kZonePortsColumn = 50;
constexpr int kZoneBottomNoteColumn = 80;
constexpr int kZoneTopNoteColumn = 110;
} // namespace

// The switches start with empty rectangles and m_bBuilt stays false, so Draw shows nothing until a
// derived class has laid out the panel.
CDevicePanel::CDevicePanel()
    : m_listenSwitch(wxRect(), kListenPeriod), m_sendSwitch(wxRect(), kSendPeriod), m_zonesSwitch(wxRect(), *wxWHITE)
{
    // On units without keyboard zones the pointer stays null, so code that uses the strip has to
    // test it first.
    if (wxGetApp().HasKeyboardZones())
        m_pZoneStrip = new CKeyboardZoneStrip(FindBundleResource("Keyboard", "png"));
    // The panel takes the picture as it comes: without it the panel is empty and has no size.
    wxImage picture;
    const wxString path = FindBundleResource("Background", "png");
    if (!path.IsEmpty() && picture.LoadFile(path, wxBITMAP_TYPE_ANY))
        m_background = wxBitmap(picture);
    // Points at a member, which stays valid because the panel cannot be copied. It is set even
    // when the picture failed to load, so Draw also tests IsOk.
    m_pCurrentBackground = &m_background;
    if (m_background.IsOk())
    {
        m_backgroundWidth = m_background.GetWidth();
        m_backgroundHeight = m_background.GetHeight();
    }
}

// The widgets, the panes, the drag selection and the strip are owned through raw pointers and have
// to be released here. m_pDragged is not null if the panel goes away during a drag; deleting a
// null pointer does nothing.
CDevicePanel::~CDevicePanel()
{
    DeleteButtons();
    for (CExpandPane* pane : m_panes)
        delete pane;
    delete m_pDragged;
    delete m_pZoneStrip;
}

// The panes collapse first, so that the page redraw in RefreshLayout already finds them collapsed.
int CDevicePanel::ResetLayout()
{
    for (CExpandPane* pane : m_panes)
        pane->Collapse();
    return RefreshLayout();
}

int CDevicePanel::RefreshLayout()
{
    if (CMainFrame* frame = wxGetApp().GetMainFrame())
        frame->SetClientSize(m_backgroundWidth, m_backgroundHeight);
    for (CExpandPane* pane : m_panes)
        pane->RedrawPages();
    // The labels draw through cached bitmaps that include the background under the text, so
    // without this they would go on showing the old one.
    for (CControlButton* button : m_buttons)
        button->GetLabel().MarkDirty();
    return static_cast<int>(m_buttons.size());
}

void CDevicePanel::AddButton(CControlButton* button)
{
    m_buttons.push_back(button);
}

// Clearing the list after the deletes leaves no dangling pointers behind, and AddButton can then
// fill it for a new layout. The selection is not touched: it refers to placed controls, not to
// widgets.
void CDevicePanel::DeleteButtons()
{
    for (CControlButton* button : m_buttons)
        delete button;
    m_buttons.clear();
}

// Null both when there is no main frame and when the frame has no settings window, so callers need
// a single test.
wxWindow* CDevicePanel::GetSettingsWindow() const
{
    CMainFrame* frame = wxGetApp().GetMainFrame();
    return frame != nullptr ? frame->GetSettingsWindow() : nullptr;
}

void CDevicePanel::HideSettingsWindow()
{
    if (wxWindow* settings = GetSettingsWindow())
        settings->Show(false);
}

void CDevicePanel::SetStatusText(const wxString& text) const
{
    if (CMainFrame* frame = wxGetApp().GetMainFrame())
        frame->SetStatusText(text, 0);
}

// --- Selection by index --------------------------------------------------------------------------

CControlButton* CDevicePanel::FindButton(int index)
{
    // The panes are asked first: if an index has a widget in a pane and one in the panel's own
    // list, the pane's is returned.
    for (CExpandPane* pane : m_panes)
        if (CControlButton* button = pane->FindButton(index))
            return button;
    for (CControlButton* button : m_buttons)
        if (button->GetIndex() == index)
            return button;
    return nullptr;
}

// The (0, 0) for a missing widget cannot be told from a real position, which is why MoveSelection
// checks FindButton before it asks for the centre.
wxPoint CDevicePanel::GetControlCentre(int index)
{
    const CControlButton* button = FindButton(index);
    return button != nullptr ? button->GetCentre() : wxPoint(0, 0);
}

// Adds to the selection without clearing it; a caller that wants a single control selected clears
// first, as SelectNextControl and MoveSelection do. The false for an index without a widget is
// what lets SelectNextControl step on to the next index.
bool CDevicePanel::SelectControl(int index, bool select)
{
    for (CExpandPane* pane : m_panes)
        if (pane->SelectControl(index, select))
            return true;
    CControlButton* button = nullptr;
    for (CControlButton* candidate : m_buttons)
    {
        if (candidate->GetIndex() == index)
        {
            button = candidate;
            break;
        }
    }
    if (button == nullptr)
        return false;
    if (select)
    {
        m_selection.Add(button->GetControl());
        if (const CBaseControlState* state = button->GetState())
            SetStatusText(state->GetDisplayName());
    }
    else
        m_selection.Remove(button->GetControl());
    return true;
}

int CDevicePanel::SelectAll(bool select)
{
    for (CExpandPane* pane : m_panes)
        pane->SelectAll(select);
    for (CControlButton* button : m_buttons)
    {
        if (select)
            m_selection.Add(button->GetControl());
        else
            m_selection.Remove(button->GetControl());
    }
    return static_cast<int>(m_buttons.size());
}

// With 12 controls selected the text has the heading, the first ten, the dotted line and then the
// twelfth; the eleventh is left out. A single control gets no heading, and an empty selection
// gives an empty text. A selected control without a widget adds nothing, though the heading still
// counts it.
wxString CDevicePanel::GetSelectionInfoText()
{
    wxString text;
    const std::size_t count = m_selection.size();
    if (count > 1)
        text += wxString::Format("%d controls selected:\n\n", static_cast<int>(count));
    for (std::size_t i = 0; i < count && i < kInfoLines; ++i)
        if (const CControlButton* button = FindButton(m_selection[i]->GetIndex()))
            text += button->GetToolTipText();
    if (count > kInfoLines)
    {
        text += "\n .......\n\n";
        if (const CControlButton* button = FindButton(m_selection[count - 1]->GetIndex()))
            text += button->GetToolTipText();
    }
    return text;
}

void CDevicePanel::ShowSelectionInfo()
{
    // The message box is modal, so the call returns once the user has closed it.
    wxMessageBox(GetSelectionInfoText(), "Selection info", wxOK | wxCENTRE, nullptr);
}

bool CDevicePanel::FollowsPointer() const
{
    return IsDragging() || IsBandActive() || GetHoveredIndex() != -1 || !GetPointerTarget().empty() ||
           GetListenSwitch().IsHovered() || GetSendSwitch().IsHovered() || GetZonesSwitch().IsHovered() ||
           (m_pZoneStrip != nullptr && m_pZoneStrip->IsDraggingZone());
}

// --- Keyboard zones, MIDI and the wheel ----------------------------------------------------------

bool CDevicePanel::IsKeyboardShown()
{
    // m_bKeyboardShown starts true, so the device profile decides unless a layout turns the flag
    // off. The method is virtual and does not look at the strip, so callers test m_pZoneStrip as
    // well.
    return wxGetApp().HasKeyboardZones() && m_bKeyboardShown;
}

void CDevicePanel::OpenZoneDialog(int zone)
{
    if (IsKeyboardShown() && m_pZoneStrip != nullptr)
        m_pZoneStrip->OpenZoneDialog(zone);
}

void CDevicePanel::BindZoneStrip(CEditorTemplate* editorTemplate)
{
    if (m_pZoneStrip == nullptr)
        return;
    // A null template puts null in every slot, so the strip does not keep zones of a template that
    // is gone; DrawZoneLabels skips such slots.
    for (int i = 0; i < CKeyboardZoneStrip::kNumZones; ++i)
        m_pZoneStrip->SetZone(editorTemplate != nullptr ? editorTemplate->GetKeyboardZone(i) : nullptr, i);
}

void CDevicePanel::SetZonesEnabled(bool on)
{
    if (!IsKeyboardShown() || GetTemplate() == nullptr)
        return;
    // The switch is set here too, because the call need not come from a click on it. The template
    // itself changes through a command, whose ownership passes to SubmitCommand.
    m_zonesSwitch.SetOn(on);
    m_zonesSwitch.SetPressed(false);
    GetTemplate()->SubmitCommand(std::make_unique<CEnableZonesCommand>(GetTemplate(), on));
}

// Incoming notes reach only the keyboard-zone strip's note displays.
bool CDevicePanel::OnMidiMessage(int status, int data1, int)
{
    if (!IsKeyboardShown() || m_pZoneStrip == nullptr)
        return false;
    // The status is compared whole, so it must arrive with its channel bits zero: 0x91, a note-on
    // for the second channel, would match neither test and return false.
    if (status == 0x90)
    {
        m_pZoneStrip->ShowNoteOn(data1);
        return true;
    }
    if (status == 0x80)
    {
        m_pZoneStrip->ShowNoteOff(data1);
        return true;
    }
    return false;
}

// The wheel and the two page keys do nothing here; false tells the main frame that there is
// nothing to repaint.
bool CDevicePanel::OnMouseWheel(float)
{
    return false;
}

bool CDevicePanel::OnPageUp()
{
    return false;
}

bool CDevicePanel::OnPageDown()
{
    return false;
}

void CDevicePanel::EditAudioFXSettings()
{
    // This edition has no audio and effects settings.
}

// --- The listen and send switches ----------------------------------------------------------------

// Each keeps the tool tip of a switch under the pointer true to the switch.

void CDevicePanel::SetListening()
{
    m_listenSwitch.SetOn(true);
    // Dropping the press means that a release still to come no longer counts as a click, since
    // OnFrameButtonClick wants the switch pressed beforehand.
    m_listenSwitch.SetPressed(false);
    ShowSwitchToolTip();
}

void CDevicePanel::ClearListening()
{
    m_listenSwitch.SetOn(false);
    m_listenSwitch.SetPressed(false);
    ShowSwitchToolTip();
}

void CDevicePanel::SetSending()
{
    // Listening goes off before sending goes on, so the two switches are not lit together.
    ClearListening();
    m_sendSwitch.SetOn(true);
    m_sendSwitch.SetPressed(false);
    ShowSwitchToolTip();
}

void CDevicePanel::ClearSending()
{
    if (!m_bSendButtonShown)
        return;
    m_sendSwitch.SetOn(false);
    m_sendSwitch.SetPressed(false);
    ShowSwitchToolTip();
}

bool CDevicePanel::Animate(int elapsedMilliseconds)
{
    // Checked at each step, so turning the preference off closes open panes at the next step
    // without any further notice to the panel.
    if (!IsPreferenceOn(Preferences().useExpandPanes))
        for (CExpandPane* pane : m_panes)
            pane->Collapse();
    // The two steps stay separate statements: joined with ||, a change of the listen switch would
    // skip the send switch's step and its pulse would lose that time.
    bool repaint = m_listenSwitch.Step(elapsedMilliseconds);
    if (m_bSendButtonShown && m_sendSwitch.Step(elapsedMilliseconds))
        repaint = true;
    return repaint;
}

void CDevicePanel::RunFrameCommand(int id) const
{
    CMainFrame* frame = wxGetApp().GetMainFrame();
    if (frame == nullptr)
        return;
    // ProcessWindowEvent handles the event before it returns, so the frame's handler may already
    // have changed the switches through SetListening or SetSending when this method ends.
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
}

void CDevicePanel::OnFrameButtonClick(const wxPoint& point, bool buttonUp)
{
    CEditorTemplate* editorTemplate = GetTemplate();
    // The switch is compared with the template after the click, so a press or release that leaves
    // the two in agreement submits no command.
    if (m_zonesSwitch.Click(point, buttonUp) && editorTemplate != nullptr &&
        m_zonesSwitch.IsOn() != editorTemplate->GetZonesEnabled())
        SetZonesEnabled(m_zonesSwitch.IsOn());

    // A switch acts only on a click: the press and the release both inside it. A release that
    // ends something begun elsewhere (a band, a drag) changes nothing, lit or not.
    const bool listenPressed = m_listenSwitch.IsPressed();
    // The order of the tests matters. Without a selected input the switch never sees the click.
    // listenPressed was read before Click, which may change the pressed state, and is tested last
    // so that the switch still gets a release that began elsewhere.
    if (GetSelectedMIDIInput() >= 0 && m_listenSwitch.Click(point, buttonUp) && listenPressed)
    {
        // The Device menu's Listen starts listening, or stops it (with its status text) when the
        // unit is being listened to already.
        if (m_listenSwitch.IsOn() || IsListeningForSysEx())
            RunFrameCommand(kIdListen);
        else
            ClearListening();
    }

    const bool sendPressed = m_sendSwitch.IsPressed();
    // A click that leaves the switch off starts nothing; unlike listening, sending is not stopped
    // from here.
    if (GetSelectedMIDIOutput() >= 0 && m_bSendButtonShown && m_sendSwitch.Click(point, buttonUp) && sendPressed &&
        m_sendSwitch.IsOn())
        RunFrameCommand(kIdUpload);
}

bool CDevicePanel::UpdateFrameButtonHover(const wxPoint& point)
{
    // Taken before the hover updates, so that the comparison below can tell an arrival or a
    // departure. Moving straight from the listen to the send switch counts as an arrival, while
    // moving about inside one switch does not.
    const CFrameButton* const wasUnder = GetSwitchUnderPointer();
    bool changed = m_zonesSwitch.UpdateHover(point);
    if (GetSelectedMIDIInput() >= 0 && m_listenSwitch.UpdateHover(point))
        changed = true;
    if (GetSelectedMIDIOutput() >= 0 && m_bSendButtonShown && m_sendSwitch.UpdateHover(point))
        changed = true;
    ShowSwitchInfo(wasUnder != GetSwitchUnderPointer());
    return changed;
}

// Returns the address of a member, which UpdateFrameButtonHover compares to notice a change. The
// zones switch is left out, so it gets no status text or tool tip from here.
const CFrameButton* CDevicePanel::GetSwitchUnderPointer() const
{
    if (m_listenSwitch.IsHovered())
        return &m_listenSwitch;
    if (m_sendSwitch.IsHovered())
        return &m_sendSwitch;
    return nullptr;
}

void CDevicePanel::ShowSwitchInfo(bool arrived) const
{
    CMainFrame* frame = wxGetApp().GetMainFrame();
    const CFrameButton* under = GetSwitchUnderPointer();
    // With no switch under the pointer, arrived means that one has just been left; without it
    // there is nothing to update.
    if (frame == nullptr || (under == nullptr && !arrived))
        return;
    if (under == nullptr)
    {
        // Left for nothing: a control that came under the pointer has set its own tool tip.
        if (m_hoveredIndex == -1)
            frame->SetPanelToolTip(wxString());
        return;
    }
    // Done on every movement over a switch, not just on arrival, because tool tips may have been
    // turned off in between. The status text below appears whatever this preference says.
    const bool tips = IsPreferenceOn(Preferences().showCtrlToolTips);
    wxToolTip::Enable(tips); // over the panel's background tool tips are off
    if (!arrived)
        return;
    SetStatusText(GetSwitchInfo(*under));
    ShowSwitchToolTip();
}

// Tells the switches apart by address, so the argument must be the panel's own member: a copy of
// the listen switch would get the send switch's text.
wxString CDevicePanel::GetSwitchInfo(const CFrameButton& under) const
{
    return &under == &m_listenSwitch ? GetListenSwitchInfo(m_listenSwitch.IsOn())
                                     : GetSendSwitchInfo(m_sendSwitch.IsOn());
}

// Called on arrival and also after a switch changes state, when the pointer may be resting on it
// and no arrival would refresh the text.
void CDevicePanel::ShowSwitchToolTip() const
{
    CMainFrame* frame = wxGetApp().GetMainFrame();
    const CFrameButton* under = GetSwitchUnderPointer();
    if (frame == nullptr || under == nullptr || !IsPreferenceOn(Preferences().showCtrlToolTips))
        return;
    // Off and on again, so that the new text shows at the pointer's place.
    wxToolTip::Enable(false);
    wxToolTip::Enable(true);
    frame->SetPanelToolTip(GetSwitchInfo(*under));
}

// --- Drawing -------------------------------------------------------------------------------------

void CDevicePanel::Draw(wxDC& dc)
{
    // Before the layout is built the positions of the switches and texts are not set yet.
    if (!m_bBuilt)
        return;
    DrawPixelExact(dc);
    if (m_pCurrentBackground != nullptr && m_pCurrentBackground->IsOk())
        dc.DrawBitmap(*m_pCurrentBackground, 0, 0, true);
    DrawBackgroundOverlay(dc);
    // From here the order sets what covers what: the keyboard lies beneath the widgets and the
    // zone bars above them. The panes draw in two passes, 0 below the switches and widgets and 1
    // above, and the rubber band comes last, over everything.
    const bool keyboard = IsKeyboardShown() && m_pZoneStrip != nullptr;
    if (keyboard)
        m_pZoneStrip->DrawKeyboard(dc, m_stripOrigin);
    for (CExpandPane* pane : m_panes)
        pane->Draw(dc, 0);
    m_listenSwitch.Draw(dc);
    if (m_bSendButtonShown)
        m_sendSwitch.Draw(dc);
    DrawButtons(dc);
    if (keyboard)
        DrawZoneStrip(dc);
    for (CExpandPane* pane : m_panes)
        pane->Draw(dc, 1);
    if (m_bBandActive)
    {
        // The transparent brush keeps the controls inside the band visible; the default would fill
        // the rectangle.
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(kBandColour, 1, wxPENSTYLE_DOT));
        dc.DrawRectangle(m_bandRect);
    }
}

// Empty on purpose as a hook: a derived class can override it to draw directly over the background
// picture and beneath everything else.
void CDevicePanel::DrawBackgroundOverlay(wxDC&)
{
}

// A selected control under the pointer shows only the selection frame, drawn over the hover
// frame at the same place.
void CDevicePanel::DrawButtons(wxDC& dc)
{
    // Uses the pointer target, not m_hoveredIndex, so during a drag the frame follows the drop
    // target. With no target, -1 stands for no widget.
    const int hovered = m_pointerTarget.size() == 1 ? m_pointerTarget[0]->GetIndex() : -1;
    const wxPoint origin(0, 0);
    for (CControlButton* button : m_buttons)
    {
        button->DrawLabel(dc, m_labelColour, origin);
        if (button->GetIndex() == hovered)
            button->DrawBorder(dc, origin);
        // Widgets and selected controls are matched by index, not by pointer.
        for (const CPlacedControl* selected : m_selection)
            if (selected->GetIndex() == button->GetIndex())
                button->DrawSelection(dc, origin);
    }
}

void CDevicePanel::DrawZoneStrip(wxDC& dc)
{
    // Relies on Draw having checked that the strip exists. The switch is drawn with the zones off
    // too, so that they can be turned on again.
    m_zonesSwitch.Draw(dc);
    CEditorTemplate* editorTemplate = GetTemplate();
    // The template decides between the two states, not the switch, so the text tells what is in
    // effect.
    if (editorTemplate != nullptr && editorTemplate->GetZonesEnabled())
    {
        m_pZoneStrip->DrawZones(dc, m_stripOrigin);
        DrawZoneLabels(dc);
        // Both texts are placed from m_zonesTextOrigin; the longer OFF starts 3 pixels to its
        // left.
        DrawPixelText(dc, "ON", m_zonesTextOrigin, 1, *wxBLACK);
    }
    else
        DrawPixelText(dc, "OFF", m_zonesTextOrigin - wxPoint(3, 0), 1, *wxBLACK);
}

// The ports as letters, each "-" when off: the USB ports ("A" and "B" on units with a second
// one, else "U"), then MIDI ports 1 and 2.
void CDevicePanel::DrawZoneLabels(wxDC& dc)
{
    const bool twoUSBPorts = wxGetApp().HasUSBPort2();
    for (int i = 0; i < CKeyboardZoneStrip::kNumZones; ++i)
    {
        const CKeyboardZone* zone = m_pZoneStrip->GetZone(i);
        // The line's height comes from i, so a missing zone leaves a gap and the zones below keep
        // their places.
        if (zone == nullptr)
            continue;
        const wxPoint line = m_zoneLabelOrigin + wxPoint(0, kZoneLineHeight * i);
        wxString ports;
        if (twoUSBPorts)
        {
            // Every port adds one character, on or off, so its place in the text is fixed. With
            // the first USB port and MIDI port 2 on, a unit with two USB ports shows "A--2" and
            // one with a single USB port "U-2".
            ports += zone->IsUSBPortEnabled() ? "A" : "-";
            ports += zone->IsUSBPort2Enabled() ? "B" : "-";
        }
        else
            ports += zone->IsUSBPortEnabled() ? "U" : "-";
        ports += zone->IsMIDIPort1Enabled() ? "1" : "-";
        ports += zone->IsMIDIPort2Enabled() ? "2" : "-";
        // Zones count from 0 in the code and from 1 on the panel.
        DrawPixelText(dc, wxString::Format("ZONE %d:", i + 1), line, 1, *wxBLACK);
        DrawPixelText(dc, ports, line + wxPoint(kZonePortsColumn, 0), 1, *wxBLACK);
        DrawPixelText(dc, GetNoteName(zone->GetBottomNote()), line + wxPoint(kZoneBottomNoteColumn, 0), 1, *wxBLACK);
        DrawPixelText(dc, GetNoteName(zone->GetTopNote()), line + wxPoint(kZoneTopNoteColumn, 0), 1, *wxBLACK);
    }
}

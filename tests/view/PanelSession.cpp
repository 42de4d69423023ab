/*
 * Puts the running application into a known state for the view tests and turns short gesture calls
 * into the panel's mouse calls. Panel, template and state are looked up through the frame at each
 * call and not kept, so they stay right after another New. Click, DoubleClick and Drag are built
 * from Press, Move and Release, which call the panel directly without the event loop. Draw and
 * PixelAt let a test look at the painted result.
 */
#include "PanelSession.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include "app/MainFrame.h"
#include "model/BaseControlState.h"
#include "model/EditorTemplate.h"
#include "model/PlacedControl.h"
#include "support/ModalDialogScript.h"
#include "view/ControlButton.h"
#include "view/DevicePanel.h"

PanelSession::PanelSession()
{
    NewTemplate();
    m_session.Idle();
}

PanelSession::PanelSession(NoTemplate)
{
    m_session.Idle();
}

void PanelSession::NewTemplate()
{
    // New opens the template settings of the new template: they are left as they are.
    const ModalDialogScript settings({ModalDialogScript::Cancel()});
    wxCommandEvent none;
    // The script object is still in scope here, so the dialog that New opens meets its scripted
    // Cancel.
    Frame()->OnNew(none);
}

CDevicePanel& PanelSession::Panel() const
{
    // The cast to a reference throws std::bad_cast if the frame's panel is of another type.
    return dynamic_cast<CDevicePanel&>(*Frame()->GetPanel());
}

CEditorTemplate& PanelSession::Template() const
{
    // Needs an open template: a session made with NoTemplate must call NewTemplate first.
    return *Frame()->GetCurrentTemplate();
}

CBaseControlState& PanelSession::State(int index) const
{
    return *Template().GetControlState(index);
}

CBaseControlState& PanelSession::Assign(int index, eMIDIControlType type, const char* name, int number, int channel)
{
    CBaseControlState& state = State(index);
    state.SetControlType(type, true);
    state.SetName(name);
    // The cast keeps the low eight bits, so a number of 256 would become 0.
    state.SetMIDIControlLSBNum(static_cast<unsigned char>(number));
    state.SetMIDIChannelOrMMCDeviceNum(channel);
    return state;
}

wxPoint PanelSession::CentreOf(int index) const
{
    return Panel().GetControlCentre(index);
}

bool PanelSession::Move(const wxPoint& point)
{
    return Panel().OnMouseMove(point);
}

bool PanelSession::Press(const wxPoint& point, bool command)
{
    // The flags after the point are Command, double click, one that is true in all calls here,
    // release, and right button.
    return Panel().OnMouseButton(point, command, false, true, false, false);
}

bool PanelSession::Release(const wxPoint& point, bool command)
{
    return Panel().OnMouseButton(point, command, false, true, true, false);
}

bool PanelSession::Click(const wxPoint& point, bool command)
{
    Press(point, command);
    return Release(point, command);
}

bool PanelSession::DoubleClick(const wxPoint& point)
{
    // A full click comes first, so the control is already selected when the double click arrives.
    Click(point);
    return Panel().OnMouseButton(point, false, true, true, true, false);
}

bool PanelSession::RightPress(const wxPoint& point)
{
    return Panel().OnMouseButton(point, false, false, true, false, true);
}

void PanelSession::Drag(const wxPoint& from, const wxPoint& to, bool commandAtRelease)
{
    Press(from);
    // The stop halfway gives the panel two moves before the release; from (10, 200) to (80, 230)
    // it is (45, 215).
    Move(wxPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
    Move(to);
    Release(to, commandAtRelease);
}

std::vector<int> PanelSession::Selected() const
{
    std::vector<int> indexes;
    for (const CPlacedControl* control : Panel().GetSelection())
        indexes.push_back(control->GetIndex());
    return indexes;
}

wxImage PanelSession::Draw(const wxColour& before) const
{
    wxBitmap bitmap(Panel().GetBackgroundWidth(), Panel().GetBackgroundHeight(), 24);
    {
        // The inner block destroys the DC, which releases the bitmap before it is converted to an
        // image.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(before));
        // Pixels that the panel leaves unpainted keep this colour, so a test can find them.
        dc.Clear();
        Panel().Draw(dc);
    }
    return bitmap.ConvertToImage();
}

wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

void PrintTo(const wxColour& colour, std::ostream* out)
{
    *out << "(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue()) << ")";
}

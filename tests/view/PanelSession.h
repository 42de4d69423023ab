#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include "support/AppSession.h"
#include "model/ControlTypes.h"

class CBaseControlState;
class CControlButton;
class CDevicePanel;
class CEditorTemplate;
class CMainFrame;

// The running application with one new template open, so that its panel has its widgets; and
// the mouse as the main frame hands it to the panel.
class PanelSession
{
public:
    PanelSession();
    // The running application with no template open yet.
    struct NoTemplate
    {
    };
    explicit PanelSession(NoTemplate);

    // The frame's New command; the new template becomes the current one.
    void NewTemplate();

    CMainFrame* Frame() const { return m_session.Frame(); }
    CDevicePanel& Panel() const;
    CEditorTemplate& Template() const;
    CBaseControlState& State(int index) const;
    // Gives the control a message type, a name and a controller (or note) number and channel.
    CBaseControlState& Assign(int index, eMIDIControlType type, const char* name = "Ctrl", int number = 7,
                              int channel = 1);

    // The centre of the control's widget.
    wxPoint CentreOf(int index) const;
    // A point of the background that no widget covers.
    static wxPoint Background() { return wxPoint(450, 420); }

    bool Move(const wxPoint& point);
    bool Press(const wxPoint& point, bool command = false);
    bool Release(const wxPoint& point, bool command = false);
    bool Click(const wxPoint& point, bool command = false);
    bool DoubleClick(const wxPoint& point);
    bool RightPress(const wxPoint& point);
    // Press on from, move to to, release there.
    void Drag(const wxPoint& from, const wxPoint& to, bool commandAtRelease = false);

    // The control indexes of the panel's selection, in order.
    std::vector<int> Selected() const;
    // Draws the panel as the frame's paint does, into a bitmap of the background's size filled
    // with the given colour first.
    wxImage Draw(const wxColour& before = *wxBLACK) const;

private:
    CAppSession m_session;
};

wxColour PixelAt(const wxImage& image, int x, int y);

// Lets GoogleTest show a colour in a failure as its components.
void PrintTo(const wxColour& colour, std::ostream* out);

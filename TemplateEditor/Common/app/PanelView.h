#pragma once

#include <wx/gdicmn.h>

#include "model/Selection.h"

class CEditorTemplate;
class wxDC;

// The drawn panel of the unit as the main frame and the application see it. The main frame owns
// it and hands it the mouse, key and MIDI input in client coordinates; an operation that returns
// true wants the frame repainted. The edition creates it (CEditorApp::CreatePanel); its widgets
// and drawing belong to the view library above this one (view/DevicePanel.h).
class IPanelView
{
public:
    virtual ~IPanelView() = default;

    // Rebuilds the widgets for the template that became current; never null.
    virtual void SetTemplate(CEditorTemplate* editorTemplate) = 0;
    // Lets go of every gesture on the old template before another becomes current or it is closed:
    // a drag, a band, the hover and a pressed switch.
    virtual void EndGestures() = 0;
    // The size of the background picture, which is also the main frame's client size.
    virtual int GetBackgroundWidth() const = 0;
    virtual int GetBackgroundHeight() const = 0;
    // Draws the whole panel into the main frame's off-screen bitmap.
    virtual void Draw(wxDC& dc) = 0;
    // Steps the switches' animation; true when a lit switch changed.
    virtual bool Animate(int elapsedMilliseconds) = 0;

    // --- Input ------------------------------------------------------------------------------------
    virtual bool OnMouseButton(const wxPoint& point, bool commandDown, bool doubleClick, bool selectOnClick,
                               bool buttonUp, bool rightButton) = 0;
    virtual bool OnMouseMove(const wxPoint& point) = 0;
    virtual bool OnMouseWheel(float rotation) = 0;
    virtual bool OnPageUp() = 0;
    virtual bool OnPageDown() = 0;
    // Tab: the next control after the first selected one.
    virtual bool SelectNextControl(bool forward) = 0;
    // Return and Space: the settings of the one selected control.
    virtual int EditSelection() = 0;
    // The arrow keys, direction 0 up, 1 down, 2 left, 3 right.
    virtual bool MoveSelection(int direction) = 0;
    virtual bool OnMidiMessage(int status, int data1, int data2) = 0;
    // Whether the panel shows something that follows the pointer: a drag, a rubber band, a control
    // or a switch under the pointer. Only then can the pointer's leaving the window change anything.
    virtual bool FollowsPointer() const = 0;

    // --- Selection --------------------------------------------------------------------------------
    // Selects or deselects the control of this index; false when it has no widget.
    virtual bool SelectControl(int index, bool select) = 0;
    // Every widget; returns the number of widgets.
    virtual int SelectAll(bool select) = 0;
    virtual CSelection& GetSelection() = 0;
    // The "Get Info" box of the selection.
    virtual void ShowSelectionInfo() = 0;

    // --- Transfers and template settings ----------------------------------------------------------
    // The switches follow the main frame's transfers.
    virtual void SetListening() = 0;
    virtual void ClearListening() = 0;
    virtual void SetSending() = 0;
    virtual void ClearSending() = 0;
    virtual void SetZonesEnabled(bool on) = 0;
    virtual void EditAudioFXSettings() = 0;
};

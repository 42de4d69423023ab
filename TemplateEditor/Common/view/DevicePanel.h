#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

class CEditorTemplate;
class wxDC;

// The drawn panel of the unit that fills the main window. It is not a window of its own: the
// main frame owns it, hands it mouse and key input in client coordinates and repaints when an
// operation returns true.
//
// This is the panel's frame-facing interface with the background picture; the widgets of the
// controls, the switches and the mouse and key behaviour are built with the panel view itself,
// and until then the input operations change nothing and return false.
//
// Every operation the main frame calls is virtual, so that the frame's library needs no symbol
// of this one.
class CDevicePanel
{
public:
    CDevicePanel();
    CDevicePanel(const CDevicePanel&) = delete;
    CDevicePanel& operator=(const CDevicePanel&) = delete;
    virtual ~CDevicePanel();

    virtual void SetTemplate(CEditorTemplate* editorTemplate);
    virtual CEditorTemplate* GetTemplate();
    // Selects or deselects the control of this index; true when it has a widget.
    virtual bool SelectControl(int index, bool select);
    virtual bool OnMidiMessage(int status, int data1, int data2);
    virtual void SetListening();
    virtual void ClearListening();
    virtual void SetSending();
    virtual void ClearSending();
    virtual bool OnMouseButton(const wxPoint& point, bool commandDown, bool doubleClick, bool selectOnClick,
                               bool buttonUp, bool rightButton);
    virtual bool OnMouseMove(const wxPoint& point);
    virtual bool OnMouseWheel(float rotation);
    virtual bool OnPageUp();
    virtual bool OnPageDown();
    virtual bool SelectNextControl(bool forward);
    virtual int EditSelection();
    virtual bool MoveSelection(int direction);
    virtual bool Animate(int elapsedMilliseconds);
    virtual void Draw(wxDC& dc);
    virtual void DrawBackgroundOverlay(wxDC& dc);

    // The size of the background picture, which is also the main frame's client size.
    int GetBackgroundWidth() const { return m_backgroundWidth; }
    int GetBackgroundHeight() const { return m_backgroundHeight; }
    bool HasBackground() const { return m_background.IsOk(); }

private:
    CEditorTemplate* m_pTemplate = nullptr; // not owned
    wxBitmap m_background;
    int m_backgroundWidth = 0;
    int m_backgroundHeight = 0;
};

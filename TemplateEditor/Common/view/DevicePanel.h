#pragma once

#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "app/PanelView.h"
#include "model/Selection.h"
#include "view/AnimatedButton.h"
#include "view/FrameButton.h"

class CControlButton;
class CEditorTemplate;
class CExpandPane;
class CKeyboardZoneStrip;
class wxDC;
class wxWindow;

// The drawn panel of the unit that fills the main window: one widget per control over the
// picture of the unit, with the labels, the selection, a hover frame, a rubber band and the
// animated listen and send switches. It owns the selection that the Edit menu, the context menu
// and the control settings window work on, and turns the mouse and key input that the main
// frame hands it (in client coordinates) into selection changes, drags and drops of controls,
// and opening the settings window.
//
// It is not a window of its own: the main frame owns it and repaints when an operation returns
// true. The frame reaches it through IPanelView (app/PanelView.h), whose operations it overrides
// here. The edition's class adds the current template and the layout.
//
// Units with keyboard zones (the device profile's HasKeyboardZones) get a keyboard-zone strip
// (view/KeyboardZoneStrip.h) whose layout shows the keyboard: the strip then gets the mouse
// first, and its bars and zone texts are drawn while the template's zones are on. This edition
// has no zones, so the keyboard is never shown and incoming MIDI messages never change the
// panel. Expanding panes
// (view/ExpandPane.h) get the first look at every event; this edition creates none.
class CDevicePanel : public IPanelView
{
public:
    CDevicePanel();
    CDevicePanel(const CDevicePanel&) = delete;
    CDevicePanel& operator=(const CDevicePanel&) = delete;

    // Layout refreshes for units whose panes change the window: the client size becomes the
    // background's, every label is drawn afresh; ResetLayout also collapses the panes. Both
    // return the number of widgets.
    virtual int ResetLayout();
    virtual int RefreshLayout();
    virtual ~CDevicePanel();

    // Rebuilds the widgets for the template that became current; never null.
    virtual void SetTemplate(CEditorTemplate* editorTemplate) = 0;
    virtual bool OnMidiMessage(int status, int data1, int data2);
    // The switches follow the main frame's transfers.
    virtual void SetListening();
    virtual void ClearListening();
    virtual void SetSending();
    // Presses, releases and double clicks; always true. selectOnClick is true at every call.
    virtual bool OnMouseButton(const wxPoint& point, bool commandDown, bool doubleClick, bool selectOnClick,
                               bool buttonUp, bool rightButton);
    virtual bool OnMouseMove(const wxPoint& point);
    virtual bool OnMouseWheel(float rotation);
    virtual bool OnPageUp();
    virtual bool OnPageDown();
    // Tab: the next control in index order with a widget, after the first selected one.
    virtual bool SelectNextControl(bool forward);
    // Return and Space: the settings of the one selected control; see CSelection::OpenEditor.
    virtual int EditSelection();
    // The arrow keys, direction 0 up, 1 down, 2 left, 3 right: the nearest control that way.
    virtual bool MoveSelection(int direction);
    // Steps the switches' animation; true when a lit switch changed.
    virtual bool Animate(int elapsedMilliseconds);
    // Draws the whole panel into the main frame's off-screen bitmap; nothing until built.
    virtual void Draw(wxDC& dc);
    virtual void EditAudioFXSettings();
    virtual CEditorTemplate* GetTemplate() = 0;
    virtual void DrawBackgroundOverlay(wxDC& dc);
    virtual void OnFrameButtonClick(const wxPoint& point, bool buttonUp);
    virtual bool UpdateFrameButtonHover(const wxPoint& point);
    // The listen or send switch under the pointer, null when neither is.
    const CFrameButton* GetSwitchUnderPointer() const;
    // Over the listen or send switch the status bar and the tool tip tell what it does and
    // whether it is on; arrived: the pointer has just come to it, or left it.
    void ShowSwitchInfo(bool arrived) const;
    wxString GetSwitchInfo(const CFrameButton& under) const;
    // The tool tip of the switch under the pointer, as the switch is now (after a click).
    void ShowSwitchToolTip() const;
    // Ends whatever the mouse was doing, for the template that stops being current (another
    // becomes current, or it is closed): a drag is dropped without landing, a band ends, the
    // control under the pointer, the hover with its status text and tool tip, and a press on a
    // switch are forgotten. The next pointer movement finds its target in the new template.
    virtual void EndGestures();

    // --- Selection, for the commands, the main frame and the settings window --------------------
    // Selects or deselects the control of this index; false when it has no widget. Selecting
    // shows the control's name in the status bar.
    virtual bool SelectControl(int index, bool select);
    // Every widget; returns the number of widgets.
    virtual int SelectAll(bool select);
    // The first widget of the index in list order; null when none.
    virtual CControlButton* FindButton(int index);
    // The centre of that widget's hit rectangle; (0, 0) when none.
    virtual wxPoint GetControlCentre(int index);
    CSelection& GetSelection() { return m_selection; }
    // The "Get Info" box of the selection, and its text.
    virtual void ShowSelectionInfo();
    virtual wxString GetSelectionInfoText();

    // --- Keyboard zones and transfers ------------------------------------------------------------
    virtual bool IsKeyboardShown();
    // With the keyboard shown, the strip opens the settings dialog of that zone (0-3).
    virtual void OpenZoneDialog(int zone);
    // With the keyboard shown: the zones switch follows and the template gets the command.
    virtual void SetZonesEnabled(bool on);
    virtual void ClearSending();

    // --- State, for the main frame and the tests --------------------------------------------------
    // The size of the background picture, which is also the main frame's client size.
    int GetBackgroundWidth() const { return m_backgroundWidth; }
    int GetBackgroundHeight() const { return m_backgroundHeight; }
    bool HasBackground() const { return m_background.IsOk(); }
    const std::vector<CControlButton*>& GetButtons() const { return m_buttons; }
    const CSelection& GetPointerTarget() const { return m_pointerTarget; }
    bool IsDragging() const { return m_pDragged != nullptr; }
    bool HasDragLeftSource() const { return m_bDragHasLeftSource; }
    bool IsBandActive() const { return m_bBandActive; }
    const wxRect& GetBandRect() const { return m_bandRect; }
    int GetHoveredIndex() const { return m_hoveredIndex; }
    // A drag, a rubber band, a hovered control or switch, or a zone drag on the strip.
    virtual bool FollowsPointer() const;
    bool IsBuilt() const { return m_bBuilt; }
    const CAnimatedButton& GetListenSwitch() const { return m_listenSwitch; }
    const CAnimatedButton& GetSendSwitch() const { return m_sendSwitch; }
    // Null unless the device profile has keyboard zones.
    CKeyboardZoneStrip* GetZoneStrip() const { return m_pZoneStrip; }
    const CFrameButton& GetZonesSwitch() const { return m_zonesSwitch; }

protected:
    // Takes ownership of the widget and appends it to the list.
    void AddButton(CControlButton* button);
    void DeleteButtons();
    void HideSettingsWindow();
    wxWindow* GetSettingsWindow() const;
    void SetStatusText(const wxString& text) const;
    // A layout with the keyboard binds the template's four zones to the strip.
    void BindZoneStrip(CEditorTemplate* editorTemplate);

    // Owned; null unless the device profile has keyboard zones. Mouse points reach it relative
    // to the strip origin; the layout places it, the zone texts and the zones switch's text.
    CKeyboardZoneStrip* m_pZoneStrip = nullptr;
    wxPoint m_stripOrigin;
    wxPoint m_zoneLabelOrigin;
    wxPoint m_zonesTextOrigin;
    bool m_bSendButtonShown = true;
    bool m_bKeyboardShown = true;
    const wxBitmap* m_pCurrentBackground = nullptr;
    wxBitmap m_background;
    CSelection m_selection;
    CAnimatedButton m_listenSwitch;
    CAnimatedButton m_sendSwitch;
    CFrameButton m_zonesSwitch;
    int m_backgroundWidth = 0;
    int m_backgroundHeight = 0;
    bool m_bBuilt = false;
    wxColour m_labelColour = *wxBLACK;

private:
    CControlButton* HitTest(const wxPoint& point) const;
    // The pointer target becomes the widget's control (or nothing); a drag that has left its
    // source and cannot land there empties it again.
    void SetDropTarget(CControlButton* button);
    void BeginDrag();
    bool CanDrop() const;
    // Ends a drag at a release: a drop where it can land (copy: Command held), then nothing left.
    void DropControls(bool copy);
    void UpdateRubberBand(const wxPoint& point);
    void DrawButtons(wxDC& dc);
    // The zones switch, and while the template's zones are on the bars and the zone texts.
    void DrawZoneStrip(wxDC& dc);
    // One line per zone: number, ports, bottom and top note.
    void DrawZoneLabels(wxDC& dc);
    // Hands a left release to the strip: it ends a zone drag, and a double click also opens the
    // dialog of the zone under the point.
    void ReleaseOnZoneStrip(const wxPoint& point, bool doubleClick, bool rightButton);
    // The main frame's Device menu command of this id (listen or upload), as if chosen.
    void RunFrameCommand(int id) const;
    int FindNearestControl(int from, const wxPoint& centre, int direction, bool strict);
    void SetArrowCursor(bool allowed) const;

    std::vector<CControlButton*> m_buttons; // owned, in list order
    std::vector<CExpandPane*> m_panes;      // owned; none in this edition
    CSelection m_pointerTarget;             // at most one control
    CSelection* m_pDragged = nullptr;       // owned; a drag is in progress while not null
    bool m_bDragHasLeftSource = false;
    bool m_bBandActive = false;
    wxPoint m_bandAnchor;
    wxRect m_bandRect;
    CSelection m_bandBase;
    int m_hoveredIndex = -1;
};

// Whether a point lies in a direction (0 up, 1 down, 2 left, 3 right) from another; strict also
// wants it more that way than across (a tie fails).
bool IsInDirection(const wxPoint& from, const wxPoint& to, int direction, bool strict);

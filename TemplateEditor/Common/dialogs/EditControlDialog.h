#pragma once

#include <vector>

#include <wx/frame.h>

#include "model/PanelBuilder.h"

class CPlacedControl;
class wxContextMenuEvent;
class wxNavigationKeyEvent;
class wxShowEvent;

// The floating control settings window: a vertical stack of property panels for one control.
// The main frame creates one, hidden, and keeps it for its whole life; closing it only hides it,
// and becoming hidden empties it (which drops the main frame's observers, which point at its
// panels).
//
// Every operation the application library calls is virtual, so that library needs no symbol of
// this one.
class CEditControlDialog : public wxFrame
{
public:
    // For dynamic creation only; the program uses the constructor with a parent.
    CEditControlDialog() = default;
    explicit CEditControlDialog(wxWindow* parent);

    // The control whose settings the window shows (not owned, only compared); null empties the
    // window and clears the main frame's value observer and action observers.
    virtual void SetControl(CPlacedControl* control);
    CPlacedControl* GetControl() const { return m_pControl; }
    int GetControlIndex() const { return m_index; }

    // Hiding first commits the number field being edited, so that its edit goes to the template
    // it belongs to (the window is hidden before another template becomes current).
    bool Show(bool show = true) override;

    // Points the window at the control and reloads its panels' fields.
    virtual void RefreshPanels(CPlacedControl* control);
    // Every panel loads its fields from the control state again (after a change of the template's
    // groups, say).
    virtual void ReloadPanels();
    // Hides (so empties) the window, points it at the control, destroys its panels, adds the
    // builder's stack (none for eNoPanels), fits and shows it.
    virtual void RebuildPanels(CPlacedControl* control, ePanelBuilder builder);

private:
    void OnCloseWindow(wxCloseEvent& event);
    void OnShow(wxShowEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnNavigationKey(wxNavigationKeyEvent& event);
    void OnChildFocus(wxChildFocusEvent& event);
    void OnChar(wxKeyEvent& event);

    // The child windows (panels, spacer, line) in their order.
    std::vector<wxWindow*> GetPanels() const;
    // The index among the children of the panel that is or holds window; -1 when none.
    int FindChildHolding(wxWindow* window) const;

    CPlacedControl* m_pControl = nullptr; // not owned, never read through
    int m_index = -1;
    wxWindow* m_pLastFocusedChild = nullptr; // a direct child; forgotten when the panels go

    wxDECLARE_DYNAMIC_CLASS(CEditControlDialog);
    wxDECLARE_EVENT_TABLE();
};

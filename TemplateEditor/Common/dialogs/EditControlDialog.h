#pragma once

#include <vector>

#include "app/SettingsWindow.h"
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
// The main frame and the application reach it through CSettingsWindow (app/SettingsWindow.h).
class CEditControlDialog : public CSettingsWindow
{
public:
    // For dynamic creation only; the program uses the constructor with a parent.
    CEditControlDialog() = default;
    explicit CEditControlDialog(wxWindow* parent);

    // The control whose settings the window shows (not owned, only compared); null empties the
    // window and clears the main frame's value observer and action observers.
    void SetControl(CPlacedControl* control) override;
    CPlacedControl* GetControl() const { return m_pControl; }
    int GetControlIndex() const override { return m_index; }

    // Hiding first commits the number field being edited, so that its edit goes to the template
    // it belongs to (the window is hidden before another template becomes current).
    bool Show(bool show = true) override;

    // Points the window at the control and reloads its panels' fields.
    void RefreshPanels(CPlacedControl* control) override;
    // Every panel loads its fields from the control state again (after a change of the template's
    // groups, say).
    void ReloadPanels() override;
    // Hides (so empties) the window, points it at the control, destroys its panels, adds the
    // builder's stack (none for eNoPanels), fits and shows it.
    void RebuildPanels(CPlacedControl* control, ePanelBuilder builder) override;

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

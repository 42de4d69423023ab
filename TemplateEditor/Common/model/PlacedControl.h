#pragma once

class CBaseControlState;

// A control of the drawn unit bound by its control index to the state that the current template
// holds for it. It does not own the state. The panel view makes one per drawn control; commands
// and property panels keep copies by value.
class CPlacedControl
{
public:
    CPlacedControl() = default;
    // Stores both as they are (no clamp): bind a state with SetState.
    explicit CPlacedControl(int index, CBaseControlState* state = nullptr) : m_index(index), m_pState(state) {}
    virtual ~CPlacedControl() = default;
    CPlacedControl(const CPlacedControl&) = default;
    CPlacedControl& operator=(const CPlacedControl&) = default;

    // Selects or deselects this control's index in the panel view.
    virtual void Select(bool select);
    // Shows this control in the control settings window. With defer, the window is emptied now and
    // the main frame opens this control at its next idle pass (so a panel that changed the type
    // is not destroyed inside its own handler); without, the window is refreshed in place when it
    // already shows this index, else rebuilt with the panels ChoosePanelBuilder picks.
    virtual void Edit(bool defer);
    virtual int GetIndex() const { return m_index; }
    virtual CBaseControlState* GetState() { return m_pState; }
    virtual const CBaseControlState* GetState() const { return m_pState; }
    // A new placed control with the same index and state (bound through SetState); the caller
    // owns it.
    virtual CPlacedControl* Clone() const;

    // Binds the state; a state (not null) gets its continuous flag from the device profile for
    // this index and is clamped.
    void SetState(CBaseControlState* state);
    // Copies the given state's contents into the bound state, then rebinds it, so the continuous
    // flag is this control's and the value is clamped. Does nothing without both states.
    void PasteState(const CBaseControlState* state);

private:
    int m_index = -1;
    CBaseControlState* m_pState = nullptr;
};

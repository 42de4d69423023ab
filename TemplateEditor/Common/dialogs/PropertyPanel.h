#pragma once

#include <memory>

#include <wx/panel.h>

class CBaseControlState;
class CPlacedControl;
class ICommand;
class ICommandCreator;
class NumberTextCtrl;

// The shape every property panel of the control settings window shares. Its layout is an XRC
// resource of the bundle, loaded into the panel itself; it keeps its own copy of the placed
// control it shows (same state, same control index) and reads the state only through that copy;
// and it reloads its fields from the state when the state changes: the settings window reloads
// its panels when a command, an undo or a redo refreshes it, and the observers' Notify reloads
// them after a clamp or a new button action. Never on a paint: on GTK each keystroke repaints,
// and a reload there would put the stored value back over what the user is typing. Its edits are
// commands submitted to the current template, never writes to the state.
//
// A panel whose layout, or one of whose named controls, is missing shows what was loaded and
// does nothing else: it binds, loads and submits nothing.
//
// A concrete panel implements CreateControls (load the layout, find the controls, the settings
// that depend only on the device profile, then Arrange), ControlChanged (what depends on the
// control index: removals, number-field bindings, observers) and LoadFields.
class CPropertyPanel : public wxPanel
{
public:
    ~CPropertyPanel() override;

    // Creates the panel as a child of parent from its layout. The id, position, size and style
    // that the panel builders pass are not used: the layout gives them.
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // Replaces the panel's copy of the placed control with a copy of control, adapts the panel to
    // the control and loads its fields. Always true.
    bool SetControl(CPlacedControl* control);
    // Loads every field from the control state; nothing while there is no copy or no state.
    void UpdateControls();

protected:
    CPropertyPanel();

    virtual void CreateControls(wxWindow* parent) = 0;
    virtual void ControlChanged() = 0;
    virtual void LoadFields(const CBaseControlState& state) = 0;

    // Loads the named resource into this panel; false when the resources hold no such layout,
    // and the panel is then an empty, incomplete one.
    bool LoadLayout(wxWindow* parent, const char* resource);
    // Looks up the named control of the layout; a missing one, or one of another kind, leaves
    // member null and the panel incomplete.
    template <class T>
    void Find(T*& member, const char* name)
    {
        member = wxDynamicCast(FindWindow(name), T);
        if (member == nullptr)
            m_bComplete = false;
    }
    // A control group of the layout was not found whole: the panel is incomplete.
    void Require(bool found)
    {
        if (!found)
            m_bComplete = false;
    }
    // Find for a number field, which also gets its keystroke filter.
    void FindNumberField(NumberTextCtrl*& member, const char* name);
    // The layout loaded and every named control found.
    bool IsComplete() const { return m_bComplete; }

    enum eArrange
    {
        kFit = 1,       // the sizer fits the panel
        kSizeHints = 2, // the sizer sets the panel's size hints
        kCentre = 4     // the panel is centred in both directions
    };
    // The sizer operations after the layout is loaded (those that need a sizer only with one).
    void Arrange(int how);

    // The panel's copy of the placed control, and its state; null while there is none.
    CPlacedControl* GetControl() const { return m_pControl.get(); }
    CBaseControlState* GetState() const;
    int GetControlIndex() const;

    // Lets the number field commit its edits through creator, acting on the panel's copy.
    void BindNumberField(NumberTextCtrl* field, ICommandCreator& creator);

    // Submits the command to the current template (nothing without one). With reload, the fields
    // are loaded afterwards, unless the command's refresh destroyed the panel meanwhile.
    void Submit(std::unique_ptr<ICommand> command, bool reload = false);

private:
    bool m_bComplete = true;
    std::unique_ptr<CPlacedControl> m_pControl;
};

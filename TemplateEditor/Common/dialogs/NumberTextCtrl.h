#pragma once

#include <wx/textctrl.h>

class CPlacedControl;
class ICommandCreator;

// A single-line field holding an integer within a range. Once bound to a command factory, a
// changed value becomes an undoable command of the current template when the user leaves the
// field or presses Enter; invalid or out-of-range text is silently replaced by the last value.
//
// The property-panel layouts create these fields by class name ("NumberTextCtrl").
class NumberTextCtrl : public wxTextCtrl
{
public:
    // The window itself is created by the layout loader (or by Create).
    NumberTextCtrl() = default;

    // The bounds may be given in either order. The shown text is left as it is.
    void SetRange(int min, int max);
    // Binds the factory and the control that its commands act on (neither is owned), and lets
    // Enter reach the field as a key.
    void SetCommandCreator(ICommandCreator* creator, CPlacedControl* control);

    // Shows value and makes it the field's current value; but while the field holds text the user
    // has typed and not yet committed, only the current value changes: a reload never overwrites
    // what is being typed.
    void SetNumber(int value);
    // The user has changed the text since it was last shown or committed.
    bool HoldsUncommittedText() const { return m_bUncommitted; }
    // The text as a base-10 integer; meaningful only while IsValidNumber holds.
    int GetNumber() const;
    // The whole text is an integer (leading blanks and one sign allowed) within the range.
    bool IsValidNumber() const;
    int GetCurrentNumber() const { return m_current; }
    // Turns a changed valid value into a command of the current template (as leaving the field
    // does) and shows the current value normalised.
    void Commit();

private:
    bool IsInRange(long value) const;
    // Shows value as the field's committed text.
    void ShowNumber(int value);

    void OnText(wxCommandEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnChar(wxKeyEvent& event);

    CPlacedControl* m_pControl = nullptr;   // the panel's copy; not owned
    ICommandCreator* m_pCreator = nullptr;  // a static factory; not owned
    int m_current = 0;
    int m_max = 127;
    int m_min = 0;
    bool m_bUncommitted = false;

    wxDECLARE_DYNAMIC_CLASS(NumberTextCtrl);
    wxDECLARE_EVENT_TABLE();
};

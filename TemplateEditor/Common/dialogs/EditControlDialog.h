#pragma once

#include <wx/frame.h>

class CPlacedControl;

// The floating control settings window. The main frame creates one, hidden, and keeps it for its
// whole life; closing it only hides it. It stays empty until the property panels are built.
class CEditControlDialog : public wxFrame
{
public:
    explicit CEditControlDialog(wxWindow* parent);

    // The control whose settings the window shows; null empties it and clears the main frame's
    // observers. Virtual, so that the main frame, a library below this one, reaches it.
    virtual void SetControl(CPlacedControl* control);
    int GetControlIndex() const { return m_index; }

private:
    void OnCloseWindow(wxCloseEvent& event);

    CPlacedControl* m_pControl = nullptr; // not owned, only compared
    int m_index = -1;

    wxDECLARE_EVENT_TABLE();
};

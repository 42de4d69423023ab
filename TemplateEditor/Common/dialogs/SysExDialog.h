#pragma once

#include <memory>

#include <wx/panel.h>

class CPlacedControl;
class wxButton;
class wxTextCtrl;

// The property panel of a SysEx control's custom message, typed as hex text ("F0 00 DV F7 "
// style: one byte or "DV", the value byte, per token). The text is an editing buffer: it is
// checked as it changes (the status field shows the check's result) and committed only with the
// Set button. It is loaded from the control state only when the panel is bound to a control.
class CSysExDialog : public wxPanel
{
public:
    CSysExDialog() = default;
    explicit CSysExDialog(wxWindow* parent);
    ~CSysExDialog() override;

    // The id, position, size and style are not used: the layout comes from "ID_SYSEXDIALOG".
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void CreateControls(wxWindow* parent);

    // Takes its own copy of the control and shows the text form of its SysEx data. Returns true.
    bool SetControl(CPlacedControl* control);
    // Checks the text again: the Set button is enabled exactly when it parses.
    void UpdateControls();

private:
    void OnPaint(wxPaintEvent& event);
    void OnMessageChanged(wxCommandEvent& event);
    void OnSet(wxCommandEvent& event);

    wxTextCtrl* m_pMessage = nullptr;
    wxTextCtrl* m_pStatus = nullptr;
    wxButton* m_pSet = nullptr;
    bool m_bHasLayout = false; // the layout loaded with every field above
    std::unique_ptr<CPlacedControl> m_pControl; // the panel's own copy

    wxDECLARE_DYNAMIC_CLASS(CSysExDialog);
    wxDECLARE_EVENT_TABLE();
};

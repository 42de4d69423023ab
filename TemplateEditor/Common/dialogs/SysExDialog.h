#pragma once

#include "dialogs/PropertyPanel.h"

class wxButton;
class wxCommandEvent;
class wxTextCtrl;

// The custom SysEx message of a SysEx control, typed as hex text: one token per data byte, a hex
// byte or "DV" for the value byte. The text is an editing buffer: it is checked as it changes and
// on every repaint (the status field shows the result) and committed only with the Set button;
// it is loaded from the control state only when the panel is bound to a control.
class CSysExDialog : public CPropertyPanel
{
public:
    CSysExDialog() = default;
    explicit CSysExDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

protected:
    void CreateControls(wxWindow* parent) override;
    void ControlChanged() override;
    void LoadFields(const CBaseControlState& state) override;

private:
    // Parses the text: the Set button is enabled exactly when it is a message the unit can send.
    void CheckMessage();

    void OnMessageChanged(wxCommandEvent& event);
    void OnSet(wxCommandEvent& event);

    wxTextCtrl* m_pMessage = nullptr;
    wxTextCtrl* m_pStatus = nullptr;
    wxButton* m_pSet = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CSysExDialog);
};

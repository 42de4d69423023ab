#pragma once

#include "dialogs/PropertyPanel.h"

class NumberTextCtrl;

// The parameter number of an NRPN or RPN control, as its two bytes.
class CNRPNDialog : public CPropertyPanel
{
public:
    CNRPNDialog() = default;
    explicit CNRPNDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

protected:
    void CreateControls(wxWindow* parent) override;
    void ControlChanged() override;
    void LoadFields(const CBaseControlState& state) override;

private:
    NumberTextCtrl* m_pMSB = nullptr;
    NumberTextCtrl* m_pLSB = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CNRPNDialog);
};

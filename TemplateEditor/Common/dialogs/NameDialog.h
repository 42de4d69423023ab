#pragma once

#include "dialogs/PropertyPanel.h"

class wxCommandEvent;
class wxStaticText;
class wxTextCtrl;

// The control name and the name of a linked plug-in parameter. No stack of this edition holds it
// (AddNamePanel has no caller).
class CNameDialog : public CPropertyPanel
{
public:
    CNameDialog() = default;
    explicit CNameDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

protected:
    void CreateControls(wxWindow* parent) override;
    void ControlChanged() override {}
    void LoadFields(const CBaseControlState& state) override;

private:
    void OnNameChanged(wxCommandEvent& event);

    wxTextCtrl* m_pName = nullptr;
    wxStaticText* m_pParamNameText = nullptr;
    wxTextCtrl* m_pParamName = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CNameDialog);
};

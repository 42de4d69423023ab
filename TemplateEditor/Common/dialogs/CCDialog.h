/*
 * Declares a property panel around a single number field; the three protected overrides build that
 * field, react to a change of control and load the field from the control's state.
 */
#pragma once

#include "dialogs/PropertyPanel.h"

class NumberTextCtrl;

// The controller number of a CC control.
class CCCDialog : public CPropertyPanel
{
public:
    CCCDialog() = default;
    explicit CCCDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

protected:
    void CreateControls(wxWindow* parent) override;
    void ControlChanged() override;
    void LoadFields(const CBaseControlState& state) override;

private:
    NumberTextCtrl* m_pNumber = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CCCDialog);
};

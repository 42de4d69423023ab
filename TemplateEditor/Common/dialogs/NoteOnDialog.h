#pragma once

#include "dialogs/PropertyPanel.h"
#include "dialogs/RadioGroup.h"

class NumberTextCtrl;
class wxCommandEvent;
class wxStaticText;

// The note, its velocity and the button action of a Note On/Off button.
class CNoteOnDialog : public CPropertyPanel
{
public:
    CNoteOnDialog() = default;
    explicit CNoteOnDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

protected:
    void CreateControls(wxWindow* parent) override;
    // A state holding an action a note button cannot have (step) is set to normal once, here, and
    // the template marked modified.
    void ControlChanged() override;
    // Such an action shows as normal.
    void LoadFields(const CBaseControlState& state) override;

private:
    void BringActionIntoLine();
    void OnActionSelected(wxCommandEvent& event);

    NumberTextCtrl* m_pNote = nullptr;
    wxStaticText* m_pNoteName = nullptr;
    NumberTextCtrl* m_pVelocity = nullptr;
    CRadioGroup m_actions;

    wxDECLARE_DYNAMIC_CLASS(CNoteOnDialog);
};

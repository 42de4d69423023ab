#pragma once

#include "dialogs/PropertyPanel.h"
#include "dialogs/RadioGroup.h"

class NumberTextCtrl;
class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxStaticText;

// Value range, pick-up and display format of a continuous control (pots, encoders, sliders,
// wheels and the other continuous controls). What it offers depends on the device profile for the
// control: pick-up only on pick-up controls, 14-bit values only on encoders, relative formats only
// where the unit has them.
class CPotDialog : public CPropertyPanel
{
public:
    CPotDialog() = default;
    explicit CPotDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

protected:
    void CreateControls(wxWindow* parent) override;
    void ControlChanged() override;
    void LoadFields(const CBaseControlState& state) override;

private:
    void OnStrategySelected(wxCommandEvent& event);
    void OnPickupClicked(wxCommandEvent& event);
    void On14BitClicked(wxCommandEvent& event);
    void OnFormatSelected(wxCommandEvent& event);

    NumberTextCtrl* m_pHighValue = nullptr;
    NumberTextCtrl* m_pLowValue = nullptr;
    wxStaticText* m_pCatchupText = nullptr;
    wxChoice* m_pStrategy = nullptr;
    wxCheckBox* m_pPickup = nullptr;
    wxCheckBox* m_pSend14Bit = nullptr;
    wxStaticText* m_pFormatText = nullptr;
    CRadioGroup m_formats;

    wxDECLARE_DYNAMIC_CLASS(CPotDialog);
};

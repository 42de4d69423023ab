#pragma once

#include "app/Observer.h"
#include "dialogs/PropertyPanel.h"
#include "dialogs/RadioGroup.h"

class NumberTextCtrl;
class wxCommandEvent;
class wxSpinCtrl;
class wxStaticText;

// Press and release values, display format, button action and step size of a CC, NRPN, RPN,
// SysEx or Program Change button. It is one of the main frame's action observers, so that an
// action set anywhere (or undone) enables the fields that depend on it at once.
class CButtonDialog : public CPropertyPanel, public IObserver
{
public:
    CButtonDialog() = default;
    explicit CButtonDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // Reloads the fields.
    void Notify() override;

protected:
    void CreateControls(wxWindow* parent) override;
    void ControlChanged() override;
    void LoadFields(const CBaseControlState& state) override;

private:
    void OnRadioSelected(wxCommandEvent& event);
    void OnStepSizeText(wxCommandEvent& event);

    NumberTextCtrl* m_pReleaseValue = nullptr;
    NumberTextCtrl* m_pPressValue = nullptr;
    wxStaticText* m_pFormatText = nullptr;
    CRadioGroup m_formats;
    CRadioGroup m_actions;
    wxSpinCtrl* m_pStepSize = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CButtonDialog);
};

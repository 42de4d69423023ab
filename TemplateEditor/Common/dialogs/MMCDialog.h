/*
 * Declares a panel whose two settings take different ways to a command: the number field commits
 * by itself through the factory bound in ControlChanged, while the radio buttons need the handler
 * OnCommandSelected.
 */
#pragma once

#include "dialogs/PropertyPanel.h"
#include "dialogs/RadioGroup.h"

class NumberTextCtrl;
class wxCommandEvent;

// The MMC device number and the MMC command of a transport button.
class CMMCDialog : public CPropertyPanel
{
public:
    CMMCDialog() = default;
    explicit CMMCDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

protected:
    void CreateControls(wxWindow* parent) override;
    void ControlChanged() override;
    void LoadFields(const CBaseControlState& state) override;

private:
    void OnCommandSelected(wxCommandEvent& event);

    // Null until CreateControls finds it in the layout.
    NumberTextCtrl* m_pDeviceNumber = nullptr;
    CRadioGroup m_commands;

    wxDECLARE_DYNAMIC_CLASS(CMMCDialog);
};

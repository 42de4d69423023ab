/*
 * Declares a property panel with three number fields, a label and a choice, which the overrides
 * build, bind and load from the control's state; only the choice needs an event handler here.
 */
#pragma once

#include "dialogs/PropertyPanel.h"

class NumberTextCtrl;
class wxChoice;
class wxCommandEvent;
class wxStaticText;

// The note, velocity curve, auto-off time and off-sync of a drum pad.
class CDrumnoteDialog : public CPropertyPanel
{
public:
    CDrumnoteDialog() = default;
    explicit CDrumnoteDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                             const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

protected:
    void CreateControls(wxWindow* parent) override;
    void ControlChanged() override;
    void LoadFields(const CBaseControlState& state) override;

private:
    void OnOffSyncSelected(wxCommandEvent& event);

    NumberTextCtrl* m_pNote = nullptr;
    // Output only: LoadFields derives its text from the note number.
    wxStaticText* m_pNoteName = nullptr;
    NumberTextCtrl* m_pVelocityCurve = nullptr;
    NumberTextCtrl* m_pAutoOff = nullptr;
    wxChoice* m_pOffSync = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CDrumnoteDialog);
};

#pragma once

#include <vector>

#include "dialogs/PropertyPanel.h"
#include "model/ControlTypes.h"

class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxStaticText;
class wxTextCtrl;

// The first property panel of every stack: the control's name, its message type, its port group
// and its five port enables. A type change rebuilds the settings window at the main frame's next
// idle pass, never inside the choice's handler.
class CGenericDialog : public CPropertyPanel
{
public:
    CGenericDialog() = default;
    explicit CGenericDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // The message types the "Type" choice offers, in this order (the builder chooses them,
    // between Create and SetControl).
    void SetTypeItems(const std::vector<eMIDIControlType>& types);
    // The port-group choice and the five port boxes alone.
    void UpdatePortControls();

protected:
    void CreateControls(wxWindow* parent) override;
    void ControlChanged() override {}
    void LoadFields(const CBaseControlState& state) override;

private:
    // The box of a port (eMIDIPort).
    wxCheckBox* GetPortBox(int port) const;
    // A checked USB port switches the other two USB ports off, as one command.
    void EnableOnlyUSBPort(int port, const char* commandName);

    void OnNameChanged(wxCommandEvent& event);
    void OnTypeSelected(wxCommandEvent& event);
    void OnPortGroupSelected(wxCommandEvent& event);
    void OnMIDIPort1(wxCommandEvent& event);
    void OnMIDIPort2(wxCommandEvent& event);
    void OnUSBPort(wxCommandEvent& event);
    void OnUSBPort2(wxCommandEvent& event);
    void OnUSBPort3(wxCommandEvent& event);

    wxTextCtrl* m_pName = nullptr;
    wxStaticText* m_pParamNameText = nullptr;
    wxTextCtrl* m_pParamName = nullptr;
    wxChoice* m_pType = nullptr;
    wxStaticText* m_pMIDIGroupText = nullptr;
    wxChoice* m_pPortGroup = nullptr;
    wxCheckBox* m_pUSBPort = nullptr;
    wxCheckBox* m_pUSBPort2 = nullptr;
    wxCheckBox* m_pUSBPort3 = nullptr;
    wxCheckBox* m_pMIDIPort1 = nullptr;
    wxCheckBox* m_pMIDIPort2 = nullptr;
    wxWindow* m_pSeparator = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CGenericDialog);
};

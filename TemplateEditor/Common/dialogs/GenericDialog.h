#pragma once

#include <memory>
#include <vector>

#include <wx/panel.h>

#include "model/ControlTypes.h"

class CPlacedControl;
class wxCheckBox;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

// The first property panel of every stack: the control's name, its message type, its port group
// and its five port enables. Each change becomes an undoable command of the current template.
// A type change rebuilds the settings window at the main frame's next idle pass, never inside
// the choice's handler. The panel reloads its fields from the control state on every paint.
class CGenericDialog : public wxPanel
{
public:
    CGenericDialog() = default;
    explicit CGenericDialog(wxWindow* parent);
    ~CGenericDialog() override;

    // The id, position, size and style are not used: the layout comes from "ID_GENERICDIALOG".
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    // Loads the layout, finds the fields and drops those the unit does not have.
    void CreateControls(wxWindow* parent);

    // The message types the "Type" choice offers, in this order (the builders choose them).
    void SetTypeItems(const std::vector<eMIDIControlType>& types);

    // Takes its own copy of the control and loads the fields. Returns true.
    bool SetControl(CPlacedControl* control);
    void UpdateControls();
    // The port-group choice and the five port boxes alone.
    void UpdatePortControls();

private:
    // The box of a port (eMIDIPort).
    wxCheckBox* GetPortBox(int port) const;
    // A checked USB port switches the other two USB ports off, as one command.
    void EnableOnlyUSBPort(int port, const char* commandName);

    void OnPaint(wxPaintEvent& event);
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
    bool m_bHasLayout = false; // the layout loaded with every field above
    std::unique_ptr<CPlacedControl> m_pControl; // the panel's own copy

    wxDECLARE_DYNAMIC_CLASS(CGenericDialog);
    wxDECLARE_EVENT_TABLE();
};

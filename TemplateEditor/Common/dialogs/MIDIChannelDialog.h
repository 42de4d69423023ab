#pragma once

#include "dialogs/PropertyPanel.h"

class NumberTextCtrl;
class wxChoice;
class wxCommandEvent;
class wxStaticText;

// The MIDI channel of a control and, on units with port groups, the channel group it takes its
// channel from; a control that uses a group shows the group's channel, not editable.
class CMIDIChannelDialog : public CPropertyPanel
{
public:
    CMIDIChannelDialog() = default;
    explicit CMIDIChannelDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

protected:
    void CreateControls(wxWindow* parent) override;
    void ControlChanged() override;
    void LoadFields(const CBaseControlState& state) override;

private:
    void OnGroupSelected(wxCommandEvent& event);

    wxStaticText* m_pGroupText = nullptr;
    wxChoice* m_pGroup = nullptr;
    NumberTextCtrl* m_pChannel = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CMIDIChannelDialog);
};

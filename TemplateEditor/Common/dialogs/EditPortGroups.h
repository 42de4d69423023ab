#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

#include "model/TemplateGroupData.h"

class CEditorTemplate;
class wxCheckBox;
class wxCommandEvent;
class wxSpinCtrl;
class wxStaticBox;
class wxWindow;

// The Template menu's "Edit Port Groups": a modal dialog over a copy of the template's common
// group and keyboard group (the program group on units without keys), layout "ID_DIALOG". The
// keyboard fields show the group's effective values, so they follow the common group while the
// keyboard shares its channel or ports. OK hands all 14 values to the template as one "Edit Port
// Groups" command when the user changed any; OK with nothing changed, and Cancel, change nothing.
// A field the user did not edit keeps its stored value, even one the field could not take from
// typing. At most one USB port of each group is on.
class CEditPortGroups : public wxDialog
{
public:
    static constexpr int kDialogID = 10083;

    CEditPortGroups() = default;
    // groups may be null (a unit without groups): the dialog then shows the defaults and OK
    // submits nothing.
    CEditPortGroups(wxWindow* parent, CTemplateGroupData* groups, wxWindowID id = kDialogID,
                    const wxString& caption = wxGetTranslation("Edit Port Groups"),
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                    long style = wxDEFAULT_DIALOG_STYLE);

    // Builds the controls from the layout and copies groups into the working copy. Without the
    // layout the error is logged and the dialog is an empty one that can only be closed.
    bool Create(wxWindow* parent, CTemplateGroupData* groups, wxWindowID id = kDialogID,
                const wxString& caption = wxGetTranslation("Edit Port Groups"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxDEFAULT_DIALOG_STYLE);

    // The values as edited so far.
    const CTemplateGroupData& GetWorkingCopy() const { return m_working; }

private:
    void CreateControls(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                        const wxSize& size, long style);
    void UpdateControls();
    // The three common USB boxes after one of them changed; ticking one unticks the others.
    void TakeCommonUSBPorts(wxCheckBox* changed);

    void OnCommonChannelUpdated(wxCommandEvent& event);
    void OnCommonUSBPortClick(wxCommandEvent& event);
    void OnCommonMIDIPortClick(wxCommandEvent& event);
    void OnKeyboardChannelUpdated(wxCommandEvent& event);
    void OnShareClick(wxCommandEvent& event);
    void OnKeyboardUSBPortClick(wxCommandEvent& event);
    void OnKeyboardMIDIPortClick(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);
    void OnRestoreDefaultsClick(wxCommandEvent& event);

    CTemplateGroupData* m_pTarget = nullptr; // the template's, changed only by the command
    CEditorTemplate* m_pOwner = nullptr;     // the template the dialog was opened over
    CTemplateGroupData m_working;

    wxSpinCtrl* m_pCommonChannel = nullptr;
    wxCheckBox* m_pCommonMIDIPort1 = nullptr;
    wxCheckBox* m_pCommonMIDIPort2 = nullptr;
    wxCheckBox* m_pCommonUSBPort = nullptr;
    wxCheckBox* m_pCommonUSBPort2 = nullptr;
    wxCheckBox* m_pCommonUSBPort3 = nullptr;
    wxStaticBox* m_pKeyboardGroup = nullptr;
    wxCheckBox* m_pAsCommonChannel = nullptr;
    wxWindow* m_pKeyboardChannelLabel = nullptr;
    wxSpinCtrl* m_pKeyboardChannel = nullptr;
    wxCheckBox* m_pAsCommonPorts = nullptr;
    wxCheckBox* m_pMIDIPort1 = nullptr;
    wxCheckBox* m_pMIDIPort2 = nullptr;
    wxCheckBox* m_pUSBPort = nullptr;
    wxCheckBox* m_pUSBPort2 = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CEditPortGroups);
    wxDECLARE_EVENT_TABLE();
};

// The Template menu's "Edit Port Groups" over parent for the template's groups, modal, with the
// dialog's id, caption and size; the caller refreshes the control settings window afterwards.
void ShowEditPortGroups(wxWindow* parent, CEditorTemplate& editorTemplate);

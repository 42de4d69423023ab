#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

#include "midi/MessageListener.h"

class CEditorTemplate;
class CKeyboardZone;
class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxSpinCtrl;
class wxStaticText;
class wxWindow;

// The settings of one keyboard zone, on units with zones (layout "ID_KBDZONEDIALOG"): note range,
// transpose, velocity offset, channel, ports and the aftertouch, pitch-bend and mod-wheel
// switches. While it exists it listens to the MIDI input: a key played on the unit (a Note On on
// any channel) fills the note field that has the keyboard focus. OK hands the new zone to the
// current template as one "Edit Keyboard Zone" command when anything changed; Cancel changes
// nothing.
//
// The zone's channel and port groups have no control the user sees (their choices are out of the
// layout): the fields always show the zone's own channel and ports, and both groups come back
// through OK as they were. The zone's USB Port 3 has no control and is kept too.
class CKbdZoneDialog : public wxDialog, public IMessageListener
{
public:
    static constexpr int kDialogID = 10029;

    CKbdZoneDialog() = default;
    // caption is the title, such as "Keyboard zone 2 settings".
    CKbdZoneDialog(wxWindow* parent, CKeyboardZone& zone, wxWindowID id = kDialogID,
                   const wxString& caption = wxGetTranslation("Keyboard zone settings"),
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                   long style = wxDEFAULT_DIALOG_STYLE);
    // Stops listening to the MIDI input.
    ~CKbdZoneDialog() override;

    // Builds the controls from the layout, fills them from the zone and starts listening. Without
    // the layout the error is logged and the dialog is an empty one that can only be closed.
    bool Create(wxWindow* parent, CKeyboardZone& zone, wxWindowID id = kDialogID,
                const wxString& caption = wxGetTranslation("Keyboard zone settings"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxDEFAULT_DIALOG_STYLE);

    // Note learning, called by the MIDI device manager from its tick on the GUI thread.
    void MessageReceived(int status, int data1, int data2) override;

private:
    void CreateControls(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                        const wxSize& size, long style);
    // After a note field changed: its note name, and the other field's range so that the bottom
    // note never passes the top note.
    void TopNoteShown();
    void BottomNoteShown();

    void OnTopNoteUpdated(wxCommandEvent& event);
    void OnBottomNoteUpdated(wxCommandEvent& event);
    void OnVelocityOffsetUpdated(wxCommandEvent& event);
    void OnTransposeUpdated(wxCommandEvent& event);
    void OnChannelUpdated(wxCommandEvent& event);
    void OnUSBPortClick(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);

    CKeyboardZone* m_pZone = nullptr; // the template's, changed only by the command
    CEditorTemplate* m_pOwner = nullptr; // the template the dialog was opened over
    bool m_bUpdating = false;         // the dialog writes the channel field itself
    bool m_bListening = false;

    wxSpinCtrl* m_pTopNote = nullptr;
    wxStaticText* m_pTopNoteName = nullptr;
    wxSpinCtrl* m_pBottomNote = nullptr;
    wxStaticText* m_pBottomNoteName = nullptr;
    wxSpinCtrl* m_pVelocityOffset = nullptr;
    wxSpinCtrl* m_pTranspose = nullptr;
    wxCheckBox* m_pAftertouch = nullptr;
    wxCheckBox* m_pPitchBend = nullptr;
    wxCheckBox* m_pModWheel = nullptr;
    wxWindow* m_pChannelGroupLabel = nullptr;
    wxChoice* m_pChannelGroup = nullptr;
    wxWindow* m_pTextSpacer1 = nullptr;
    wxSpinCtrl* m_pChannel = nullptr;
    wxWindow* m_pTextSpacer2 = nullptr;
    wxWindow* m_pPortGroupLabel = nullptr;
    wxChoice* m_pPortGroup = nullptr;
    wxCheckBox* m_pUSBPort = nullptr;
    wxCheckBox* m_pUSBPort2 = nullptr;
    wxCheckBox* m_pMIDIPort1 = nullptr;
    wxCheckBox* m_pMIDIPort2 = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CKbdZoneDialog);
    wxDECLARE_EVENT_TABLE();
};

// The settings of zone zoneIndex (0-3) over parent, modal, titled "Keyboard zone %d settings"
// with the 1-based zone number: what the keyboard-zone strip and the frame's zone commands run.
void ShowKbdZoneDialog(wxWindow* parent, CKeyboardZone& zone, int zoneIndex);

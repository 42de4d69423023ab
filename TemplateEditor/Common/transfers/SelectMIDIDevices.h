#pragma once

#include <wx/dialog.h>

class wxChoice;
class wxCommandEvent;

// The dialog in which the user picks the MIDI input and output device. Its layout is the XRC
// resource "ID_SELECTMIDIDEVICESDIALOG": the choices "Input_Midi_Device" (one item per source) and
// "Output_Midi_Device" (one item per destination), each item's client data its index in the
// device manager's list, and the OK and Cancel buttons. OK selects both devices (their ports
// open at once) and stores their names as the "InputDevice" and "OutputDevice" preferences; a
// device that cannot be opened is reported, leaves the port of its kind as it was and keeps the
// dialog open. Cancel leaves the devices and their ports as they were when the dialog opened,
// also after an OK that selected one kind and failed on the other.
class CSelectMIDIDevices : public wxDialog
{
public:
    static constexpr int kDialogID = 10000;

    CSelectMIDIDevices() = default;
    // Only the parent is used: the layout resource gives the title and the controls.
    CSelectMIDIDevices(wxWindow* parent, wxWindowID id = kDialogID,
                       const wxString& caption = wxGetTranslation("Select MIDI devices"),
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxCAPTION);

    bool Create(wxWindow* parent, wxWindowID id = kDialogID,
                const wxString& caption = wxGetTranslation("Select MIDI devices"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION);

    // The two lists (null when the layout could not be loaded).
    wxChoice* GetInputList() const { return m_pInputList; }
    wxChoice* GetOutputList() const { return m_pOutputList; }

private:
    // Loads the layout, finds the lists and fills them from the device manager.
    bool CreateControls(wxWindow* parent);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxChoice* m_pInputList = nullptr;
    wxChoice* m_pOutputList = nullptr;
    // The devices selected, and their preference values, when the dialog opened.
    int m_initialInput = -1;
    int m_initialOutput = -1;
    wxString m_initialInputPreference;
    wxString m_initialOutputPreference;

    wxDECLARE_DYNAMIC_CLASS(CSelectMIDIDevices);
};

// Shows the device selection modally over parent and destroys it when it closes; what the Device
// menu's "MIDI devices" command and the OS-update dialog's "Select_MIDI_Devices" button run.
void ShowSelectMIDIDevices(wxWindow* parent);

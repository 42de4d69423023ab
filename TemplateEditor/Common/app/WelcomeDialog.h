#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

class wxCheckBox;
class wxCloseEvent;
class wxCommandEvent;
class wxKeyEvent;
class wxRadioButton;
class wxWindow;

// The greeting at start-up (layout "ID_WELCOMEDIALOG"): the user picks a first task, and OK runs
// the main frame's command for it. "Dont_Show_Again" sets what later start-ups do instead.
// Tasks that need a MIDI device, or that the unit does not have, are not offered.
class CWelcomeDialog : public wxDialog
{
public:
    static constexpr int kDialogID = 10052;

    CWelcomeDialog() = default;
    CWelcomeDialog(wxWindow* parent, wxWindowID id = kDialogID, const wxString& caption = wxGetTranslation("Welcome"),
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                   long style = wxCAPTION);

    // Builds the controls from the layout. Without the layout the error is logged and the dialog
    // is an empty one that can only be closed.
    bool Create(wxWindow* parent, wxWindowID id = kDialogID, const wxString& caption = wxGetTranslation("Welcome"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION);

private:
    void CreateControls(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                        const wxSize& size, long style);
    // Runs the task of the option that is on (the layout lets only one be on).
    void RunChosenTask();
    // Tells the user that a MIDI input (or output) must be chosen now, then opens the device
    // selection; every time, even when a device is chosen already.
    void AskForMIDIDevice(bool input);
    void RunFrameCommand(int id);

    void OnOK(wxCommandEvent& event);
    // Escape and the close box end the dialog without a task: wxWidgets would otherwise press
    // the affirmative button, OK, for them.
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void EndWithoutTask();

    wxWindow* m_pIntroText = nullptr;
    wxRadioButton* m_pNewTemplate = nullptr;
    wxRadioButton* m_pListen = nullptr;
    wxRadioButton* m_pUpdateOS = nullptr;
    wxRadioButton* m_pBulkDumps = nullptr;
    wxRadioButton* m_pReadHelp = nullptr;
    wxRadioButton* m_pNothing = nullptr;
    wxCheckBox* m_pDontShowAgain = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CWelcomeDialog);
    wxDECLARE_EVENT_TABLE();
};

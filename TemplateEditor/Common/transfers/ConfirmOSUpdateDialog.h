#pragma once

#include <wx/dialog.h>

class wxCommandEvent;
class wxStaticText;

// The last question before a firmware image goes to the unit. Its layout is the XRC resource
// "ID_CONFIRMOSUPDATEDIALOG": the text "ID_MESSAGE" (every "PRODUCTNAME" in it becomes the unit's
// name), the button "Tell_Me_How", which shows how to put the unit into its firmware-receive
// mode, and OK and Cancel. The modal run ends with kConfirmed for OK and kCancelled for Cancel.
class CConfirmOSUpdateDialog : public wxDialog
{
public:
    static constexpr int kDialogID = 10041;
    static constexpr int kConfirmed = 4;
    static constexpr int kCancelled = 16;

    CConfirmOSUpdateDialog() = default;
    // Only the parent is used: the layout resource gives the title and the controls.
    CConfirmOSUpdateDialog(wxWindow* parent, wxWindowID id = kDialogID,
                           const wxString& caption = wxGetTranslation("Confirm OS Update"),
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                           long style = wxCAPTION);

    bool Create(wxWindow* parent, wxWindowID id = kDialogID,
                const wxString& caption = wxGetTranslation("Confirm OS Update"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION);

    // False when the layout could not be loaded: there is nothing to show.
    bool IsLoaded() const { return m_pMessage != nullptr; }
    wxString GetMessageText() const;

protected:
    // The instructions box, apart so that tests can read it instead of answering a real one.
    virtual void ShowInstructions(const wxString& caption, const wxString& text);

private:
    void OnTellMeHow(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxStaticText* m_pMessage = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CConfirmOSUpdateDialog);
};

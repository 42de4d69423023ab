#pragma once

#include <wx/dialog.h>

class wxCheckBox;
class wxCommandEvent;

// The notice that a template received from the unit was made by a firmware older than the newest
// one the editor knows. Its layout is the XRC resource "ID_OLDOSDIALOG": a text, the check box
// "Dont_Show_This_Message_Again" and an OK button. OK with the box ticked turns the notice off
// (the "ShowOldOSDialog" preference becomes 0).
class COldOSDialog : public wxDialog
{
public:
    static constexpr int kDialogID = 10057;

    COldOSDialog() = default;
    // Only the parent is used: the layout resource gives the title and the controls.
    COldOSDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                 long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // False when the layout could not be loaded: there is nothing to show.
    bool IsLoaded() const { return m_pDontShowAgain != nullptr; }
    wxCheckBox* GetDontShowAgainBox() const { return m_pDontShowAgain; }

private:
    void OnOK(wxCommandEvent& event);

    wxCheckBox* m_pDontShowAgain = nullptr;

    wxDECLARE_DYNAMIC_CLASS(COldOSDialog);
};

/*
 * Asks for confirmation before a firmware update, with a layout loaded from a resource instead of
 * built in code. Create loads it, puts the device profile's product name into the message and
 * binds the three buttons. The message pointer doubles as the sign of success, so callers check
 * IsLoaded before running the dialog modally.
 */
#include "transfers/ConfirmOSUpdateDialog.h"

#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "model/DeviceProfile.h"
#include "model/ModelServices.h"

wxIMPLEMENT_DYNAMIC_CLASS(CConfirmOSUpdateDialog, wxDialog);

namespace
{
const char kLayoutName[] = "ID_CONFIRMOSUPDATEDIALOG";
} // namespace

CConfirmOSUpdateDialog::CConfirmOSUpdateDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                               const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CConfirmOSUpdateDialog::Create(wxWindow* parent, wxWindowID, const wxString&, const wxPoint&, const wxSize&,
                                    long)
{
    SetExtraStyle(GetExtraStyle() | wxWS_EX_VALIDATE_RECURSIVELY);
    if (!wxXmlResource::Get()->LoadDialog(this, parent, kLayoutName))
        return false; // the resource loader has logged what is missing
    auto* message = wxDynamicCast(FindWindow(XRCID("ID_MESSAGE")), wxStaticText);
    // Both controls are checked before m_pMessage is set, so a layout that lacks either one leaves
    // IsLoaded false.
    if (message == nullptr || FindWindow(XRCID("Tell_Me_How")) == nullptr)
    {
        wxLogError("The layout \"%s\" lacks some of its controls.", kLayoutName);
        return false;
    }
    wxString text = message->GetLabel();
    text.Replace("PRODUCTNAME", GetDeviceProfile().GetProductName());
    message->SetLabel(text);
    m_pMessage = message;

    Bind(wxEVT_BUTTON, &CConfirmOSUpdateDialog::OnTellMeHow, this, XRCID("Tell_Me_How"));
    Bind(wxEVT_BUTTON, &CConfirmOSUpdateDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CConfirmOSUpdateDialog::OnCancel, this, wxID_CANCEL);
    // Fitting comes after the label change because the product name can make the text wider than
    // the placeholder did.
    if (GetSizer())
        GetSizer()->Fit(this);
    Centre(wxBOTH);
    return true;
}

wxString CConfirmOSUpdateDialog::GetMessageText() const
{
    return m_pMessage ? m_pMessage->GetLabel() : wxString();
}

void CConfirmOSUpdateDialog::ShowInstructions(const wxString& caption, const wxString& text)
{
    wxMessageBox(text, caption, wxOK | wxCENTRE, this);
}

void CConfirmOSUpdateDialog::OnTellMeHow(wxCommandEvent&)
{
    // The dialog stays open behind the instructions, so the user can read them and still confirm
    // or cancel.
    ShowInstructions("OS Update Instructions", GetDeviceProfile().GetOSUpdateInstructions());
}

void CConfirmOSUpdateDialog::OnOK(wxCommandEvent&)
{
    EndModal(kConfirmed);
}

void CConfirmOSUpdateDialog::OnCancel(wxCommandEvent&)
{
    EndModal(kCancelled);
}

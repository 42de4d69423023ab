/*
 * Shows the old-firmware notice and passes the user's wish not to see it again to the transfer
 * host. Create must succeed before the dialog is run, since the OK handler reads the check box
 * without a null check.
 */
#include "transfers/OldOSDialog.h"

#include <wx/checkbox.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "transfers/TransferHost.h"

wxIMPLEMENT_DYNAMIC_CLASS(COldOSDialog, wxDialog);

namespace
{
const char kLayoutName[] = "ID_OLDOSDIALOG";
} // namespace

COldOSDialog::COldOSDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool COldOSDialog::Create(wxWindow* parent, wxWindowID, const wxString&, const wxPoint&, const wxSize&, long)
{
    if (!wxXmlResource::Get()->LoadDialog(this, parent, kLayoutName))
        return false; // the resource loader has logged what is missing
    // The cast also gives null when the named control is not a check box, so that case fails like
    // a missing one.
    m_pDontShowAgain = wxDynamicCast(FindWindow(XRCID("Dont_Show_This_Message_Again")), wxCheckBox);
    if (m_pDontShowAgain == nullptr)
    {
        wxLogError("The layout \"%s\" lacks its check box.", kLayoutName);
        return false;
    }
    Bind(wxEVT_BUTTON, &COldOSDialog::OnOK, this, wxID_OK);
    if (GetSizer())
        GetSizer()->Fit(this);
    Centre(wxBOTH);
    return true;
}

void COldOSDialog::OnOK(wxCommandEvent&)
{
    // An unticked box leaves the preference untouched.
    if (m_pDontShowAgain->GetValue())
        GetTransferHost().StopShowingOldOSDialog();
    EndModal(0);
}

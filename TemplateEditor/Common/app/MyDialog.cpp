#include "app/MyDialog.h"

#include <unistd.h>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/EditorApp.h"
#include "app/ProblemReport.h"

wxIMPLEMENT_DYNAMIC_CLASS(MyDialog, wxDialog);

wxBEGIN_EVENT_TABLE(MyDialog, wxDialog)
    EVT_BUTTON(wxID_OK, MyDialog::OnSend)
    EVT_BUTTON(wxID_CANCEL, MyDialog::OnCancel)
wxEND_EVENT_TABLE()

namespace
{
// The longest e-mail address there is; it keeps every command line short.
const unsigned long kMaxEmailLength = 254;
} // namespace

bool MyDialog::Create(wxWindow* parent, wxWindowID id, CEditorApp* app,
                      const MailSettings& settings, const wxString& attachmentPath,
                      const wxString& headline, const wxString& kind)
{
    m_app = app;
    m_settings = settings;
    m_attachmentPath = attachmentPath;
    m_kind = kind;
    if (!wxDialog::Create(parent, id, app->GetAppName(), wxDefaultPosition, wxDefaultSize,
                          wxDEFAULT_DIALOG_STYLE, "dialogBox"))
        return false;

    m_headline = headline.empty() ? wxString("AppName has encountered a problem and needs to close.\n"
                                             "We are very sorry for the inconvenience")
                                  : headline;
    m_request = "Please tell VendorName about this problem.";
    m_explanation = "We have created an error report which will help us to improve AppName. \n"
                    "We will treat this report as confidential and anonymous. \n"
                    "No personal data will be transmitted other than what you provide us.";
    for (wxString* text : {&m_headline, &m_request, &m_explanation})
    {
        text->Replace("AppName", app->GetAppName());
        text->Replace("VendorName", app->GetVendorName());
    }

    CreateControls();
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void MyDialog::CreateControls()
{
    // One column; the number of rows follows from the items.
    wxFlexGridSizer* column = new wxFlexGridSizer(0, 1, 0, 0);
    SetSizer(column);

    column->Add(new wxStaticText(this, wxID_STATIC, m_headline), 0,
                wxALIGN_CENTER_VERTICAL | wxALL, 15);
    wxStaticText* request = new wxStaticText(this, wxID_STATIC, m_request);
    request->SetFont(request->GetFont().Bold());
    column->Add(request, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    column->Add(new wxStaticText(this, wxID_STATIC, m_explanation), 0,
                wxALIGN_CENTER_VERTICAL | wxALL, 15);
    column->Add(new wxStaticText(this, wxID_STATIC,
                                 wxGetTranslation("What were you doing when the problem happened?")),
                0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_description = new wxTextCtrl(this, ID_DESCRIPTION, wxString(), wxDefaultPosition,
                                   wxDefaultSize, wxTE_MULTILINE);
    column->Add(m_description, 1, wxEXPAND | wxALL, 5);

    wxBoxSizer* emailRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(emailRow, 0, wxEXPAND | wxALL, 5);
    emailRow->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation("Email address (optional)")),
                  0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_email = new wxTextCtrl(this, ID_EMAIL, wxString());
    m_email->SetMaxLength(kMaxEmailLength);
    emailRow->Add(m_email, 1, wxEXPAND | wxALL, 5);

    wxBoxSizer* statusRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(statusRow, 0, wxEXPAND | wxALL, 5);
    m_status = new wxStaticText(this, wxID_STATIC, wxString());
    statusRow->Add(m_status, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    statusRow->Add(buttons, 0, wxALL, 5);
    m_send = new wxButton(this, wxID_OK, wxGetTranslation("&Send"));
    m_send->SetDefault();
    buttons->Add(m_send, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_dontSend = new wxButton(this, wxID_CANCEL, wxGetTranslation("&Don't send"));
    buttons->Add(m_dontSend, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

wxString MyDialog::GetStatusText() const
{
    return m_status ? m_status->GetLabel() : wxString();
}

void MyDialog::OnSend(wxCommandEvent&)
{
    m_send->Disable();
    m_dontSend->Disable();
    m_status->SetLabel("Sending report...");
    Update(); // the sending blocks the event loop: show the status first

    const wxString subject = m_app->GetAppName() + " " + m_kind + " Report";
    if (SendProblemReport(m_settings, m_email->GetValue(), m_settings.reportMailbox, subject,
                          m_description->GetValue(), m_attachmentPath))
    {
        m_status->SetLabel("Report submitted.");
        unlink(m_attachmentPath.fn_str());
        m_attachmentPath.clear();
        EndModal(wxID_YES);
    }
    else
    {
        m_status->SetLabel("Report submission failed.");
        EndModal(wxID_NO);
    }
}

void MyDialog::OnCancel(wxCommandEvent&)
{
    EndModal(wxID_NO);
}

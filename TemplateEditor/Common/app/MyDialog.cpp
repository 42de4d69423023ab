/*
 * Collects the user's account of a problem, mails it from a worker thread and ends the modal run
 * with the outcome. OnSend copies the fields and starts m_sender; when the mail call returns, the
 * thread queues OnSent, which joins it and calls EndModal. A joinable m_sender serves as the busy
 * flag: while it is set, a second Send, Cancel, Escape and a close that can be vetoed are all
 * turned down.
 */
#include "app/MyDialog.h"

#include <unistd.h>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/EditorApp.h"
#include "app/ProblemReport.h"

// Creation by class name uses the default constructor, so the object becomes a window only in
// Create.
wxIMPLEMENT_DYNAMIC_CLASS(MyDialog, wxDialog);

wxBEGIN_EVENT_TABLE(MyDialog, wxDialog)
    EVT_BUTTON(wxID_OK, MyDialog::OnSend)
    EVT_BUTTON(wxID_CANCEL, MyDialog::OnCancel)
    EVT_CLOSE(MyDialog::OnClose)
    EVT_CHAR_HOOK(MyDialog::OnCharHook)
wxEND_EVENT_TABLE()

namespace
{
// The longest e-mail address there is; it keeps every command line short.
const unsigned long kMaxEmailLength = 254;
} // namespace

// The application pointer must not be null and must outlive the dialog, since OnSend reads its
// name again. False means that the window could not be made; no controls exist then.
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
    // A caller's own headline has its placeholders replaced too. This has to happen before
    // CreateControls, because the static texts take the strings as they are at that moment.
    for (wxString* text : {&m_headline, &m_request, &m_explanation})
    {
        text->Replace("AppName", app->GetAppName());
        text->Replace("VendorName", app->GetVendorName());
    }

    CreateControls();
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    // Centred last, as the position depends on the size that the sizer has just worked out.
    Centre(wxBOTH);
    return true;
}

// The controls belong to the dialog as their parent and the nested sizers to the outer one, so
// nothing here is deleted by hand.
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
    // The standard ids tie the two buttons to OnSend and OnCancel in the event table.
    m_send = new wxButton(this, wxID_OK, wxGetTranslation("&Send"));
    m_send->SetDefault();
    buttons->Add(m_send, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_dontSend = new wxButton(this, wxID_CANCEL, wxGetTranslation("&Don't send"));
    buttons->Add(m_dontSend, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

// Empty until CreateControls has made the status text.
wxString MyDialog::GetStatusText() const
{
    return m_status ? m_status->GetLabel() : wxString();
}

// Destroying a std::thread that is still joinable ends the program, hence the wait.
MyDialog::~MyDialog()
{
    // The modal run ends only after the thread has reported; this is for a dialog destroyed
    // otherwise (the send is bounded by its time-outs).
    if (m_sender.joinable())
        m_sender.join();
}

void MyDialog::OnSend(wxCommandEvent&)
{
    // Assigning to a thread that is still joinable would also end the program, so a second Send
    // must stop here.
    if (m_sender.joinable())
        return;
    m_send->Disable();
    m_dontSend->Disable();
    m_status->SetLabel("Sending report...");
    // The status text was empty when the dialog was first laid out, so its row needs placing
    // again.
    GetSizer()->Layout();

    // The thread gets copies of everything it reads.
    const MailSettings settings = m_settings;
    const wxString replyTo = m_email->GetValue();
    // An application named "Editor" and the kind "Crash" give "Editor Crash Report".
    const wxString subject = m_app->GetAppName() + " " + m_kind + " Report";
    const wxString description = m_description->GetValue();
    const wxString attachment = m_attachmentPath;
    m_sender = std::thread([this, settings, replyTo, subject, description, attachment] {
        const bool sent = SendProblemReport(settings, replyTo, settings.reportMailbox, subject, description, attachment);
        // Controls may be touched only on the GUI thread, so the result is queued for its event
        // loop instead of being handled here.
        CallAfter([this, sent] { OnSent(sent); });
    });
}

// The join hardly waits, as queuing this call was the thread's last act. It also clears the busy
// flag before the dialog ends.
void MyDialog::OnSent(bool sent)
{
    if (m_sender.joinable())
        m_sender.join();
    if (sent)
    {
        m_status->SetLabel("Report submitted.");
        // Only a sent report loses its file. After a failure the file and its path remain, so
        // GetAttachmentPath still leads the caller to it.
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
    if (!m_sender.joinable())
        EndWithoutSending();
}

// The close box and Escape are "Don't send", except while the report is being sent.
void MyDialog::OnClose(wxCloseEvent& event)
{
    if (m_sender.joinable())
    {
        // The veto tells whoever asked for the close that the window stays open.
        if (event.CanVeto())
            event.Veto();
    }
    else
        EndWithoutSending();
}

// Skip passes other keys on; without it, typing would not reach the text fields. Escape is
// swallowed even while sending.
void MyDialog::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_ESCAPE)
        event.Skip();
    else if (!m_sender.joinable())
        EndWithoutSending();
}

// EndModal is valid only during a modal run; a dialog shown otherwise is just hidden and still has
// to be destroyed by its owner. The attachment stays on disk.
void MyDialog::EndWithoutSending()
{
    if (IsModal())
        EndModal(wxID_NO);
    else
        Hide();
}

#pragma once

#include <thread>

#include <wx/dialog.h>
#include <wx/string.h>

#include "app/MailSettings.h"

class CEditorApp;
class wxButton;
class wxStaticText;
class wxTextCtrl;

// The problem-report dialog: says what happened, lets the user describe what they were doing and
// give an e-mail address, and mails the report with its attachment on "&Send". Ends with wxID_YES
// when the report was sent (the attached file is then deleted), else wxID_NO. The mail goes out
// on a thread of its own: meanwhile the dialog says that it is sending, stays responsive, and
// cannot be closed.
class MyDialog : public wxDialog
{
public:
    MyDialog() = default;
    ~MyDialog() override;

    // An empty headline gives the standard crash text. The title is the application name.
    bool Create(wxWindow* parent, wxWindowID id, CEditorApp* app, const MailSettings& settings,
                const wxString& attachmentPath, const wxString& headline, const wxString& kind);

    // Ids of the two text fields, for finding them by id.
    enum
    {
        ID_DESCRIPTION = 10001,
        ID_EMAIL = 10002
    };

    const wxString& GetHeadline() const { return m_headline; }
    const wxString& GetRequest() const { return m_request; }
    const wxString& GetExplanation() const { return m_explanation; }
    const wxString& GetAttachmentPath() const { return m_attachmentPath; }
    wxString GetStatusText() const;
    bool IsSending() const { return m_sender.joinable(); }

private:
    void CreateControls();
    void OnSend(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    // Back on the GUI thread once the mail thread has finished.
    void OnSent(bool sent);
    void EndWithoutSending();

    wxString m_headline;
    wxString m_request;
    wxString m_explanation;
    wxString m_kind;
    CEditorApp* m_app = nullptr;
    MailSettings m_settings;
    wxString m_attachmentPath; // emptied once the report has been sent
    wxTextCtrl* m_description = nullptr;
    wxTextCtrl* m_email = nullptr;
    wxStaticText* m_status = nullptr;
    wxButton* m_send = nullptr;
    wxButton* m_dontSend = nullptr;
    std::thread m_sender;

    wxDECLARE_DYNAMIC_CLASS(MyDialog);
    wxDECLARE_EVENT_TABLE();
};

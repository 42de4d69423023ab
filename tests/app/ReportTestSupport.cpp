#include "ReportTestSupport.h"

#include <wx/filename.h>
#include <wx/ffile.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/MyDialog.h"
#include "support/TestApp.h"

void ReportTest::SetUp()
{
    wxSetEnv("HOME", m_home.GetPath());
    wxSetEnv("XDG_CONFIG_HOME", m_home / ".config");
    wxSetEnv("XDG_STATE_HOME", m_home / ".local/state");
    wxGetApp().SetVendorName("Orvanta");
    wxGetApp().SetAppName(Title());
}

wxString ReportTest::Title() const
{
    return wxGetApp().GetAppTitle();
}

void ReportTest::WriteMailSettings(int port, const wxString& reportMailbox) const
{
    const wxFileName path(GetMailSettingsFilePath(Title()));
    ASSERT_TRUE(path.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    wxFFile file(path.GetFullPath(), "w");
    ASSERT_TRUE(file.IsOpened());
    file.Write(wxString::Format("MailServer=127.0.0.1\nMailPort=%d\nSenderMailbox=reports@example.org\n"
                                "ReportMailbox=%s\n",
                                port, reportMailbox));
}

DialogDriver::DialogDriver(std::function<void(MyDialog&)> action)
    : m_state(std::make_shared<State>())
{
    m_state->action = std::move(action);
    Poll(m_state);
}

DialogDriver::~DialogDriver()
{
    m_state->active = false;
}

void DialogDriver::Poll(std::shared_ptr<State> state)
{
    wxTheApp->CallAfter([state] {
        if (!state->active)
            return;
        for (wxWindowList::compatibility_iterator node = wxTopLevelWindows.GetFirst(); node;
             node = node->GetNext())
        {
            MyDialog* dialog = dynamic_cast<MyDialog*>(node->GetData());
            if (dialog && dialog->IsModal())
            {
                state->active = false;
                state->ran = true;
                state->action(*dialog);
                return;
            }
        }
        Poll(state);
    });
}

void DialogDriver::Click(MyDialog& dialog, int buttonId)
{
    wxCommandEvent click(wxEVT_BUTTON, buttonId);
    click.SetEventObject(dialog.FindWindow(buttonId));
    dialog.ProcessWindowEvent(click);
}

void DialogDriver::Type(MyDialog& dialog, int fieldId, const wxString& text)
{
    wxTextCtrl* field = wxDynamicCast(dialog.FindWindow(fieldId), wxTextCtrl);
    ASSERT_NE(field, nullptr);
    field->SetValue(text);
}

std::string ReportDialogue(const std::string& replyTo, const std::string& text)
{
    return "HELO CrashReporter\n"
           "MAIL FROM:<reports@example.org>\n"
           "RCPT TO:<support@example.org>\n"
           "DATA\nReply-To: <" + replyTo + ">\n" + text + "\n.\n"
           "QUIT\n";
}

/*
 * Gives report tests surroundings of their own, operates the modal dialog from within, and takes
 * received mails apart. SetUp redirects the home and configuration folders, so the file
 * WriteMailSettings creates is the one the program loads. A DialogDriver has to exist before the
 * call that shows the dialog, because that call blocks; its timer then fires inside the modal loop
 * and runs the action once. ParseMail splits off the headers, cuts the body at its boundary and
 * decodes each part.
 */
#include "ReportTestSupport.h"

#include <wx/filename.h>
#include <wx/ffile.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "app/MyDialog.h"
#include "support/TestApp.h"

void ReportTest::SetUp()
{
    // Redirecting HOME as well as the XDG variables keeps lookups through either inside the
    // scratch folder, away from the settings of whoever runs the tests.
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

void ReportTest::WriteMailSettings(int port, const wxString& reportMailbox, const wxString& login) const
{
    const wxFileName path(GetMailSettingsFilePath(Title()));
    // Creates missing parent folders too and accepts ones that exist, so the function can be
    // called repeatedly. A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(path.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // Mode "w" empties the file, so nothing from an earlier call remains.
    wxFFile file(path.GetFullPath(), "w");
    ASSERT_TRUE(file.IsOpened());
    // The values are written unchecked, which lets tests store a port such as 70000 or an empty
    // mailbox.
    file.Write(wxString::Format("MailServer=127.0.0.1\nMailPort=%d\nSenderMailbox=reports@example.org\n"
                                "ReportMailbox=%s\n%s",
                                port, reportMailbox, login));
}

// Looks for the dialog every few milliseconds from a timer, which runs inside the dialog's modal
// loop as it would in the program's.
class DialogDriver::Poller : public wxTimer
{
public:
    explicit Poller(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    void Notify() override
    {
        // Inactive means that the action has already been taken or that the driver is being
        // destroyed.
        if (!m_state->active)
        {
            Stop();
            return;
        }
        for (wxWindowList::compatibility_iterator node = wxTopLevelWindows.GetFirst(); node; node = node->GetNext())
        {
            MyDialog* dialog = dynamic_cast<MyDialog*>(node->GetData());
            // A dialog that exists but has not entered its modal loop yet is left for a later
            // tick.
            if (dialog && dialog->IsModal())
            {
                // Done before the action runs, because the action itself processes events through
                // wxYield, and another tick would start it a second time.
                Stop();
                m_state->active = false;
                m_state->ran = true;
                m_state->action(*dialog);
                // An action that did not end the dialog (a key that went elsewhere, say) must not
                // leave the test waiting for a user.
                if (!WaitUntilEnded(*dialog) && !dialog->IsSending())
                {
                    // A dialog that is still sending is spared, as it ends by itself when the mail
                    // thread is done. Any other is closed by force so that the blocked call
                    // returns and the test can fail.
                    ADD_FAILURE() << "the report dialog was left open";
                    dialog->EndModal(wxID_ABORT);
                }
                return;
            }
        }
    }

private:
    std::shared_ptr<State> m_state;
};

DialogDriver::DialogDriver(std::function<void(MyDialog&)> action)
    : m_state(std::make_shared<State>())
{
    m_state->action = std::move(action);
    m_poller = std::make_unique<Poller>(m_state);
    m_poller->Start(5);
}

DialogDriver::~DialogDriver()
{
    m_state->active = false;
    m_poller->Stop();
}

// Delivers the button event straight to the dialog, so no pointer or focus is needed. The handlers
// have run by the time this returns, but work they started may still be going on.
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

// Only the 10 ms pauses count towards the limit, so time spent in event handlers comes on top of
// timeoutMs.
bool DialogDriver::WaitUntilEnded(MyDialog& dialog, int timeoutMs)
{
    for (int waited = 0; dialog.IsModal() && waited < timeoutMs; waited += 10)
    {
        wxYield();
        wxMilliSleep(10);
    }
    return !dialog.IsModal();
}

namespace
{
std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Header fields up to the empty line (continuation lines joined), then the body.
void SplitHeaders(const std::string& text, std::map<std::string, std::string>& headers, std::string& body)
{
    std::size_t at = 0;
    std::string last;
    while (at < text.size())
    {
        std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        // For a last line without a break this lands past the end, which stops the loop and leaves
        // the body empty.
        at = end + 2;
        if (line.empty())
            break;
        // The leading blanks of a folded line shrink to one space: "multipart/mixed;" followed by
        // an indented "boundary=x" becomes "multipart/mixed; boundary=x".
        if ((line[0] == ' ' || line[0] == '\t') && !last.empty())
            headers[last] += " " + line.substr(line.find_first_not_of(" \t"));
        else
        {
            const std::size_t colon = line.find(':');
            // Names are lowered so that lookups need not care about case. A repeated field keeps
            // its last value.
            last = Lower(line.substr(0, colon));
            const std::size_t value = line.find_first_not_of(' ', colon + 1);
            headers[last] = value == std::string::npos ? std::string() : line.substr(value);
        }
    }
    body = at < text.size() ? text.substr(at) : std::string();
}

// Collects 6 bits per character and emits a byte whenever 8 are there. For "cz" the digits are 28
// and 51, so value is 28 * 64 + 51 = 1843; shifted right by 4 this gives 115, the letter "s", and
// 4 bits wait for the next digit.
std::string DecodeBase64(const std::string& text)
{
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned value = 0;
    int bits = 0;
    for (char c : text)
    {
        const std::size_t digit = alphabet.find(c);
        if (digit == std::string::npos)
            continue; // line breaks and the "=" fill
        value = (value << 6) | static_cast<unsigned>(digit);
        bits += 6;
        if (bits >= 8)
        {
            bits -= 8;
            bytes += static_cast<char>((value >> bits) & 0xFF);
        }
    }
    return bytes;
}

std::string DecodeQuotedPrintable(const std::string& text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '=')
            bytes += text[i];
        else if (text.compare(i + 1, 2, "\r\n") == 0)
            i += 2; // a soft line break
        else if (i + 2 < text.size())
        {
            // Two hex digits make one byte, so "=C3" becomes 0xC3. An "=" with fewer than two
            // characters after it is dropped.
            bytes += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        }
    }
    return bytes;
}

// Bodies without the header, or with another encoding such as 7bit, are returned as they are.
std::string Decode(const std::map<std::string, std::string>& headers, const std::string& body)
{
    const auto encoding = headers.find("content-transfer-encoding");
    const std::string name = encoding != headers.end() ? Lower(encoding->second) : std::string();
    if (name == "base64")
        return DecodeBase64(body);
    if (name == "quoted-printable")
        return DecodeQuotedPrintable(body);
    return body;
}
} // namespace

ReceivedMail ParseMail(const std::string& text)
{
    ReceivedMail mail;
    std::string body;
    SplitHeaders(text, mail.headers, body);
    const std::string type = mail.headers["content-type"];
    const std::size_t boundaryAt = type.find("boundary=");
    // A mail without a boundary has a single part; its headers are returned and its body is not
    // kept.
    if (boundaryAt == std::string::npos)
        return mail;
    // 9 is the length of "boundary=". Parameters that follow and surrounding quotes are removed
    // next, since the delimiter lines carry neither.
    std::string boundary = type.substr(boundaryAt + 9);
    boundary = boundary.substr(0, boundary.find(';'));
    if (!boundary.empty() && boundary.front() == '"')
        boundary = boundary.substr(1, boundary.size() - 2);
    const std::string delimiter = "--" + boundary;
    std::size_t at = body.find(delimiter);
    while (at != std::string::npos)
    {
        at += delimiter.size();
        if (body.compare(at, 2, "--") == 0)
            break; // the closing delimiter
        at += 2; // its line break
        // The line break before a delimiter belongs to the delimiter, so it is left out of the
        // part; otherwise the attachment "mask" would come back with a CR LF added.
        const std::size_t next = body.find("\r\n" + delimiter, at);
        if (next == std::string::npos)
            break;
        ReceivedMail::Part part;
        std::string partBody;
        SplitHeaders(body.substr(at, next - at), part.headers, partBody);
        part.body = Decode(part.headers, partBody);
        mail.parts.push_back(part);
        // Skips that line break and puts the position on the delimiter itself, where the loop
        // expects it.
        at = next + 2;
    }
    return mail;
}

// Looks in both directions, for an LF with no CR before it and a CR with no LF after it, and
// counts either at the edge of the text as bare.
bool HasOnlyCRLF(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ||
            (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            return false;
    return true;
}

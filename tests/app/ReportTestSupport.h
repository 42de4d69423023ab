#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/string.h>

#include "app/MailSettings.h"
#include "support/ScratchFolder.h"

class MyDialog;

// Problem-report tests get a home, configuration and state folder of their own, and the vendor
// and application names that start-up sets.
class ReportTest : public ::testing::Test
{
protected:
    void SetUp() override;

    wxString Title() const;
    // Writes the settings file of problem reports, pointing at a server on 127.0.0.1; login holds
    // further lines of the file ("MailUser=...\n").
    void WriteMailSettings(int port, const wxString& reportMailbox = "support@example.org",
                           const wxString& login = wxString()) const;

    ScratchFolder m_home;
};

// Acts on the report dialog once it runs modally, from inside its event loop, as a user would.
// Does nothing when no dialog is shown while the driver lives.
class DialogDriver
{
public:
    explicit DialogDriver(std::function<void(MyDialog&)> action);
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    bool Ran() const { return m_state->ran; }

    // The user's clicks.
    static void Click(MyDialog& dialog, int buttonId);
    static void Type(MyDialog& dialog, int fieldId, const wxString& text);
    // Lets the dialog's event loop run until the dialog has ended (a report being sent ends it
    // when the mail thread is done); false when it still runs after the time.
    static bool WaitUntilEnded(MyDialog& dialog, int timeoutMs = 20000);

private:
    struct State
    {
        bool active = true;
        bool ran = false;
        std::function<void(MyDialog&)> action;
    };
    class Poller;

    std::shared_ptr<State> m_state;
    std::unique_ptr<Poller> m_poller;
};

// A mail as the server received it: its header fields and its MIME parts, each decoded.
struct ReceivedMail
{
    struct Part
    {
        std::map<std::string, std::string> headers; // names in lower case, values unfolded
        std::string body;                           // decoded by its transfer encoding
    };
    std::map<std::string, std::string> headers;
    std::vector<Part> parts; // the parts of a multipart mail; empty for a single-part one
};
ReceivedMail ParseMail(const std::string& text);

// True when every line break of the text is CR LF.
bool HasOnlyCRLF(const std::string& text);

#pragma once

#include <functional>
#include <memory>
#include <string>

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
    // Writes the settings file of problem reports, pointing at a server on 127.0.0.1.
    void WriteMailSettings(int port, const wxString& reportMailbox = "support@example.org") const;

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

private:
    struct State
    {
        bool active = true;
        bool ran = false;
        std::function<void(MyDialog&)> action;
    };
    static void Poll(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};

// The dialogue that a report mail makes, with its mail text.
std::string ReportDialogue(const std::string& replyTo, const std::string& text);

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <wx/string.h>

class wxDialog;

// Answers the modal dialogs that open while it lives, one answer per dialog in order: each new
// modal dialog gets the next answer inside its own event loop and is ended with wxID_CANCEL
// afterwards when the answer left it open. A dialog that an answer opens (OK of one dialog runs
// a command that shows the next) gets the following answer, so chains of dialogs can be played.
// Modal dialogs beyond the answers are cancelled and noted, so that a test fails instead of
// waiting for a user.
class ModalDialogScript
{
public:
    using Answer = std::function<void(wxDialog&)>;

    explicit ModalDialogScript(std::vector<Answer> answers);
    ~ModalDialogScript();
    ModalDialogScript(const ModalDialogScript&) = delete;
    ModalDialogScript& operator=(const ModalDialogScript&) = delete;

    // The class names of the dialogs answered so far, in order ("CTemplateSettings", ...).
    const std::vector<wxString>& GetAnswered() const { return m_answered; }

    // The class names of the dialogs that came after the last answer, each cancelled.
    const std::vector<wxString>& GetUnexpected() const { return m_unexpected; }

    // An answer that only ends the dialog (with wxID_CANCEL).
    static Answer Cancel();

private:
    class Poller;
    void Take(std::size_t index, wxDialog& dialog);

    std::vector<Answer> m_answers;
    // One per answer, started in turn, and a last one for the unexpected dialogs.
    std::vector<std::unique_ptr<Poller>> m_pollers;
    std::vector<wxString> m_answered;
    std::vector<wxString> m_unexpected;
};

#pragma once

#include <deque>
#include <vector>

#include <wx/string.h>

#include "edition/TrivexQXVentoEditorApp.h"

// The application object of the tests: the edition's own class, with a message box that records
// what it was asked to show and answers from a script instead of waiting for a user.
class CTestApp : public CTrivexQXVentoEditorApp
{
public:
    struct Message
    {
        wxString text;
        long style;
    };

    int ShowMessage(const wxString& text, long style) override;

    // Answers given to the next message boxes, in order; when none is queued the box answers
    // wxOK for an OK box and wxYES for a question.
    void QueueAnswer(int answer) { m_answers.push_back(answer); }

    const std::vector<Message>& GetMessages() const { return m_messages; }
    void ClearMessages() { m_messages.clear(); m_answers.clear(); }

private:
    std::vector<Message> m_messages;
    std::deque<int> m_answers;
};

// The test application object that the test main installed.
CTestApp& GetTestApp();

#include "support/TestApp.h"

#include <wx/defs.h>

int CTestApp::ShowMessage(const wxString& text, long style)
{
    m_messages.push_back({text, style});
    if (!m_answers.empty())
    {
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    return (style & wxYES_NO) ? wxYES : wxOK;
}

CTestApp& GetTestApp()
{
    return static_cast<CTestApp&>(wxGetApp());
}

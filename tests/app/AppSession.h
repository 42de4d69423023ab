#pragma once

#include <vector>

#include <wx/string.h>

class CMainFrame;

// Runs the real start-up of the test application object (OnInit, with the given command-line
// arguments after the program name) and, when it goes out of scope, closes the main window
// and runs the exit sequence, as the event loop would.
class CAppSession
{
public:
    // The resources come from the source tree's folder unless another folder is given.
    explicit CAppSession(const std::vector<wxString>& arguments = {}, const wxString& resourceFolder = TE_TEST_RESOURCE_DIR);
    CAppSession(const CAppSession&) = delete;
    CAppSession& operator=(const CAppSession&) = delete;
    ~CAppSession();

    bool Started() const { return m_bStarted; }
    CMainFrame* Frame() const;

    // Closes the main window as its close box does; true when the window went.
    bool CloseWindow();
    // One idle pass of the application (also deletes windows whose deletion is pending).
    void Idle();
    // The exit sequence; run by the destructor when not run before.
    int Exit();

    // Points the preferences of this test process at a configuration folder of its own (test
    // processes run side by side); every session does this before start-up.
    static void UsePrivateConfigurationFolder();

private:
    bool m_bStarted = false;
    bool m_bExited = false;
};

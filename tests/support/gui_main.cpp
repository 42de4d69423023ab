// Test entry for suites that open real windows (run under Xvfb): wxWidgets is initialised with
// the test application object, without running its event loop.
#include <gtest/gtest.h>

#include <wx/init.h>
#include <wx/utils.h>

#include "support/PrivateHome.h"
#include "support/TestApp.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const PrivateHome home;
    // A busy X server now and then refuses a connection for a moment (EAGAIN while its queue of
    // new clients is full, with many suites starting at once); a refused start deletes the
    // application object, so each attempt gets a new one.
    bool started = false;
    for (int attempt = 0; attempt < 5 && !started; ++attempt)
    {
        if (attempt > 0)
            wxMilliSleep(200);
        wxApp::SetInstance(new CTestApp);
        started = wxEntryStart(argc, argv);
    }
    if (!started)
    {
        fprintf(stderr, "wxWidgets could not be initialised (is there a display?)\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}

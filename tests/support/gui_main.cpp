// Test entry for suites that open real windows (run under Xvfb): wxWidgets is initialised with
// the test application object, without running its event loop.
#include <gtest/gtest.h>

#include <wx/init.h>

#include "support/ExitWatch.h"
#include "support/PrivateHome.h"
#include "support/TestApp.h"

// Time for the toolkit's clean-up and the leak check at exit, which take seconds under the
// sanitizers on a loaded machine.
const int kExitGraceSeconds = 120;

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const PrivateHome home;
    wxApp::SetInstance(new CTestApp);
    if (!wxEntryStart(argc, argv))
    {
        fprintf(stderr, "wxWidgets could not be initialised (is there a display?)\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    ArmExitWatch(kExitGraceSeconds);
    wxEntryCleanup();
    return result;
}

// Test entry for suites that need no display: the application object exists (every subsystem
// reaches the device profile through it) but wxWidgets' GUI is never initialised.
#include <gtest/gtest.h>

#include "support/ExitWatch.h"
#include "support/PrivateHome.h"
#include "support/TestApp.h"

// Time for the clean-up and the leak check at exit, which take seconds under the sanitizers on
// a loaded machine.
const int kExitGraceSeconds = 120;

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const PrivateHome home;
    wxApp::SetInstance(new CTestApp);
    const int result = RUN_ALL_TESTS();
    ArmExitWatch(kExitGraceSeconds);
    delete wxApp::GetInstance();
    wxApp::SetInstance(nullptr);
    return result;
}

// Test entry for the model's suite: no application object and no wxWidgets initialisation; the
// model reaches the test's device profile and host.
#include <gtest/gtest.h>

#include "model/ModelServices.h"
#include "support/FakeDeviceProfile.h"
#include "support/FakeModelHost.h"
#include "support/ExitWatch.h"
#include "support/PrivateHome.h"

// Time for the clean-up and the leak check at exit, which take seconds under the sanitizers on
// a loaded machine.
const int kExitGraceSeconds = 120;

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const PrivateHome home;
    RegisterModelServices(&GetFakeProfile(), &GetFakeHost());
    const int result = RUN_ALL_TESTS();
    ArmExitWatch(kExitGraceSeconds);
    return result;
}

// Test entry for the model's suite: no application object and no wxWidgets initialisation; the
// model reaches the test's device profile and host.
#include <gtest/gtest.h>

#include "model/ModelServices.h"
#include "support/FakeDeviceProfile.h"
#include "support/FakeModelHost.h"
#include "support/PrivateHome.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const PrivateHome home;
    RegisterModelServices(&GetFakeProfile(), &GetFakeHost());
    return RUN_ALL_TESTS();
}

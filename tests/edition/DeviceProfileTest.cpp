#include <gtest/gtest.h>

#include "support/TestApp.h"

TEST(DeviceProfile, MessageTypesTheUnitSends)
{
    CEditorApp& app = wxGetApp();
    for (int type : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11})
        EXPECT_TRUE(app.IsMessageTypeSupported(type)) << type;
    for (int type : {7, 8, 12, 13, -1})
        EXPECT_FALSE(app.IsMessageTypeSupported(type)) << type;
}

/*
 * Checks that the application object's factory yields a new template of the edition's own class,
 * which encodes to the same bytes as a default-constructed one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/TrivexQXTemplate.h"
#include "support/TestApp.h"

TEST(DeviceProfile, CreatesTrivexQXTemplatesWithTheirDefaults)
{
    std::unique_ptr<CEditorTemplate> created(wxGetApp().CreateTemplate());
    auto* qx = dynamic_cast<CTrivexQXTemplate*>(created.get());
    ASSERT_NE(qx, nullptr);
    EXPECT_TRUE(qx->IsNew());
    EXPECT_EQ(qx->BuildSysEx(), CTrivexQXTemplate().BuildSysEx());
}

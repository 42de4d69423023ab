// The application's part in template loading's data-error report: it is offered while the
// "SendErrorsHome" preference is exactly 1.
#include <gtest/gtest.h>

#include <cstddef>

#include "app/Preferences.h"
#include "model/TemplateLoading.h"
#include "model/TrivexQXTemplate.h"
#include "support/TestApp.h"

TEST(DataErrorReport, IsOfferedOnlyWhileTheUserLetsReportsGo)
{
    // A message of this edition with one bit the editor does not write (in the filler).
    CSysExStream message = CTrivexQXTemplate().BuildSysEx();
    message[300] = 0x11;
    const struct
    {
        int preference;
        std::size_t reports;
    } cases[] = {{1, 1}, {0, 0}, {2, 0}};

    CTestApp& app = GetTestApp();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.preference);
        Preferences().sendErrorsHome = c.preference;
        app.ClearProblemReports();
        CTrivexQXTemplate target;
        bool converted = true;
        ASSERT_TRUE(LoadTemplateSysEx(message, target, converted));
        EXPECT_EQ(app.GetProblemReports().size(), c.reports);
    }
    Preferences().sendErrorsHome = 1;
    app.ClearProblemReports();
}

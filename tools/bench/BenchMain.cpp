// Runs the benchmarks with the application object of the tests (the edition's profile, the
// abbreviator's dictionary filled as at start-up), so that they time the program's own paths; the
// copy floors are measured first, so that every figure prints as a multiple of them.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "support/TestApp.h"

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    wxApp::SetInstance(new CTestApp);
    GetTestApp().FillAbbreviator();
    GetTestApp().SetRecordFrameCalls(false);
    MeasureCopyFloors();
    CopyFloorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    delete wxApp::GetInstance();
    wxApp::SetInstance(nullptr);
    return 0;
}

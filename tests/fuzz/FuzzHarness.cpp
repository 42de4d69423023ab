#include "FuzzHarness.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include <stdlib.h>

#include "support/ScratchFolder.h"
#include "support/TestApp.h"

namespace
{
ScratchFolder& Home()
{
    static ScratchFolder home;
    return home;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    // Whatever the loading path writes (preferences, the data-error file) lands in a home of its own.
    const std::string home = Home().Path();
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_STATE_HOME", (home + "/.local/state").c_str(), 1);
    wxApp::SetInstance(new CTestApp);
    GetTestApp().FillAbbreviator();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Notices of one input must not pile up over millions of them.
    GetTestApp().ClearMessages();
    GetTestApp().ClearFrameCalls();
    FuzzOneInput(data, size);
    return 0;
}

void FuzzCheckFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, condition);
    std::abort();
}

const std::string& FuzzScratchPath(const char* name)
{
    static std::map<std::string, std::string> paths;
    auto found = paths.find(name);
    if (found == paths.end())
        found = paths.emplace(name, Home() / name).first;
    return found->second;
}

std::size_t TakeUInt16(const std::uint8_t*& data, std::size_t& size)
{
    if (size < 2)
        return 0;
    const std::size_t value = (static_cast<std::size_t>(data[0]) << 8) | data[1];
    data += 2;
    size -= 2;
    return value;
}

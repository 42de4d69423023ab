#include "FuzzHarness.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include <filesystem>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/AutoCompleteWords.h"
#include "support/ScratchFolder.h"
#include "support/TestApp.h"

namespace
{
// In memory where the system has a memory file system: the loading path writes (and syncs) the
// data-error file for most inputs, which on a disk costs more than the decoding.
std::string HomeParent()
{
    const char* const memory = "/dev/shm";
    struct stat info;
    if (stat(memory, &info) == 0 && S_ISDIR(info.st_mode) && access(memory, W_OK | X_OK) == 0)
        return memory;
    return std::filesystem::temp_directory_path().string();
}

ScratchFolder& Home()
{
    static ScratchFolder home(HomeParent());
    return home;
}

// The auto-complete words as start-up leaves them; every input starts from them again.
AutoCompleteWords& StartUpWords()
{
    static AutoCompleteWords words;
    return words;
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
    CTestApp& app = GetTestApp();
    app.FillAbbreviator();
    app.SetRecordFrameCalls(false); // no target reads them
    StartUpWords() = app.GetAutoCompleteWords();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzOneInput(data, size);
    // What one input left in the application object goes before the next: notices and reports
    // must not pile up over millions of inputs, and each input frees what it allocated (libFuzzer
    // runs a leak check after every input that did not).
    CTestApp& app = GetTestApp();
    app.ClearMessages();
    app.ClearProblemReports();
    app.ClearFrameCalls();
    if (app.GetAutoCompleteWords().GetWords() != StartUpWords().GetWords())
        app.GetAutoCompleteWords() = StartUpWords();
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

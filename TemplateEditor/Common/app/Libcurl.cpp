/*
 * Builds a table of libcurl function pointers at run time. The first call of Libcurl() tries the
 * platform's library names in turn, looks up every function and runs libcurl's global
 * initialisation. Later calls get the same outcome, so a failed load is not tried again before the
 * program restarts.
 */
#include "app/Libcurl.h"

#include <wx/dynlib.h>

namespace
{

// The names the system's loader finds libcurl by, first the usual one.
const char* const kLibraryNames[] = {
#if defined(_WIN32)
    "libcurl.dll", "libcurl-x64.dll",
#elif defined(__APPLE__)
    "libcurl.4.dylib", "/usr/lib/libcurl.4.dylib",
#else
    "libcurl.so.4",
#endif
};

template <typename Function>
bool Find(wxDynamicLibrary& library, const char* name, Function& function)
{
    // The type comes from the pointer passed in, so nothing checks that name and field belong
    // together: a mismatched pair compiles and fails only when called.
    function = reinterpret_cast<Function>(library.GetSymbol(name));
    return function != nullptr;
}

bool Load(LibcurlCalls& calls)
{
    wxDynamicLibrary library;
    for (const char* name : kLibraryNames)
        if (library.Load(name, wxDL_NOW | wxDL_QUIET))
            break;
    if (!library.IsLoaded())
        return false;
    decltype(&::curl_global_init) globalInit = nullptr;
    // The chain stops at the first missing symbol and leaves the later pointers null, so calls
    // must not be used after a false return.
    const bool found = Find(library, "curl_global_init", globalInit) &&
                       Find(library, "curl_easy_init", calls.easyInit) &&
                       Find(library, "curl_easy_cleanup", calls.easyCleanup) &&
                       Find(library, "curl_easy_setopt", calls.easySetopt) &&
                       Find(library, "curl_easy_perform", calls.easyPerform) &&
                       Find(library, "curl_slist_append", calls.slistAppend) &&
                       Find(library, "curl_slist_free_all", calls.slistFreeAll) &&
                       Find(library, "curl_mime_init", calls.mimeInit) &&
                       Find(library, "curl_mime_free", calls.mimeFree) &&
                       Find(library, "curl_mime_addpart", calls.mimeAddpart) &&
                       Find(library, "curl_mime_data", calls.mimeData) &&
                       Find(library, "curl_mime_type", calls.mimeType) &&
                       Find(library, "curl_mime_encoder", calls.mimeEncoder) &&
                       Find(library, "curl_mime_filename", calls.mimeFilename);
    if (!found || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return false; // the library is unloaded again
    // Without this the destructor of the local library object would unload the code that the
    // pointers in calls lead to.
    library.Detach(); // its handles and threads may live to the end of the process
    return true;
}

} // namespace

const LibcurlCalls* Libcurl()
{
    static LibcurlCalls calls{};
    // A static local is initialised once even when threads race here; the others wait for Load to
    // finish.
    static const bool loaded = Load(calls);
    return loaded ? &calls : nullptr;
}

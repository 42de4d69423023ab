/*
 * Opens plug-in libraries through the dynamic loader and finds their entry points; the handle from
 * loading feeds each later lookup and must stay loaded while the function found is in use.
 */
#include "dialogs/PluginBundle.h"

#include <cstring>

#include <dlfcn.h>
#include <link.h>

#include <wx/filename.h>

PluginBundle LoadPluginBundle(const wxString& path)
{
    if (path.empty())
        return nullptr;
    wxFileName file(path);
    file.MakeAbsolute();
    // RTLD_LOCAL keeps this library's symbols from resolving references in libraries loaded later,
    // which matters when several plug-ins export the same names.
    return dlopen(file.GetFullPath().fn_str(), RTLD_NOW | RTLD_LOCAL);
}

PluginEntryPoint GetPluginEntryPoint(PluginBundle bundle, const char* name)
{
    if (bundle == nullptr)
        return nullptr;
    dlerror();
    void* symbol = dlsym(bundle, name);
    if (symbol == nullptr)
        return nullptr;
    // dlsym also searches the libraries this one depends on: only the library's own function is
    // its entry point, never a "main" found elsewhere.
    Dl_info owner{};
    link_map* library = nullptr;
    // A symbol counts only if the file it lies in has the same name as the handle's own link map
    // entry; a failed query also gives null.
    if (dladdr(symbol, &owner) == 0 || dlinfo(bundle, RTLD_DI_LINKMAP, &library) != 0 || library == nullptr ||
        owner.dli_fname == nullptr || library->l_name == nullptr ||
        std::strcmp(owner.dli_fname, library->l_name) != 0)
        return nullptr;
    PluginEntryPoint entryPoint = nullptr;
    static_assert(sizeof(entryPoint) == sizeof(symbol), "function and object pointers differ in size");
    // The pointer's bytes are copied because static_cast cannot turn an object pointer into a
    // function pointer.
    std::memcpy(&entryPoint, &symbol, sizeof(entryPoint));
    return entryPoint;
}

PluginEntryPoint FindPluginEntryPoint(PluginBundle bundle)
{
    for (const char* name : {"VSTPluginMain", "main_macho", "main"})
        if (PluginEntryPoint entryPoint = GetPluginEntryPoint(bundle, name))
            return entryPoint;
    return nullptr;
}

void UnloadPluginBundle(PluginBundle bundle)
{
    if (bundle != nullptr)
        dlclose(bundle);
}

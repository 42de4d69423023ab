#pragma once

#include <wx/string.h>

#include "dialogs/PluginInterface.h"

// Loading of plug-in libraries. A VST 2.x plug-in here is a shared library; the scan loads it,
// looks up its entry point and, when it is no plug-in, unloads it again. Loading runs the
// library's own start-up code, so only libraries found in the user's plug-in folder are loaded.

// A loaded library (the loader's handle); null: none.
using PluginBundle = void*;

// Loads the library at path, with every symbol it needs resolved now, so that a library built
// against something missing fails here rather than in the middle of a request. The path is made
// absolute first, so that the loader never searches its own folders for it. Null when the file
// is no loadable library.
PluginBundle LoadPluginBundle(const wxString& path);

// The function that the library itself exports under name; null when it has none (a symbol that
// the loader would find in another library does not count).
PluginEntryPoint GetPluginEntryPoint(PluginBundle bundle, const char* name);

// The entry point under the first of the names that plug-ins export it under ("VSTPluginMain",
// then "main_macho", then "main"); null when the library exports none of them.
PluginEntryPoint FindPluginEntryPoint(PluginBundle bundle);

// Unloads the library. Null: nothing.
void UnloadPluginBundle(PluginBundle bundle);

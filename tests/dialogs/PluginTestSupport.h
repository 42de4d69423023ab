#pragma once

// Shared pieces of the plug-in import tests: a plug-in folder holding copies of the fake
// plug-ins (see fakeplugins/FakePlugin.cpp), the requests a loaded fake recorded, and the
// preferences file as the scan leaves it.

#include <filesystem>
#include <string>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <wx/fileconf.h>

#include "FakePlugin.h"
#include "app/Preferences.h"
#include "support/ScratchFolder.h"

// The title whose preferences file the plug-in tests use (in the test process's private home).
constexpr const char* kPluginTestTitle = "Plugin Scan Test";

// A plug-in folder:
//   Sub/FakeSynth.so   a plug-in with 98 named parameters, in a sub-folder
//   Silent.so          a plug-in with no parameters and no effect name
//   OldPlugin.so       a VST 1 plug-in
//   NoEntry.so         a library without an entry point
//   Bar.so             a text file with a plug-in's name
//   readme.txt         not a plug-in's name at all
// and, after AddOddPlugins:
//   Overlong.so        a plug-in whose texts are longer than the host's buffer
//   Unterminated.so    a plug-in whose texts fill the host's buffer without an end
//   BadMagic.so        a plug-in whose effect lacks the magic number
//   NullEffect.so      a plug-in whose entry point builds no effect
class PluginFolder
{
public:
    PluginFolder()
    {
        std::filesystem::create_directory(m_folder / "Sub");
        Copy(TE_FAKE_PLUGIN_SYNTH, "Sub/FakeSynth.so");
        Copy(TE_FAKE_PLUGIN_SILENT, "Silent.so");
        Copy(TE_FAKE_PLUGIN_OLD, "OldPlugin.so");
        Copy(TE_FAKE_PLUGIN_NO_ENTRY, "NoEntry.so");
        m_folder.WriteFile("Bar.so", "not a library");
        m_folder.WriteFile("readme.txt", "plug-ins go here");
    }

    void AddOddPlugins() const
    {
        Copy(TE_FAKE_PLUGIN_OVERLONG, "Overlong.so");
        Copy(TE_FAKE_PLUGIN_UNTERMINATED, "Unterminated.so");
        Copy(TE_FAKE_PLUGIN_BAD_MAGIC, "BadMagic.so");
        Copy(TE_FAKE_PLUGIN_NULL_EFFECT, "NullEffect.so");
    }

    wxString Path() const { return m_folder.GetPath(); }
    wxString PathOf(const std::string& name) const { return wxString::FromUTF8((m_folder / name).c_str()); }
    const ScratchFolder& Folder() const { return m_folder; }

    void Copy(const char* from, const std::string& to) const
    {
        std::filesystem::copy_file(from, m_folder / to);
    }

private:

    ScratchFolder m_folder;
};

// What the fake plug-in loaded from path recorded. The scan keeps every opened plug-in loaded,
// so this reaches the very library it examined. Null when path is no fake plug-in.
inline const FakePluginLog* RecordedRequests(const wxString& path)
{
    void* library = dlopen(path.utf8_str(), RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr)
        return nullptr;
    auto logOf = reinterpret_cast<FakePluginLogFunction>(dlsym(library, "FakePluginLogOf"));
    const FakePluginLog* log = logOf ? logOf() : nullptr;
    dlclose(library);
    return log;
}

// The two scan markers as they stand in the preferences file.
struct ScanMarkers
{
    wxString lastPlugin;
    long enumeratedOK;
};

inline ScanMarkers ReadScanMarkersFromFile()
{
    wxFileConfig file("", "", GetPreferencesFilePath(kPluginTestTitle), "", wxCONFIG_USE_LOCAL_FILE);
    return {file.Read("LastPluginEnumerated", "<none>"), file.ReadLong("PluginsEnumeratedOK", -1)};
}

// Preferences loaded from the test title's file, with "VSTDir" set to folder.
inline void LoadPluginPreferences(const wxString& folder)
{
    ASSERT_TRUE(LoadPreferences(kPluginTestTitle));
    Preferences().vstDir = folder;
}

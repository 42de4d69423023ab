/*
 * Holds the preferences in one static struct and moves them to and from a wxFileConfig. Key
 * constants pair a name in the file with a pointer to a struct member, and the Read and Write
 * overloads walk lists of them. LoadPreferences has to run before anything is read from the file
 * or saved to it; changes made through Preferences() reach the configuration only in
 * SavePreferences. After SaveAndDeletePreferences the values can still be read, but saving does
 * nothing until the next load.
 */
#include "app/Preferences.h"

#include <initializer_list>
#include <memory>

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include "app/RecentFiles.h"

namespace
{
// Holds the struct's own defaults until LoadPreferences fills it.
PreferenceValues s_values;

// Exists from LoadPreferences to SaveAndDeletePreferences.
std::unique_ptr<wxFileConfig> s_config;
// Kept beside the configuration object because SavePreferences may have to create the folder.
wxFileName s_configFile;

// The member pointer lets one key serve two structs: kViewType reads "ViewType" into
// s_values.viewType and takes its fallback from defaults.viewType.
struct IntKey
{
    const char* name;
    int PreferenceValues::*value;
};

struct StringKey
{
    const char* name;
    wxString PreferenceValues::*value;
};

// These names are what users' files contain: renaming one orphans the stored value and brings back
// the default. A new setting needs a key here and an entry in the lists of both LoadPreferences
// and SavePreferences.
const IntKey kStartupAction{"StartupAction", &PreferenceValues::startupAction};
const IntKey kViewType{"ViewType", &PreferenceValues::viewType};
const IntKey kReleaseDriver{"ReleaseDriver", &PreferenceValues::releaseDriver};
const IntKey kUseExpandPanes{"UseExpandPanes", &PreferenceValues::useExpandPanes};
const IntKey kShowOldOSDialog{"ShowOldOSDialog", &PreferenceValues::showOldOSDialog};
const IntKey kSendErrorsHome{"SendErrorsHome", &PreferenceValues::sendErrorsHome};
const IntKey kShowCtrlToolTips{"ShowCtrlToolTips", &PreferenceValues::showCtrlToolTips};
const IntKey kAbbreviateNames{"AbbreviateNames", &PreferenceValues::abbreviateNames};
const IntKey kPluginsEnumeratedOK{"PluginsEnumeratedOK", &PreferenceValues::pluginsEnumeratedOK};
const IntKey kShouldUseAutoComplete{"ShouldUseAutoComplete",
                                    &PreferenceValues::shouldUseAutoComplete};
const StringKey kInputDevice{"InputDevice", &PreferenceValues::inputDevice};
const StringKey kOutputDevice{"OutputDevice", &PreferenceValues::outputDevice};
const StringKey kVSTDir{"VSTDir", &PreferenceValues::vstDir};
const StringKey kLastPluginEnumerated{"LastPluginEnumerated",
                                      &PreferenceValues::lastPluginEnumerated};

// With defaults recording on, reading a missing key also writes its default.
void Read(std::initializer_list<IntKey> keys, const PreferenceValues& defaults)
{
    for (const IntKey& key : keys)
        s_values.*key.value = s_config->ReadLong(key.name, defaults.*key.value);
}

// The fallback is passed separately because the VST folder's default is computed, not taken from
// the struct.
void Read(const StringKey& key, const wxString& fallback)
{
    s_values.*key.value = s_config->Read(key.name, fallback);
}

void Write(std::initializer_list<IntKey> keys)
{
    // The cast selects the long overload of Write, the counterpart of ReadLong above.
    for (const IntKey& key : keys)
        s_config->Write(key.name, static_cast<long>(s_values.*key.value));
}

void Write(std::initializer_list<StringKey> keys)
{
    for (const StringKey& key : keys)
        s_config->Write(key.name, s_values.*key.value);
}

// The program keeps its files where XDG puts them, so the layout is set wherever the path is made.
wxFileName PreferencesFile(const wxString& title)
{
    // This object is shared by the whole program, so the layout stays set after the call. It must
    // be set before the two path calls below, which depend on it.
    wxStandardPaths& paths = wxStandardPaths::Get();
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    wxFileName file(paths.GetUserConfigDir(), paths.MakeConfigFileName(title));
    // The title "Editor" typically gives ~/.config/Editor/Editor.conf.
    file.AppendDir(title);
    return file;
}
} // namespace

// Callers change the values in place through this reference.
PreferenceValues& Preferences()
{
    return s_values;
}

// Works without a loaded configuration and creates nothing on disk.
wxString GetPreferencesFilePath(const wxString& title)
{
    return PreferencesFile(title).GetFullPath();
}

bool LoadPreferences(const wxString& title)
{
    // wxCONFIG_USE_SUBDIR would put the file in ~/.<title>/ with this wxWidgets, so the XDG place
    // is given explicitly.
    s_configFile = PreferencesFile(title);
    s_config = std::make_unique<wxFileConfig>(title, "Orvanta", s_configFile.GetFullPath(),
                                              wxString(),
                                              wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE);
    // A stored value is taken as it stands, never rewritten from the environment.
    s_config->SetExpandEnvVars(false);
    // Has to be on before the first Read for missing keys to be recorded.
    s_config->SetRecordDefaults(true);

    const PreferenceValues defaults;
    Read({kStartupAction, kViewType, kReleaseDriver, kUseExpandPanes, kShowOldOSDialog,
          kSendErrorsHome, kShowCtrlToolTips, kAbbreviateNames},
         defaults);
    Read(kInputDevice, defaults.inputDevice);
    Read(kOutputDevice, defaults.outputDevice);
    ReadRecentFiles(*s_config);
    // The computed default counts only while the key is missing. As it is recorded then, a later
    // change of VST_PATH does not move a folder that has been stored.
    Read(kVSTDir, GetDefaultVSTFolder());
    Read(kLastPluginEnumerated, defaults.lastPluginEnumerated);
    Read({kPluginsEnumeratedOK, kShouldUseAutoComplete}, defaults);
    return true;
}

void SavePreferences()
{
    if (!s_config)
        return;
    Write({kStartupAction, kViewType, kReleaseDriver, kUseExpandPanes});
    Write({kInputDevice, kOutputDevice});
    Write({kShowOldOSDialog, kSendErrorsHome, kShowCtrlToolTips, kAbbreviateNames});
    WriteRecentFiles(*s_config);
    Write({kVSTDir, kLastPluginEnumerated});
    Write({kPluginsEnumeratedOK, kShouldUseAutoComplete});

    // wxFileConfig does not create the folder of its file.
    if (!s_configFile.DirExists())
        s_configFile.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // Writes the collected values to disk, which needs the folder to exist by now.
    s_config->Flush();
}

// Saving comes first, since SavePreferences returns at once when there is no configuration object.
void SaveAndDeletePreferences()
{
    SavePreferences();
    s_config.reset();
}

int GetViewTypePreference()
{
    return s_values.viewType;
}

// Takes the first folder in VST_PATH, or .vst in the home folder when there is none.
wxString GetDefaultVSTFolder()
{
    wxString folder;
    wxString searchPath;
    if (wxGetEnv("VST_PATH", &searchPath))
    {
        // This mode skips empty entries: "::/a:/b" yields "/a".
        wxStringTokenizer folders(searchPath, ":", wxTOKEN_STRTOK);
        if (folders.HasMoreTokens())
            folder = folders.GetNextToken();
    }
    // Also covers a variable that is set but holds nothing except colons.
    if (folder.empty())
        folder = wxFileName(wxGetHomeDir(), ".vst").GetFullPath();

    // DirName treats the last part as a folder; read as a file name, "/opt/vst" would come back
    // from GetPath as "/opt". With the home folder /home/u, "~/x/../vst" becomes "/home/u/vst",
    // and a relative path is resolved against the working directory.
    wxFileName absolute = wxFileName::DirName(folder);
    absolute.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
    return absolute.GetPath();
}

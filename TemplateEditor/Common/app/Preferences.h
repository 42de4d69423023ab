#pragma once

#include <wx/string.h>

// The user's preferences: one value per key of the preferences file. LoadPreferences reads them at
// start-up; dialogs and commands then change them in memory, and the file follows at the next
// SavePreferences (the preferences dialog's OK, the plug-in scan, and exit).

// What start-up does when no file is named on the command line ("StartupAction").
enum eStartupAction
{
    eStartupWelcome = 0,
    eStartupBlankWindow = 1,
    eStartupNewTemplate = 2,
    eStartupLastTemplate = 3,
    eStartupOpenDialog = 4
};

// What the panel labels show ("ViewType"). eViewFixed is the answer for units without a View
// menu and is never stored.
enum eViewType
{
    eViewInfo = 0,
    eViewName = 1,
    eViewMIDIChannel = 2,
    eViewFixed = 3
};

// The stored values, with their defaults. Flags are the integers 0 and 1; test them with
// IsPreferenceOn, so that any other stored value (2, say) counts as off and is written back as
// it was.
struct PreferenceValues
{
    int startupAction = eStartupWelcome;
    int viewType = eViewName;
    int releaseDriver = 1;        // stored only
    int useExpandPanes = 1;
    int showOldOSDialog = 1;
    int sendErrorsHome = 1;
    int showCtrlToolTips = 1;
    int abbreviateNames = 1;
    wxString inputDevice;         // display name of the chosen MIDI input
    wxString outputDevice;        // display name of the chosen MIDI output
    wxString vstDir;              // defaults to GetDefaultVSTFolder when the file has none
    wxString lastPluginEnumerated;
    int pluginsEnumeratedOK = 1;  // 0 while a plug-in scan runs
    int shouldUseAutoComplete = 1; // stored only
};

// The values in memory, read and set directly by their users.
PreferenceValues& Preferences();

inline bool IsPreferenceOn(int flag)
{
    return flag == 1;
}

// Opens the preferences file of the application named title and reads every key; a key that the
// file lacks takes its default and is written at the next save. Also reads the recent files.
bool LoadPreferences(const wxString& title);

// Writes every value and the recent files, and flushes the file. Does nothing before
// LoadPreferences.
void SavePreferences();

// SavePreferences, then closes the preferences file (at exit).
void SaveAndDeletePreferences();

int GetViewTypePreference();

// Where the preferences file of the application named title lives: <config>/<title>/<title>.conf,
// with <config> the user's configuration folder ($XDG_CONFIG_HOME, else ~/.config).
wxString GetPreferencesFilePath(const wxString& title);

// The default of "VSTDir": the first folder of $VST_PATH, else the folder .vst in the home folder,
// as an absolute path.
wxString GetDefaultVSTFolder();

#pragma once

#include <wx/defs.h>

// Command ids of the main frame's menus, its context menu and the commands without a menu item.
// The numbers are the ones stored files and the unit never see, but the ranges matter: recent
// files, template items, keyboard zones and imported controls are bound as ranges.
enum eMenuId
{
    kIdCloseWindow = 2, // File > Quit where the system has no application menu: closes the main window
    kIdOpen = 3,
    kIdImportControls = 4,
    kIdSave = 5,
    kIdSaveAs = 6,
    kIdCloseTemplate = 8,
    kIdNew = 10,
    kIdNewFromSelection = 11, // no menu item
    kIdImportPlugin = 12,
    kIdRecentFiles = 13,   // the submenu item
    kIdFirstRecentFile = 14,
    kIdLastRecentFile = 21,
    kIdCut = 22,
    kIdCopy = 23,
    kIdPaste = 24,
    kIdDelete = 25,
    kIdUndo = 26,
    kIdRedo = 27,
    kIdEditSelection = 28, // context menu only
    kIdGetInfo = 29,
    kIdSelectAll = 30,
    kIdListen = 31,
    kIdUpload = 32,
    kIdSelectMIDIDevices = 33,
    kIdBulkDumps = 34,
    kIdPatchLibrarian = 35,
    kIdUpdateOS = 36,
    kIdHelp = 37,
    kIdWebsite = 38,
    kIdSupport = 39,
    kIdAbout = wxID_ABOUT,
    kIdPreferences = wxID_PREFERENCES,
    kIdTemplateSettings = 40,
    kIdPortGroups = 41,
    kIdAudioFXSettings = 42,
    kIdEnableZones = 43,
    kIdEditKeyboardZone = 44, // the submenu item
    kIdFirstKeyboardZone = 45,
    kIdLastKeyboardZone = 48,
    kIdFirstTemplate = 49, // the Template menu's list of open templates
    kIdLastTemplate = 113,
    kIdViewInfo = 114,
    kIdViewName = 115,
    kIdViewMIDIChannel = 116,
    kIdImportedControls = 117, // the context menu's submenu item
    kIdFirstImportedControl = 118,
    kIdLastImportedControl = 630
};

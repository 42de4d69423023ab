#pragma once

#include <set>
#include <string>
#include <vector>

#include <wx/dir.h>
#include <wx/string.h>

#include "model/PluginData.h"

class IPluginHost;

// The scan of a plug-in folder: every shared library (".so") in the folder and its sub-folders is
// loaded, its effect opened just long enough to read the vendor, the effect name and the
// parameter names, and closed again. A plug-in's own code runs during the scan, so before each
// library is opened the preferences file is written with the library as "LastPluginEnumerated"
// and "PluginsEnumeratedOK" 0; a plug-in that brings the program down is thus named at the next
// start. The scan runs on the GUI thread and blocks it.
class CVSTPluginExaminer : public wxDirTraverser
{
public:
    // Scans folder (host may be null): afterwards GetPlugins holds every plug-in found, in scan
    // order. A folder that cannot be opened yields none; the markers are saved all the same.
    void Examine(const wxString& folder, IPluginHost* host);

    // Examines the library at path and records it when it is a usable VST 2.x plug-in. A file
    // that is no loadable library, has no entry point or builds no effect is unloaded and
    // skipped; a plug-in of VST version 1 or older is closed and skipped. Libraries whose effect
    // was opened stay loaded until the program ends.
    void ExaminePlugin(const wxString& path);

    // The traversal's callbacks: every plug-in library is examined (whatever it throws is caught,
    // and the scan goes on); each folder is entered once, so a folder link that loops back is
    // not followed round again.
    wxDirTraverseResult OnFile(const wxString& path) override;
    wxDirTraverseResult OnDir(const wxString& path) override;

    const std::vector<CPluginData>& GetPlugins() const { return m_plugins; }

private:
    // False for a folder this scan has entered already (by any path).
    bool EnterFolder(const wxString& path);

    std::vector<CPluginData> m_plugins;
    IPluginHost* m_pHost = nullptr; // not owned
    std::set<std::string> m_enteredFolders; // real paths
};

// Whether the file at path is named as a plug-in library ("*.so").
bool IsPluginFileName(const wxString& path);

#pragma once

#include <vector>

#include <wx/string.h>

// One examined VST plug-in: what the plug-in import builds a template from. A value type.
class CPluginData
{
public:
    // One named parameter of a plug-in. Every control state carries one to say which parameter
    // the control stands for; index -1 means none.
    struct Param
    {
        wxString name;      // at most 32 characters, as the plug-in names it
        wxString shortName; // the name shortened for the unit's display
        int index = -1;     // the plug-in's own parameter index; -1: not linked

        bool IsLinked() const { return index != -1; }
    };

    wxString fileName;   // the bundle's name without folder and extension ("Foo" for Foo.vst)
    wxString folder;     // the folder that holds the bundle
    wxString effectName; // the plug-in's effect name, or the file name when it reports none
    wxString vendorName;
    std::vector<Param> params; // in the plug-in's order, only parameters with a name
};

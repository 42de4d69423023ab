#pragma once

#include <wx/string.h>

class CPluginData;

// What a plug-in scan tells its observer (the progress window).
class IPluginHost
{
public:
    virtual ~IPluginHost() = default;
    // The library at path (full path) is about to be opened.
    virtual void ExaminingPlugin(const wxString& path) = 0;
    // The plug-in was examined and recorded.
    virtual void PluginExamined(const CPluginData& plugin) = 0;
};

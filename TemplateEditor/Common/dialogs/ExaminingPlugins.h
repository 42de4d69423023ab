#pragma once

#include <wx/dialog.h>

#include "dialogs/PluginHost.h"

class wxStaticText;

// The progress window of a plug-in scan, layout "ID_EXAMINEPROGRESS": shown without a modal
// loop while the scan blocks the event loop, it names each plug-in library as it is opened and
// repaints itself at once.
class CExaminingPlugins : public wxDialog, public IPluginHost
{
public:
    static constexpr int kDialogID = 10093;

    CExaminingPlugins() = default;
    CExaminingPlugins(wxWindow* parent, wxWindowID id = kDialogID, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxSize(250, 80), long style = wxCAPTION);
    // Without the layout the error is logged and the window is an empty one.
    bool Create(wxWindow* parent, wxWindowID id = kDialogID, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(250, 80), long style = wxCAPTION);

    // Shows the file name of path (the part after its last '/', or its last '\' when it has no
    // '/') in "ID_PLUGNAME".
    void ExaminingPlugin(const wxString& path) override;
    void PluginExamined(const CPluginData& plugin) override;

private:
    wxStaticText* m_pPluginName = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CExaminingPlugins);
};

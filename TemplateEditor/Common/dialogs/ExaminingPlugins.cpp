/*
 * Shows which plugin library a scan is opening. Create loads the layout and finds the label, then
 * ExaminingPlugin puts each path's file name there and paints at once, while PluginExamined does
 * nothing.
 */
#include "dialogs/ExaminingPlugins.h"

#include <wx/log.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

wxIMPLEMENT_DYNAMIC_CLASS(CExaminingPlugins, wxDialog);

namespace
{
const char kLayoutName[] = "ID_EXAMINEPROGRESS";
} // namespace

CExaminingPlugins::CExaminingPlugins(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style)
{
    Create(parent, id, pos, size, style);
}

bool CExaminingPlugins::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxXmlResource::Get()->LoadDialog(this, parent, kLayoutName))
    {
        wxLogError("Missing wxXmlResource::Get()->Load() in OnInit()?");
        return wxDialog::Create(parent, id, wxString(), pos, size, style);
    }
    SetId(id);
    SetSize(size);
    if (pos != wxDefaultPosition)
        Move(pos);
    m_pPluginName = wxDynamicCast(FindWindow(XRCID("ID_PLUGNAME")), wxStaticText);
    return true;
}

void CExaminingPlugins::ExaminingPlugin(const wxString& path)
{
    // A slash takes precedence: "lib/a.dll" and "lib\a.dll" both give "a.dll". A path without
    // either separator is kept whole, as AfterLast then returns the full string.
    const wxString name = path.Find('/') != wxNOT_FOUND ? path.AfterLast('/') : path.AfterLast('\\');
    // Null when the layout was missing or has no such label.
    if (m_pPluginName)
        m_pPluginName->SetLabel(name);
    Layout();
    // The scan gives the event loop no turn, so the window paints itself now.
    Refresh();
    Update();
}

void CExaminingPlugins::PluginExamined(const CPluginData&)
{
    // The window names only the library being opened.
}

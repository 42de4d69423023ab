/*
 * Fills an already constructed dialog from the XRC resources; caption, pos, size and style serve
 * only the fallback, since a loaded layout brings its own.
 */
#include "dialogs/DialogLayout.h"

#include <wx/log.h>
#include <wx/xrc/xmlres.h>

bool LoadDialogLayout(wxDialog* dialog, wxWindow* parent, const char* layoutName, wxWindowID id,
                      const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxXmlResource::Get()->LoadDialog(dialog, parent, layoutName))
    {
        wxLogError("Missing wxXmlResource::Get()->Load() in OnInit()?");
        dialog->Create(parent, id, caption, pos, size, style);
        return false;
    }
    dialog->SetId(id);
    return true;
}

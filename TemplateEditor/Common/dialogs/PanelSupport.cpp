/*
 * Loads panel layouts from XRC and routes property edits to the current template: a changed name
 * becomes a command, and ownership of that command passes to the template.
 */
#include "dialogs/PanelSupport.h"

#include <wx/log.h>
#include <wx/panel.h>
#include <wx/xrc/xmlres.h>

#include "app/EditorApp.h"
#include "model/BaseControlState.h"
#include "model/ControlSettingCommands.h"
#include "model/EditorTemplate.h"
#include "model/PlacedControl.h"

bool LoadPanelLayout(wxPanel* panel, wxWindow* parent, const wxString& resource, bool report)
{
    if (wxXmlResource::Get()->LoadPanel(panel, parent, resource))
        return true;
    if (report)
        wxLogError("Missing wxXmlResource::Get()->Load() in OnInit()?");
    panel->Create(parent);
    return false;
}

void SubmitToCurrentTemplate(std::unique_ptr<ICommand> command)
{
    if (CEditorTemplate* current = wxGetApp().GetCurrentTemplate())
        current->SubmitCommand(std::move(command));
}

void SubmitNameChange(CPlacedControl* control, const wxString& text)
{
    // A null control and a control without a state both end up as a null state here, so one test
    // below covers both and no command is built.
    const CBaseControlState* state = control != nullptr ? control->GetState() : nullptr;
    if (state != nullptr && text != state->GetName())
        SubmitToCurrentTemplate(std::make_unique<CSetNameCommand>(control, text, true));
}

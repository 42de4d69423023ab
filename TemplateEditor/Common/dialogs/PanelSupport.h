#pragma once

#include <memory>

#include <wx/string.h>

class CPlacedControl;
class ICommand;
class wxPanel;
class wxWindow;

// Loads the property panel's layout (an XRC panel resource) into the panel object. When the
// resource cannot be loaded the panel becomes an empty panel of the parent, so that it can still
// be added to the settings window; with report, the failure also goes to the error log. False
// when the layout was missing.
bool LoadPanelLayout(wxPanel* panel, wxWindow* parent, const wxString& resource, bool report);

// Hands a command of a property panel to the main frame's current template. Nothing happens
// without a template. The command's refresh may repaint or empty the settings window: callers
// touch nothing of the panel's state that a rebuild could free afterwards.
void SubmitToCurrentTemplate(std::unique_ptr<ICommand> command);

// A name field's text changed: a CSetNameCommand for the control when the text differs from the
// state's name (so reloading the field from the state makes none).
void SubmitNameChange(CPlacedControl* control, const wxString& text);

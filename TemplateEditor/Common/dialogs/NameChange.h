#pragma once

#include <memory>

#include <wx/string.h>

#include "model/Command.h"

class CPlacedControl;

// The command of a name field whose text changed: CSetNameCommand for the control when the text
// differs from the state's name, else null (so reloading the field from the state makes none).
std::unique_ptr<ICommand> MakeNameChangeCommand(CPlacedControl* control, const wxString& text);

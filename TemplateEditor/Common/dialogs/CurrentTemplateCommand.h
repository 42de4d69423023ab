#pragma once

#include <memory>

class ICommand;

// Hands a template dialog's command to the main frame's current template, which does it and
// records it for undo. False, with the command dropped, when there is no current template (the
// dialogs are only opened over one).
bool SubmitToCurrentTemplate(std::unique_ptr<ICommand> command);

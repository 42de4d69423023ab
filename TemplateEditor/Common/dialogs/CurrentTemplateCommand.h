#pragma once

#include <memory>

class CEditorTemplate;
class ICommand;

// The template dialogs (template settings, port groups, keyboard zone) edit the template they were
// opened over, which need not be the current one when they close: a dump received meanwhile
// becomes the current template.

// The template a dialog opened now edits: the main frame's current template (null: none).
CEditorTemplate* TemplateToEdit();

// Whether the template a dialog was opened over is still open, so that its records may be read.
bool IsStillOpen(const CEditorTemplate* owner);

// Hands a template dialog's command to the template the dialog was opened over, which does it and
// records it for undo; the frame's menus and title then show the current template again. False,
// with the command dropped, when that template is no longer open (or there was none).
bool SubmitToTemplate(CEditorTemplate* owner, std::unique_ptr<ICommand> command);

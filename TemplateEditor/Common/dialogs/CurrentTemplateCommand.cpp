#include "dialogs/CurrentTemplateCommand.h"

#include "app/EditorApp.h"
#include "model/Command.h"
#include "model/EditorTemplate.h"

bool SubmitToCurrentTemplate(std::unique_ptr<ICommand> command)
{
    CEditorTemplate* current = wxGetApp().GetCurrentTemplate();
    if (current == nullptr)
        return false;
    current->SubmitCommand(std::move(command));
    return true;
}

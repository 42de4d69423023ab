#include "dialogs/CurrentTemplateCommand.h"

#include "app/EditorApp.h"
#include "model/Command.h"
#include "model/EditorTemplate.h"

CEditorTemplate* TemplateToEdit()
{
    return wxGetApp().GetCurrentTemplate();
}

bool IsStillOpen(const CEditorTemplate* owner)
{
    return owner != nullptr && wxGetApp().IsTemplateOpen(owner);
}

bool SubmitToTemplate(CEditorTemplate* owner, std::unique_ptr<ICommand> command)
{
    if (!IsStillOpen(owner))
        return false;
    owner->SubmitCommand(std::move(command));
    // The submit showed the owner's history in the Edit menu and its name in the title.
    CEditorTemplate* current = wxGetApp().GetCurrentTemplate();
    if (current != nullptr && current != owner)
        current->UpdateFrame();
    return true;
}

/*
 * Forwards each call to the owned children, walking the list forwards or backwards to suit the
 * call; with no children, Do and Undo have no effect and Refresh answers true.
 */
#include "model/MetaCommand.h"

#include <utility>

CMetaCommand::CMetaCommand(const wxString& name)
    : m_name(name)
{
}

void CMetaCommand::Add(std::unique_ptr<ICommand> child)
{
    if (child)
        m_children.push_back(std::move(child));
}

void CMetaCommand::Do()
{
    for (const auto& child : m_children)
        child->Do();
}

void CMetaCommand::Undo()
{
    for (auto child = m_children.rbegin(); child != m_children.rend(); ++child)
        (*child)->Undo();
}

bool CMetaCommand::Refresh(bool undone)
{
    // The child's call stands left of the &&, so an earlier false never keeps a later child from
    // being asked.
    bool refreshed = true;
    if (undone)
    {
        for (const auto& child : m_children)
            refreshed = child->Refresh(true) && refreshed;
    }
    else
    {
        for (auto child = m_children.rbegin(); child != m_children.rend(); ++child)
            refreshed = (*child)->Refresh(false) && refreshed;
    }
    return refreshed;
}

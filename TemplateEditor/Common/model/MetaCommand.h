#pragma once

#include <memory>
#include <vector>

#include "model/Command.h"

// A named command made of other commands: done in the order they were added, undone in reverse.
class CMetaCommand : public ICommand
{
public:
    explicit CMetaCommand(const wxString& name);

    // Appends child, which the compound command owns from now on. Children are added before the
    // command is first done.
    void Add(std::unique_ptr<ICommand> child);

    void Do() override;
    void Undo() override;
    // Asks every child, the one that ran last first; false when any child answers false.
    bool Refresh(bool undone) override;
    wxString GetName() const override { return m_name; }

private:
    std::vector<std::unique_ptr<ICommand>> m_children;
    wxString m_name;
};

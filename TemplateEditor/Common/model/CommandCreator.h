#pragma once

#include <memory>

#include "model/Command.h"

class CPlacedControl;

// Makes the command that sets a value of a control; a number field holds one and submits its
// command when the value is committed. Creators are static objects that live for the whole run,
// so they are never deleted through this interface.
class ICommandCreator
{
public:
    virtual std::unique_ptr<ICommand> Create(CPlacedControl* control, int value) = 0;

protected:
    ~ICommandCreator() = default;
};

// The creator of the command class T, which is constructed from (control, value).
template <class T>
class CommandCreator : public ICommandCreator
{
public:
    std::unique_ptr<ICommand> Create(CPlacedControl* control, int value) override
    {
        return std::make_unique<T>(control, value);
    }
};

#pragma once

// A property panel that wants to hear of a change that a command made to the control it shows.
class IObserver
{
public:
    virtual ~IObserver() = default;
    virtual void Notify() = 0;
};

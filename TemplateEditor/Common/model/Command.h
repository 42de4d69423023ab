#pragma once

#include <wx/string.h>

// One undoable change to a template. A template's command history runs Do once, then Undo and
// Do again any number of times, and owns the command until it drops it. A command keeps inside
// itself everything its Undo needs.
class ICommand
{
public:
    virtual ~ICommand() = default;

    // Applies the change, first remembering what Undo must restore.
    virtual void Do() = 0;
    // Restores everything Do changed.
    virtual void Undo() = 0;
    // Called after an Undo (undone true) and after a Do run again by Redo (undone false): brings
    // the selection or the control settings window up to date as the command needs. False asks
    // the history to hide the control settings window.
    virtual bool Refresh(bool undone) = 0;
    // Shown in the Undo and Redo menu items.
    virtual wxString GetName() const = 0;
};

/*
 * Keeps copied controls in one program-wide store and builds the composite commands that delete,
 * cut, paste, swap and move them. Copying pairs each placed control with a state of its own, so
 * later edits to the template do not alter what was copied. Swap and move take such copies into
 * local lists and leave the clipboard alone, whereas cut fills it. Pasting matches sources and
 * targets by position in their lists, not by control index.
 */
#include "model/Clipboard.h"

#include <algorithm>

#include "model/BaseControlState.h"
#include "model/ClearCommand.h"
#include "model/PasteCommand.h"
#include "model/PlacedControl.h"
#include "model/Selection.h"

namespace
{
struct Clipboard
{
    CSelection controls;
    ControlStateList states;
};

Clipboard& TheClipboard()
{
    // Built on the first call; later calls return the same object.
    static Clipboard clipboard;
    return clipboard;
}

// The name, with "s" for more than one control.
wxString CountedName(const wxString& name, std::size_t count)
{
    return count > 1 ? name + "s" : name;
}

// Compares indexes rather than pointers, since two lists may hold different objects for the same
// control.
bool HoldsIndex(const CSelection& list, int index)
{
    return std::any_of(list.begin(), list.end(),
                       [index](const CPlacedControl* control) { return control->GetIndex() == index; });
}
} // namespace

void CopyToClipboard(const CSelection& list)
{
    Clipboard& clipboard = TheClipboard();
    CopyControls(list, clipboard.controls, clipboard.states);
}

void ClearClipboard()
{
    Clipboard& clipboard = TheClipboard();
    ClearClipboardContents(clipboard.controls, clipboard.states);
}

const CSelection& GetClipboardControls()
{
    return TheClipboard().controls;
}

bool CanPasteClipboardOnto(const CSelection& targets)
{
    return TheClipboard().controls.CanPasteOnto(targets);
}

std::unique_ptr<CMetaCommand> CreateDeleteCommand(const CSelection& list)
{
    auto command = std::make_unique<CMetaCommand>(CountedName("Delete Control", list.size()));
    AddClearCommands(list, *command);
    return command;
}

std::unique_ptr<CMetaCommand> CreateCutCommand(const CSelection& list)
{
    Clipboard& clipboard = TheClipboard();
    return CreateCutCommandInto(list, clipboard.controls, clipboard.states);
}

std::unique_ptr<CMetaCommand> CreatePasteCommand(const CSelection& targets)
{
    return CreatePasteCommandFrom(targets, TheClipboard().controls);
}

std::unique_ptr<CMetaCommand> CreateSwapCommand(const CSelection& a, const CSelection& b)
{
    // Both lists are copied before either paste is built. With X on a and Y on b, b is given X and
    // a is given Y.
    CSelection copyOfA;
    ControlStateList statesOfA;
    CopyControls(a, copyOfA, statesOfA);
    CSelection copyOfB;
    ControlStateList statesOfB;
    CopyControls(b, copyOfB, statesOfB);

    auto command = std::make_unique<CMetaCommand>("Swap controls");
    command->Add(CreatePasteCommandFrom(b, copyOfA));
    command->Add(CreatePasteCommandFrom(a, copyOfB));
    return command;
}

std::unique_ptr<CMetaCommand> CreateMoveCommand(const CSelection& source, const CSelection& destination)
{
    CSelection copyOfSource;
    ControlStateList states;
    CopyControls(source, copyOfSource, states);

    // Controls that are also destinations (a group moved onto itself in part) are not reset, or
    // they would lose the state just moved onto them.
    CSelection cleared;
    // Moving controls 1 and 2 onto 2 and 3 puts only 1 in the cleared list: 2 gets the old state
    // of 1, 3 gets that of 2, and 1 ends up blank.
    for (const CPlacedControl* control : source)
    {
        if (!HoldsIndex(destination, control->GetIndex()))
            cleared.Add(control);
    }

    auto command = std::make_unique<CMetaCommand>("Move control");
    command->Add(CreatePasteCommandFrom(destination, copyOfSource));
    command->Add(CreateDeleteCommand(cleared));
    return command;
}

std::unique_ptr<CMetaCommand> CreateAssignImportedControlCommand(CPlacedControl* target,
                                                                 const CBaseControlState& state)
{
    auto command = std::make_unique<CMetaCommand>("Assign Imported Control");
    command->Add(std::make_unique<CPasteCommand>(target, state));
    return command;
}

void CopyControls(const CSelection& list, CSelection& selection, ControlStateList& states)
{
    // Without this test, the clearing below would empty the very list that is to be copied.
    if (&list == &selection)
        return; // already its own copy
    ClearClipboardContents(selection, states);
    for (const CPlacedControl* control : list)
    {
        const CBaseControlState* state = control->GetState();
        // A control without a state gets a default one, so both lists keep the same length and
        // order.
        states.push_back(state ? std::make_unique<CBaseControlState>(*state) : std::make_unique<CBaseControlState>());
        CPlacedControl copy(control->GetIndex());
        // The pointer stays good as the list grows, because the vector moves the owning pointers
        // and not the states themselves.
        copy.SetState(states.back().get());
        selection.Add(&copy);
    }
}

void ClearClipboardContents(CSelection& selection, ControlStateList& states)
{
    // The placed controls go first, as they point into the states deleted next.
    selection.Clear();
    states.clear();
}

void AddClearCommands(const CSelection& list, CMetaCommand& command)
{
    for (CPlacedControl* control : list)
        command.Add(std::make_unique<CClearCommand>(control));
}

std::unique_ptr<CMetaCommand> CreatePasteCommandFrom(const CSelection& targets, const CSelection& sources)
{
    auto command = std::make_unique<CMetaCommand>(CountedName("Paste Control", targets.size()));
    // The shorter list decides: three targets and two sources give two pastes, and the third
    // target is left alone. The command's name still counts all three targets.
    const std::size_t pairs = std::min(targets.size(), sources.size());
    for (std::size_t i = 0; i < pairs; ++i)
    {
        const CBaseControlState* state = sources[i]->GetState();
        // A source without a state adds no paste, so its target keeps what it has.
        if (state)
            command->Add(std::make_unique<CPasteCommand>(targets[i], *state));
    }
    return command;
}

std::unique_ptr<CMetaCommand> CreateCutCommandInto(const CSelection& list, CSelection& selection,
                                                   ControlStateList& states)
{
    // The copy is made while the command is being built, so the selection is filled even before
    // the cut is run.
    CopyControls(list, selection, states);
    auto command = std::make_unique<CMetaCommand>(CountedName("Cut Control", list.size()));
    AddClearCommands(list, *command);
    return command;
}

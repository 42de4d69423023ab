#pragma once

#include <memory>
#include <vector>

#include "model/MetaCommand.h"

class CBaseControlState;
class CPlacedControl;
class CSelection;

// The program's own clipboard of copied controls (not the system's) and the commands that act on
// lists of placed controls. A list is a selection, in the order its controls were added.
//
// The clipboard is a selection of placed controls, in copy order, each carrying the index it was
// copied from and bound to its copied state, and the list of those states, which it owns. It lives
// from start-up to exit and changes only on a copy or cut and on ClearClipboard.
//
// The builders only build: the caller submits the command to the current template's history.

// Copies of control states, owned; a selection's placed controls point into them.
using ControlStateList = std::vector<std::unique_ptr<CBaseControlState>>;

// Replaces the clipboard's contents with copies of the list's states.
void CopyToClipboard(const CSelection& list);
// Empties the clipboard (the main frame's destructor).
void ClearClipboard();
// The copied controls, in copy order, bound to the copied states.
const CSelection& GetClipboardControls();
// Whether the clipboard can be pasted onto the targets, position by position: same length, no
// imported target, every target accepts the state at its position.
bool CanPasteClipboardOnto(const CSelection& targets);

// "Delete Control" ("Delete Controls" for more than one): one clear per control, in list order.
std::unique_ptr<CMetaCommand> CreateDeleteCommand(const CSelection& list);
// Copies the list to the clipboard now, then builds "Cut Control" ("Cut Controls"). Undoing the
// cut leaves the clipboard as the cut left it.
std::unique_ptr<CMetaCommand> CreateCutCommand(const CSelection& list);
// The clipboard pasted onto the targets: the i-th copied control onto the i-th target.
std::unique_ptr<CMetaCommand> CreatePasteCommand(const CSelection& targets);
// "Swap controls": the states of a go onto b, those of b onto a.
std::unique_ptr<CMetaCommand> CreateSwapCommand(const CSelection& a, const CSelection& b);
// "Move control": the destinations take the sources' states, then the sources are reset. A source
// that is also a destination keeps the state it receives.
std::unique_ptr<CMetaCommand> CreateMoveCommand(const CSelection& source, const CSelection& destination);
// "Assign Imported Control": the imported state pasted onto the target.
std::unique_ptr<CMetaCommand> CreateAssignImportedControlCommand(CPlacedControl* target,
                                                                 const CBaseControlState& state);

// The pieces the builders share.
// Empties selection and states, then copies the list's states into states, each bound to a
// placed control of the same index, added to selection.
void CopyControls(const CSelection& list, CSelection& selection, ControlStateList& states);
// Empties the selection and deletes the states.
void ClearClipboardContents(CSelection& selection, ControlStateList& states);
// Appends one clear per control of the list, in list order.
void AddClearCommands(const CSelection& list, CMetaCommand& command);
// "Paste Control" ("Paste Controls" for more than one target): target i takes a copy (made now)
// of the state of source i, as far as both lists go.
std::unique_ptr<CMetaCommand> CreatePasteCommandFrom(const CSelection& targets, const CSelection& sources);
// The cut, with its copy going to the given selection and states.
std::unique_ptr<CMetaCommand> CreateCutCommandInto(const CSelection& list, CSelection& selection,
                                                   ControlStateList& states);

#pragma once

#include <cstddef>
#include <vector>

class CBaseControlState;
class CEditorTemplate;
class CPlacedControl;

// An ordered set of placed controls: the panel's selection, the control under the pointer, the
// dragged controls and the clipboard's copied controls. It owns clones of what is added (Add
// stores CPlacedControl::Clone) and deletes what it removes or still holds. Two placed controls
// are the same control when both index and state agree; a selection holds each index once.
// Copies clone every element, so two selections never share (or delete) a placed control.
class CSelection
{
public:
    CSelection() = default;
    CSelection(const CSelection& other);
    CSelection& operator=(const CSelection& other);
    ~CSelection();

    // Appends a clone unless a control with the same index is present (whatever its state).
    void Add(const CPlacedControl* control);
    // Adds every control of other in its order; returns other's size.
    int AddAll(const CSelection& other);
    // Deletes the first element that is the same control (index and state); nothing otherwise.
    void Remove(const CPlacedControl* control);
    bool Contains(const CPlacedControl* control) const;
    void Clear();

    // Same size, and every index of this selection is among other's.
    bool HasSameIndexes(const CSelection& other) const;
    bool DiffersFrom(const CSelection& other) const { return !other.HasSameIndexes(*this); }
    // Becomes a copy of other unless both hold the same indexes (then keeps its own order).
    void Assign(const CSelection& other);

    // Some element is one of the template's imported controls (device profile).
    bool ContainsImportedControl() const;
    // These controls' states can be pasted onto targets, position by position: same size, no
    // imported target, and the device profile accepts every pair.
    bool CanPasteOnto(const CSelection& targets) const;
    // Exactly one control: opens (or refreshes) its settings and returns 0. Otherwise opens
    // nothing and returns size - 1 (0 for an empty selection).
    int OpenEditor();
    // A new selection of the same indexes, in order, bound to the template's states of those
    // indexes; the caller owns it.
    CSelection* BindToTemplate(CEditorTemplate* target) const;

    std::size_t size() const { return m_controls.size(); }
    bool empty() const { return m_controls.empty(); }
    CPlacedControl* operator[](std::size_t index) const { return m_controls[index]; }
    std::vector<CPlacedControl*>::const_iterator begin() const { return m_controls.begin(); }
    std::vector<CPlacedControl*>::const_iterator end() const { return m_controls.end(); }

private:
    bool HasIndex(int index) const;

    std::vector<CPlacedControl*> m_controls; // owned
};

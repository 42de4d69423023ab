/*
 * Keeps an ordered list of owned control clones and the comparisons the editor makes between such
 * lists. Everything that enters goes through Add, which clones the control and refuses an index
 * already held; copying, assignment and BindToTemplate rely on this. Remove and Clear delete what
 * they drop.
 */
#include "model/Selection.h"

#include <algorithm>

#include "model/DeviceProfile.h"
#include "model/EditorTemplate.h"
#include "model/ModelServices.h"
#include "model/PlacedControl.h"

namespace
{
// Stricter than the index test in Add: a held control with the same index but another state blocks
// adding, yet Contains and Remove do not find it.
bool IsSameControl(const CPlacedControl* a, const CPlacedControl* b)
{
    return a->GetIndex() == b->GetIndex() && a->GetState() == b->GetState();
}
} // namespace

CSelection::CSelection(const CSelection& other)
{
    AddAll(other);
}

CSelection& CSelection::operator=(const CSelection& other)
{
    // Without this test, self-assignment would delete the very controls it is about to copy.
    if (&other != this)
    {
        Clear();
        AddAll(other);
    }
    return *this;
}

CSelection::~CSelection()
{
    Clear();
}

bool CSelection::HasIndex(int index) const
{
    return std::any_of(m_controls.begin(), m_controls.end(),
                       [index](const CPlacedControl* held) { return held->GetIndex() == index; });
}

void CSelection::Add(const CPlacedControl* control)
{
    if (control && !HasIndex(control->GetIndex()))
        m_controls.push_back(control->Clone());
}

int CSelection::AddAll(const CSelection& other)
{
    const std::size_t count = other.m_controls.size();
    for (std::size_t i = 0; i < count; ++i)
        Add(other.m_controls[i]);
    // Counts the controls offered, not those added: offering indexes 3 and 5 to a selection that
    // holds 5 adds one and returns 2.
    return static_cast<int>(count);
}

void CSelection::Remove(const CPlacedControl* control)
{
    if (!control)
        return;
    const auto found = std::find_if(m_controls.begin(), m_controls.end(),
                                    [control](const CPlacedControl* held) { return IsSameControl(held, control); });
    if (found == m_controls.end())
        return;
    // The vector holds plain pointers, so erasing alone would leave the clone allocated.
    delete *found;
    m_controls.erase(found);
}

bool CSelection::Contains(const CPlacedControl* control) const
{
    return control && std::any_of(m_controls.begin(), m_controls.end(),
                                  [control](const CPlacedControl* held) { return IsSameControl(held, control); });
}

void CSelection::Clear()
{
    for (CPlacedControl* control : m_controls)
        delete control;
    m_controls.clear();
}

bool CSelection::HasSameIndexes(const CSelection& other) const
{
    if (m_controls.size() != other.m_controls.size())
        return false;
    // One direction is enough: no index occurs twice and the sizes are equal, so 3, 5 and 5, 3
    // match.
    return std::all_of(m_controls.begin(), m_controls.end(),
                       [&other](const CPlacedControl* held) { return other.HasIndex(held->GetIndex()); });
}

void CSelection::Assign(const CSelection& other)
{
    // With equal indexes nothing is taken over, not even states that differ; use plain assignment
    // to get those.
    if (!HasSameIndexes(other))
        *this = other;
}

bool CSelection::ContainsImportedControl() const
{
    IDeviceProfile& profile = GetDeviceProfile();
    return std::any_of(m_controls.begin(), m_controls.end(),
                       [&profile](const CPlacedControl* held) { return profile.IsImportedControl(held->GetIndex()); });
}

bool CSelection::CanPasteOnto(const CSelection& targets) const
{
    if (targets.empty() || targets.ContainsImportedControl() || targets.size() != size())
        return false;
    IDeviceProfile& profile = GetDeviceProfile();
    // Pairs go by position, so the order in which both selections were built decides which state
    // meets which target.
    for (std::size_t i = 0; i < size(); ++i)
    {
        if (!profile.CanAssignState(targets.m_controls[i], m_controls[i]->GetState()))
            return false;
    }
    return true;
}

int CSelection::OpenEditor()
{
    if (m_controls.empty())
        return 0;
    if (m_controls.size() > 1)
        return static_cast<int>(m_controls.size()) - 1;
    m_controls.front()->Edit(false);
    return 0;
}

CSelection* CSelection::BindToTemplate(CEditorTemplate* target) const
{
    CSelection* bound = new CSelection;
    for (const CPlacedControl* held : m_controls)
    {
        // A temporary on the stack is enough because Add stores a clone. Without a target, the
        // controls are bound to a null state.
        CPlacedControl control(held->GetIndex());
        control.SetState(target ? target->GetControlState(held->GetIndex()) : nullptr);
        bound->Add(&control);
    }
    return bound;
}

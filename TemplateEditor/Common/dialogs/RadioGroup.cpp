/*
 * Maps radio buttons found by name to integer settings through one list of button and value pairs.
 * Find fills that list and has to run first, since the other methods only walk it; with an empty
 * list they find and change nothing, apart from a hidden radio being switched on.
 */
#include "dialogs/RadioGroup.h"

#include <wx/radiobut.h>

namespace
{
wxRadioButton* FindRadio(wxWindow* panel, const char* name)
{
    return wxDynamicCast(panel->FindWindow(name), wxRadioButton);
}
} // namespace

bool CRadioGroup::Find(wxWindow* panel, std::initializer_list<Item> items, const char* noneName)
{
    // The list does not own the buttons, so a repeated call can drop the old entries and bind to
    // another panel.
    m_radios.clear();
    // A missing radio does not end the search: those found stay usable although the result is
    // false.
    bool complete = true;
    for (const Item& item : items)
    {
        wxRadioButton* radio = FindRadio(panel, item.name);
        if (radio != nullptr)
            m_radios.emplace_back(radio, item.value);
        else
            complete = false;
    }
    m_pNone = noneName != nullptr ? FindRadio(panel, noneName) : nullptr;
    return complete && (noneName == nullptr || m_pNone != nullptr);
}

void CRadioGroup::Select(int value)
{
    if (wxRadioButton* radio = GetRadio(value))
    {
        radio->SetValue(true);
        return;
    }
    if (m_pNone != nullptr)
        m_pNone->SetValue(true);
    for (const auto& entry : m_radios)
        entry.first->SetValue(false);
}

bool CRadioGroup::GetValue(int windowId, int& value) const
{
    for (const auto& entry : m_radios)
    {
        if (entry.first->GetId() == windowId)
        {
            value = entry.second;
            return true;
        }
    }
    return false;
}

wxRadioButton* CRadioGroup::GetRadio(int value) const
{
    for (const auto& entry : m_radios)
    {
        if (entry.second == value)
            return entry.first;
    }
    return nullptr;
}

void CRadioGroup::Enable(bool enable)
{
    for (const auto& entry : m_radios)
        entry.first->Enable(enable);
}

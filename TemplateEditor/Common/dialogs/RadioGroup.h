#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

class wxRadioButton;
class wxWindow;

// The radio buttons of one group of a panel's layout, each standing for one value of a setting.
// A group may also hold a hidden radio that stands for no value: selecting it is the only way to
// turn every visible radio of the group off, since a shown group always has one radio on.
class CRadioGroup
{
public:
    struct Item
    {
        const char* name; // the radio's name in the layout
        int value;
    };

    // Looks the radios up by name among the panel's windows; false when any is missing, or when
    // a hidden radio is named and missing.
    bool Find(wxWindow* panel, std::initializer_list<Item> items, const char* noneName = nullptr);

    // Turns the radio of value on; without one, turns every radio off (the hidden radio on).
    void Select(int value);
    // Whether the window id is one of the group's radios (the hidden one is not), and its value.
    bool GetValue(int windowId, int& value) const;
    // The radio of value, or null.
    wxRadioButton* GetRadio(int value) const;
    void Enable(bool enable);

private:
    std::vector<std::pair<wxRadioButton*, int>> m_radios;
    wxRadioButton* m_pNone = nullptr;
};

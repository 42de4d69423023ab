#pragma once

#include <vector>

#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/string.h>

class AutoCompleteWords;
class CAutoCompleteMenu;
class wxTextCtrl;

// Whether completion is wanted at the moment (a preference, say).
class IAutoCompleteCondition
{
public:
    virtual ~IAutoCompleteCondition() = default;
    virtual bool ShouldAutoComplete() = 0;
};

// The list of the completion popup. It has the keyboard while the popup shows: the keys that
// edit the text go on to the watched text field, the others choose a row or hide the popup.
class CAutoCompleteListCtrl : public wxListView
{
public:
    CAutoCompleteListCtrl(CAutoCompleteMenu* menu, wxTextCtrl* text);

private:
    void OnChar(wxKeyEvent& event);
    void OnActivated(wxListEvent& event);

    CAutoCompleteMenu* m_pMenu;
    wxTextCtrl* m_pText;
};

// The completion popup of a name field: while the user types, the words of the list that
// complete the last word of the field show under it (at most 20); choosing one completes the
// word. Nothing in this edition creates it.
class CAutoCompleteMenu : public wxFrame
{
public:
    // maxLength is the longest text the field takes (-1: no limit); condition may be null (always
    // complete) and is not owned. The words are read as the user types, so they must outlive the
    // popup.
    CAutoCompleteMenu(wxWindow* parent, wxTextCtrl* text, int maxLength, IAutoCompleteCondition* condition,
                      const AutoCompleteWords& words);
    ~CAutoCompleteMenu() override;

    // The matches of the word that fit the field; shows the popup with them, or hides it when
    // there are none.
    void UpdateMatches(const wxString& word);
    // The field's text with its last word replaced by the match.
    wxString CompleteText(const wxString& match) const;
    // Completes the field with the match of the row and hides the popup.
    void ActivateRow(long row);
    // Gives the keyboard back to the field.
    void FocusText();

    const std::vector<wxString>& GetMatches() const { return m_matches; }
    CAutoCompleteListCtrl* GetList() const { return m_pList; }

private:
    void OnTextChanged(wxCommandEvent& event);
    void OnTextDestroyed(wxWindowDestroyEvent& event);
    void OnActivate(wxActivateEvent& event);
    void ShowBelowText();

    wxWindow* m_pParent;
    wxTextCtrl* m_pText;
    CAutoCompleteListCtrl* m_pList;
    std::vector<wxString> m_matches;
    wxString m_lastText;
    int m_maxLength;
    IAutoCompleteCondition* m_pCondition;
    const AutoCompleteWords& m_words;
};

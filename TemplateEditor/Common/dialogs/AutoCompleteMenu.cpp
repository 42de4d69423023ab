/*
 * Completes the last word of a text field from a word list shown in a popup. A text event leads
 * through OnTextChanged to UpdateMatches, which filters the words, fills the list and moves the
 * keyboard to it. The list sends typed characters back to the field, which raises the next text
 * event and so narrows the matches. Choosing a row ends in ActivateRow, which writes the completed
 * text and returns the focus. m_lastText keeps unchanged text from opening the popup again, and
 * m_pText turns null when the field is destroyed first.
 */
#include "dialogs/AutoCompleteMenu.h"

#include <algorithm>

#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "app/AutoCompleteWords.h"

namespace
{
// Limits the rows, not m_matches, which keeps every match that fits.
const std::size_t kMaxShownMatches = 20;
// The popup stands this far below the field's top, and its column is this much narrower than
// the field.
const int kDropBelowField = 20;
const int kColumnInset = 22;

// The text after its last blank: the word being typed.
wxString LastWord(const wxString& text)
{
    // "Bass Cu" gives "Cu"; "Bass " gives an empty word.
    const int blank = text.Find(' ', true);
    return blank == wxNOT_FOUND ? text : text.Mid(static_cast<size_t>(blank) + 1);
}
} // namespace

CAutoCompleteListCtrl::CAutoCompleteListCtrl(CAutoCompleteMenu* menu, wxTextCtrl* text)
    : wxListView(menu, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL),
      m_pMenu(menu),
      m_pText(text)
{
    Bind(wxEVT_CHAR, &CAutoCompleteListCtrl::OnChar, this);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &CAutoCompleteListCtrl::OnActivated, this);
}

void CAutoCompleteListCtrl::OnChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    switch (key)
    {
    case WXK_BACK:
    case WXK_DELETE:
    {
        const wxString text = m_pText->GetValue();
        if (!text.empty())
        {
            // ChangeValue raises no text event, so the matches are refreshed by the call below.
            // Both keys take off the last character, since typing through the list always happens
            // at the end of the text.
            m_pText->ChangeValue(text.Left(text.length() - 1));
            m_pText->SetInsertionPointEnd();
            m_pMenu->UpdateMatches(LastWord(m_pText->GetValue()));
        }
        break;
    }
    case WXK_TAB:
    case WXK_ESCAPE:
        // Hidden before the focus moves: the popup then loses its activation while not shown, and
        // OnActivate has nothing left to do.
        m_pMenu->Hide();
        m_pMenu->FocusText();
        break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        // With a row selected, the skipped key lets the list raise its activation event, which
        // arrives in OnActivated.
        if (GetFirstSelected() == -1)
            m_pMenu->ActivateRow(0);
        else
            event.Skip();
        break;
    case WXK_LEFT:
    case WXK_UP:
    case WXK_RIGHT:
    case WXK_DOWN:
        event.Skip();
        break;
    // AppendText raises wxEVT_TEXT, so OnTextChanged refreshes the matches without a call from
    // here.
    default:
        // Every other key types into the field.
        if (event.GetUnicodeKey() != WXK_NONE && event.GetUnicodeKey() >= ' ')
            m_pText->AppendText(wxString(event.GetUnicodeKey()));
        else
            event.Skip();
        break;
    }
}

void CAutoCompleteListCtrl::OnActivated(wxListEvent& event)
{
    // Rows are inserted in the order of m_matches from 0, so the row number is also the index of
    // the match.
    m_pMenu->ActivateRow(event.GetIndex());
}

CAutoCompleteMenu::CAutoCompleteMenu(wxWindow* parent, wxTextCtrl* text, int maxLength,
                                     IAutoCompleteCondition* condition, const AutoCompleteWords& words)
    : wxFrame(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
              wxBORDER_NONE | wxFRAME_NO_TASKBAR | wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT, "frame"),
      m_pParent(parent),
      m_pText(text),
      m_pList(nullptr),
      m_maxLength(maxLength),
      m_pCondition(condition),
      m_words(words)
{
    m_pList = new CAutoCompleteListCtrl(this, text);
    // A field 200 wide gives a column of 178; below 42 the column stays at 20.
    m_pList->AppendColumn(wxString(), wxLIST_FORMAT_LEFT, std::max(text->GetSize().x - kColumnInset, 20));
    // Ahead of the field's own handlers; each event goes on to them.
    m_pText->Bind(wxEVT_TEXT, &CAutoCompleteMenu::OnTextChanged, this);
    m_pText->Bind(wxEVT_DESTROY, &CAutoCompleteMenu::OnTextDestroyed, this);
    Bind(wxEVT_ACTIVATE, &CAutoCompleteMenu::OnActivate, this);
}

CAutoCompleteMenu::~CAutoCompleteMenu()
{
    if (m_pText != nullptr)
    {
        m_pText->Unbind(wxEVT_TEXT, &CAutoCompleteMenu::OnTextChanged, this);
        m_pText->Unbind(wxEVT_DESTROY, &CAutoCompleteMenu::OnTextDestroyed, this);
    }
}

void CAutoCompleteMenu::OnTextDestroyed(wxWindowDestroyEvent& event)
{
    // Destroy events travel up from child windows too, so only the field's own event clears the
    // pointer.
    if (event.GetEventObject() == m_pText)
        m_pText = nullptr;
    event.Skip();
}

void CAutoCompleteMenu::OnTextChanged(wxCommandEvent& event)
{
    event.Skip();
    if (m_pText == nullptr || (m_pCondition != nullptr && !m_pCondition->ShouldAutoComplete()))
        return;
    const wxString text = m_pText->GetValue();
    if (text == m_lastText)
        return;
    m_lastText = text;
    UpdateMatches(LastWord(text));
}

void CAutoCompleteMenu::UpdateMatches(const wxString& word)
{
    m_matches.clear();
    for (const wxString& match : m_words.FindAutoCompleteMatches(word))
    {
        // The limit applies to the whole text, not to the word: with "Bass Cu" in the field and a
        // limit of 8, "Cut" fits as "Bass Cut" but "Cutoff" makes 11 characters and is dropped.
        wxString completed = CompleteText(match);
        completed.Trim(true);
        if (m_maxLength < 0 || static_cast<int>(completed.length()) <= m_maxLength)
            m_matches.push_back(match);
    }
    if (m_matches.empty())
    {
        Hide();
        return;
    }
    m_pList->DeleteAllItems();
    for (std::size_t i = 0; i < m_matches.size() && i < kMaxShownMatches; ++i)
        m_pList->InsertItem(static_cast<long>(i), m_matches[i]);
    // The first row is the current one, not selected: the arrows move on from it, and Return
    // without a selection takes it.
    m_pList->Focus(0);
    ShowBelowText();
}

wxString CAutoCompleteMenu::CompleteText(const wxString& match) const
{
    const wxString value = m_pText != nullptr ? m_pText->GetValue() : wxString();
    const int blank = value.Find(' ', true);
    wxString text = blank == wxNOT_FOUND ? wxString() : value.Left(static_cast<size_t>(blank));
    if (!text.empty())
        text += ' ';
    text += match;
    // A blank follows only if there is room for another character after it. "Bass Cut" has 8
    // characters: a limit of 10 adds the blank, a limit of 9 does not.
    if (m_maxLength < 0 || static_cast<int>(text.length()) < m_maxLength - 1)
        text += ' ';
    return text;
}

void CAutoCompleteMenu::ActivateRow(long row)
{
    // Covers Return on an empty list and a row of -1.
    if (m_pText == nullptr || row < 0 || static_cast<std::size_t>(row) >= m_matches.size())
        return;
    const wxString text = CompleteText(m_matches[static_cast<std::size_t>(row)]);
    m_lastText = text; // the completed text offers no further completion of itself
    m_pText->ChangeValue(text);
    m_pText->SetInsertionPointEnd();
    Hide();
    FocusText();
}

void CAutoCompleteMenu::FocusText()
{
    if (m_pText == nullptr)
        return;
    if (wxWindow* top = wxGetTopLevelParent(m_pText))
        top->Raise();
    m_pText->SetFocus();
    // The field selects all of its text when it takes the focus: the next key would replace it.
    m_pText->SetInsertionPointEnd();
}

// Needs a live field and a filled list.
void CAutoCompleteMenu::ShowBelowText()
{
    // The field's position is relative to its parent, while a top-level window is placed in screen
    // coordinates.
    const wxPoint below = m_pText->GetParent()->ClientToScreen(m_pText->GetPosition()) + wxPoint(0, kDropBelowField);
    SetPosition(below);
    const int rows = m_pList->GetItemCount();
    wxRect first;
    // 18 stands in when the list cannot give a row's rectangle. Three rows of 18 make a client
    // height of 58.
    const int rowHeight = rows > 0 && m_pList->GetItemRect(0, first) ? first.height : 18;
    SetClientSize(m_pText->GetSize().x, rowHeight * rows + 4);
    if (!IsShown())
        Show();
    Raise();
    // From here on the keys reach CAutoCompleteListCtrl::OnChar instead of the field.
    m_pList->SetFocus();
}

void CAutoCompleteMenu::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    // Switching to another window closes the popup. A popup already hidden by a choice or by
    // Escape is left alone, so the focus is not moved twice.
    if (!event.GetActive() && IsShown())
    {
        Hide();
        FocusText();
    }
}

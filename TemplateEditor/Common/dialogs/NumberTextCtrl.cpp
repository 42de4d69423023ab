#include "dialogs/NumberTextCtrl.h"

#include "app/EditorApp.h"
#include "model/CommandCreator.h"
#include "model/EditorTemplate.h"
#include "model/PlacedControl.h"

wxIMPLEMENT_DYNAMIC_CLASS(NumberTextCtrl, wxTextCtrl);

wxBEGIN_EVENT_TABLE(NumberTextCtrl, wxTextCtrl)
    EVT_TEXT(wxID_ANY, NumberTextCtrl::OnText)
    EVT_KILL_FOCUS(NumberTextCtrl::OnKillFocus)
    EVT_CHAR(NumberTextCtrl::OnChar)
wxEND_EVENT_TABLE()

void NumberTextCtrl::SetRange(int min, int max)
{
    m_min = min;
    m_max = max;
}

void NumberTextCtrl::SetCommandCreator(ICommandCreator* creator, CPlacedControl* control)
{
    m_pCreator = creator;
    m_pControl = control;
    SetWindowStyleFlag(GetWindowStyleFlag() | wxTE_PROCESS_ENTER);
}

void NumberTextCtrl::SetNumber(int value)
{
    if (m_bUncommitted)
        m_current = value;
    else
        ShowNumber(value);
}

void NumberTextCtrl::ShowNumber(int value)
{
    // ChangeValue, not SetValue: loading a field is not an edit and must not raise a text event.
    ChangeValue(wxString::Format("%d", value));
    m_current = value;
    m_bUncommitted = false;
}

int NumberTextCtrl::GetNumber() const
{
    long value = 0;
    GetValue().ToLong(&value, 10);
    return static_cast<int>(value);
}

bool NumberTextCtrl::IsValidNumber() const
{
    long value = 0;
    return GetValue().ToLong(&value, 10) && IsInRange(value);
}

bool NumberTextCtrl::IsInRange(long value) const
{
    if (m_min <= value && value <= m_max)
        return true;
    return m_min >= m_max && m_max <= value && value <= m_min;
}

void NumberTextCtrl::Commit()
{
    CEditorTemplate* target = nullptr;
    std::unique_ptr<ICommand> command;
    if (m_pCreator && IsValidNumber())
    {
        const int value = GetNumber();
        // Without an open template there is nothing to change: the field falls back to its value.
        // Nor when the control is no longer one of the current template's (a late focus loss
        // after another template became current): its command would sit in the wrong history.
        target = value != m_current ? wxGetApp().GetCurrentTemplate() : nullptr;
        if (target != nullptr && (m_pControl == nullptr || !target->HoldsControlState(m_pControl->GetState())))
            target = nullptr;
        if (target)
        {
            command = m_pCreator->Create(m_pControl, value);
            m_current = value;
        }
    }
    ShowNumber(m_current);
    // Submitted last: the command's refresh may empty the settings window that holds this field,
    // so nothing of the field is touched afterwards.
    if (command)
        target->SubmitCommand(std::move(command));
}

void NumberTextCtrl::OnText(wxCommandEvent& event)
{
    // Only the user's edits raise text events: the field's own loads use ChangeValue.
    m_bUncommitted = true;
    event.Skip();
}

void NumberTextCtrl::OnKillFocus(wxFocusEvent& event)
{
    Commit();
    event.Skip();
}

void NumberTextCtrl::OnChar(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_RETURN)
        Commit();
    event.Skip();
}

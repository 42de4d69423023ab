#include "dialogs/SnapValueDialog.h"

#include <wx/stattext.h>

#include "app/EditorApp.h"
#include "app/MainFrame.h"
#include "dialogs/NumberTextCtrl.h"
#include "model/BaseControlState.h"
#include "model/CommandCreator.h"
#include "model/ControlValueCommands.h"

wxIMPLEMENT_DYNAMIC_CLASS(CSnapValueDialog, wxPanel);

namespace
{
CommandCreator<CSetSnapshotValueCommand> snapshotCreator;
} // namespace

CSnapValueDialog::CSnapValueDialog(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                   long style)
{
    Create(parent, id, position, size, style);
}

void CSnapValueDialog::Notify()
{
    UpdateControls();
}

void CSnapValueDialog::CreateControls(wxWindow* parent)
{
    if (!LoadLayout(parent, "ID_SNAPVALUEDIALOG"))
        return;
    Find(m_pLabel, "ID_SNAPLABEL");
    FindNumberField(m_pValue, "Snapshot_Value");
    // Without automatic snapshots the value is what the control sends when the template starts.
    if (m_pLabel != nullptr && !wxGetApp().HasAutoSnapshot())
        m_pLabel->SetLabel("Default value:");
    Arrange(kFit | kSizeHints | kCentre);
}

void CSnapValueDialog::ControlChanged()
{
    BindNumberField(m_pValue, snapshotCreator);
    if (CMainFrame* frame = wxGetApp().GetMainFrame())
    {
        frame->SetValueObserver(this);
        frame->AddActionObserver(this);
    }
}

void CSnapValueDialog::LoadFields(const CBaseControlState& state)
{
    // Off value first: a reversed range is still a range.
    m_pValue->SetRange(state.GetOffValue(), state.GetOnValue());
    m_pValue->SetNumber(state.GetSnapshotValue());
    // A normal button always sends its off value; continuous controls keep the field as it is.
    if (wxGetApp().IsButtonControl(GetControlIndex()))
        m_pValue->Enable(state.GetAction() != eActionNormal);
}

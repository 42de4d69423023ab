#include "model/PlacedControl.h"

#include "app/EditorApp.h"
#include "model/BaseControlState.h"
#include "model/PanelBuilder.h"

void CPlacedControl::Select(bool select)
{
    wxGetApp().SelectControl(m_index, select);
}

void CPlacedControl::Edit(bool defer)
{
    CEditorApp& app = wxGetApp();
    if (defer)
    {
        app.ClearControlSettings();
        app.SetPendingEdit(this);
    }
    else if (app.IsControlSettingsShowing(m_index))
    {
        app.RefreshControlSettings(this);
    }
    else
    {
        const ePanelBuilder builder = m_pState ? ChoosePanelBuilder(m_index, m_pState->GetType()) : eNoPanels;
        app.RebuildControlSettings(this, builder);
    }
    Select(true);
}

CPlacedControl* CPlacedControl::Clone() const
{
    CPlacedControl* clone = new CPlacedControl(m_index);
    clone->SetState(m_pState);
    return clone;
}

void CPlacedControl::SetState(CBaseControlState* state)
{
    m_pState = state;
    if (!m_pState)
        return;
    m_pState->SetContinuous(wxGetApp().IsContinuousControl(m_index));
    m_pState->ClampValue();
}

void CPlacedControl::PasteState(const CBaseControlState* state)
{
    if (!m_pState || !state)
        return;
    *m_pState = *state;
    SetState(m_pState);
}

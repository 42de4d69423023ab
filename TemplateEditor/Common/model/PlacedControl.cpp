/*
 * Ties a control index to a state owned elsewhere and passes selecting and editing on to the model
 * host. SetState is the step that fits a state to its control; Clone and PasteState both go
 * through it.
 */
#include "model/PlacedControl.h"

#include "model/BaseControlState.h"
#include "model/DeviceProfile.h"
#include "model/ModelHost.h"
#include "model/ModelServices.h"
#include "model/PanelBuilder.h"

void CPlacedControl::Select(bool select)
{
    GetModelHost().SelectControl(m_index, select);
}

void CPlacedControl::Edit(bool defer)
{
    IModelHost& host = GetModelHost();
    if (defer)
    {
        host.ClearControlSettings();
        host.SetPendingEdit(this);
    }
    else if (host.IsControlSettingsShowing(m_index))
    {
        host.RefreshControlSettings(this);
    }
    else
    {
        // Without a state there is no message type to choose by, so the window gets no panels.
        const ePanelBuilder builder = m_pState ? ChoosePanelBuilder(m_index, m_pState->GetType()) : eNoPanels;
        host.RebuildControlSettings(this, builder);
    }
    // Reached on all three paths, so a deferred edit selects the control at once too.
    Select(true);
}

CPlacedControl* CPlacedControl::Clone() const
{
    CPlacedControl* clone = new CPlacedControl(m_index);
    // The clone shares the state instead of copying it, so the clamp in SetState acts on the
    // original's state as well.
    clone->SetState(m_pState);
    return clone;
}

void CPlacedControl::SetState(CBaseControlState* state)
{
    m_pState = state;
    if (!m_pState)
        return;
    m_pState->SetContinuous(GetDeviceProfile().IsContinuousControl(m_index));
    m_pState->ClampValue();
}

void CPlacedControl::PasteState(const CBaseControlState* state)
{
    if (!m_pState || !state)
        return;
    *m_pState = *state;
    SetState(m_pState);
}

#include "dialogs/PropertyPanel.h"

#include <wx/sizer.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include "app/EditorApp.h"
#include "dialogs/NumberTextCtrl.h"
#include "dialogs/NumberValidator.h"
#include "model/BaseControlState.h"
#include "model/Command.h"
#include "model/EditorTemplate.h"
#include "model/PlacedControl.h"

CPropertyPanel::CPropertyPanel() = default;

CPropertyPanel::~CPropertyPanel() = default;

bool CPropertyPanel::Create(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&, long)
{
    CreateControls(parent);
    return true;
}

bool CPropertyPanel::SetControl(CPlacedControl* control)
{
    // The clone is made before the old copy goes: binding a state clamps it, which tells the
    // frame's value observer, possibly this panel, which then still reads a valid copy.
    m_pControl.reset(control != nullptr ? control->Clone() : nullptr);
    if (m_bComplete && m_pControl)
        ControlChanged();
    UpdateControls();
    return true;
}

void CPropertyPanel::UpdateControls()
{
    const CBaseControlState* state = GetState();
    if (m_bComplete && state != nullptr)
        LoadFields(*state);
}

bool CPropertyPanel::LoadLayout(wxWindow* parent, const char* resource)
{
    if (wxXmlResource::Get()->LoadPanel(this, parent, resource))
        return true;
    // Still a window of the settings window, only an empty one, so that it can be laid out and
    // destroyed with the others.
    wxPanel::Create(parent, wxID_ANY);
    m_bComplete = false;
    return false;
}

void CPropertyPanel::FindNumberField(NumberTextCtrl*& member, const char* name)
{
    Find(member, name);
    if (member != nullptr)
        member->SetValidator(CNumberValidator());
}

void CPropertyPanel::Arrange(int how)
{
    wxSizer* sizer = GetSizer();
    if (sizer != nullptr && (how & kFit) != 0)
        sizer->Fit(this);
    if (sizer != nullptr && (how & kSizeHints) != 0)
        sizer->SetSizeHints(this);
    if ((how & kCentre) != 0)
        Centre(wxBOTH);
}

CBaseControlState* CPropertyPanel::GetState() const
{
    return m_pControl ? m_pControl->GetState() : nullptr;
}

int CPropertyPanel::GetControlIndex() const
{
    return m_pControl ? m_pControl->GetIndex() : -1;
}

void CPropertyPanel::BindNumberField(NumberTextCtrl* field, ICommandCreator& creator)
{
    field->SetCommandCreator(&creator, m_pControl.get());
}

void CPropertyPanel::Submit(std::unique_ptr<ICommand> command, bool reload)
{
    CEditorTemplate* target = wxGetApp().GetCurrentTemplate();
    // A panel left over from another template must not edit the current one's history.
    if (target == nullptr || !command || !target->HoldsControlState(GetState()))
        return;
    // A command whose refresh rebuilds the settings window destroys this panel inside the call.
    wxWeakRef<CPropertyPanel> self(this);
    target->SubmitCommand(std::move(command));
    if (reload && self)
        UpdateControls();
}

#pragma once

#include "app/Observer.h"
#include "dialogs/PropertyPanel.h"

class NumberTextCtrl;
class wxStaticText;

// The snapshot (default) value of a control, kept within its value range. It is the main frame's
// value observer and one of its action observers: a clamp, or a button action that enables or
// disables the field, reloads it at once.
class CSnapValueDialog : public CPropertyPanel, public IObserver
{
public:
    CSnapValueDialog() = default;
    explicit CSnapValueDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // Reloads the field.
    void Notify() override;

protected:
    void CreateControls(wxWindow* parent) override;
    void ControlChanged() override;
    void LoadFields(const CBaseControlState& state) override;

private:
    wxStaticText* m_pLabel = nullptr;
    NumberTextCtrl* m_pValue = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CSnapValueDialog);
};

#pragma once

#include <memory>

#include <wx/panel.h>

class CPlacedControl;
class wxStaticText;
class wxTextCtrl;

// A property panel for the control name and the name of a linked plug-in parameter. No stack of
// this edition holds it (AddNamePanel has no caller).
class CNameDialog : public wxPanel
{
public:
    CNameDialog() = default;
    explicit CNameDialog(wxWindow* parent);
    ~CNameDialog() override;

    // The id, position, size and style are not used: the layout comes from "ID_NAMEDIALOG".
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void CreateControls(wxWindow* parent);

    // Takes its own copy of the control and loads the fields. Returns true.
    bool SetControl(CPlacedControl* control);
    void UpdateControls();

private:
    void OnPaint(wxPaintEvent& event);
    void OnNameChanged(wxCommandEvent& event);

    wxTextCtrl* m_pName = nullptr;
    wxStaticText* m_pParamNameText = nullptr;
    wxTextCtrl* m_pParamName = nullptr;
    bool m_bHasLayout = false; // the layout loaded with every field above
    std::unique_ptr<CPlacedControl> m_pControl; // the panel's own copy

    wxDECLARE_DYNAMIC_CLASS(CNameDialog);
    wxDECLARE_EVENT_TABLE();
};

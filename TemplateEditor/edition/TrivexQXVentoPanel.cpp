/*
 * Rebuilds the panel's widgets whenever another template becomes current. SetTemplate() clears
 * what belonged to the old one, then CreateControls() sizes the frame, sets the background and
 * turns each layout entry into a button bound to the template's state of the same index.
 */
#include "edition/TrivexQXVentoPanel.h"

#include "app/EditorApp.h"
#include "app/MainFrame.h"
#include "edition/TrivexQXVentoLayout.h"
#include "model/EditorTemplate.h"
#include "model/PlacedControl.h"
#include "view/ControlButton.h"
#include "view/HighlightFrame.h"

namespace
{
wxRect ToWxRect(const CPanelRect& rect)
{
    return wxRect(rect.x, rect.y, rect.width, rect.height);
}
} // namespace

CTrivexQXVentoPanel::CTrivexQXVentoPanel()
{
    m_listenSwitch.SetRect(ToWxRect(kTrivexQXVentoListenSwitchRect));
    m_sendSwitch.SetRect(ToWxRect(kTrivexQXVentoSendSwitchRect));
}

CTrivexQXVentoPanel::~CTrivexQXVentoPanel() = default;

void CTrivexQXVentoPanel::SetTemplate(CEditorTemplate* editorTemplate)
{
    // Stays false until the new set of widgets is complete.
    m_bBuilt = false;
    EndGestures(); // they belong to the template that was current
    m_pTemplate = editorTemplate;
    m_selection.Clear();
    HideSettingsWindow();
    // The old buttons have to go first, since CreateControls() only adds to the list.
    DeleteButtons();
    CreateControls();
    m_bBuilt = true;
}

void CTrivexQXVentoPanel::CreateControls()
{
    m_bKeyboardShown = false;
    m_bSendButtonShown = true;
    // Without a main frame the resize is skipped and the widgets are still built.
    if (CMainFrame* frame = wxGetApp().GetMainFrame())
        frame->SetClientSize(m_backgroundWidth, m_backgroundHeight);
    m_pCurrentBackground = &m_background;
    m_listenSwitch.SetRect(ToWxRect(kTrivexQXVentoListenSwitchRect));
    // With no template the panel keeps its background and switches but has no widgets; this also
    // protects AddControl(), which uses m_pTemplate unchecked.
    if (m_pTemplate == nullptr)
        return;
    for (const CWidgetPlace& place : GetTrivexQXVentoWidgets())
        AddControl(place);
}

// Every widget: grey hover frame, no outline, the label in the device profile's length.
void CTrivexQXVentoPanel::AddControl(const CWidgetPlace& place)
{
    CPlacedControl* control = new CPlacedControl(place.index);
    control->SetState(m_pTemplate->GetControlState(place.index));
    AddButton(new CControlButton(wxPoint(place.position.x, place.position.y), place.kind, control,
                                 wxString::FromUTF8(place.name), wxString(),
                                 wxPoint(place.labelOffset.x, place.labelOffset.y), kHoverColour, false, *wxBLACK, -1,
                                 0, false, -1));
}

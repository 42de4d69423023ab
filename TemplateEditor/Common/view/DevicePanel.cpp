#include "view/DevicePanel.h"

#include <wx/dc.h>
#include <wx/image.h>

#include "Resources.h"

CDevicePanel::CDevicePanel()
{
    wxImage picture;
    const wxString path = FindBundleResource("Background", "png");
    if (!path.IsEmpty() && picture.LoadFile(path, wxBITMAP_TYPE_ANY))
    {
        m_background = wxBitmap(picture);
        m_backgroundWidth = m_background.GetWidth();
        m_backgroundHeight = m_background.GetHeight();
    }
}

CDevicePanel::~CDevicePanel() = default;

void CDevicePanel::SetTemplate(CEditorTemplate* editorTemplate) { m_pTemplate = editorTemplate; }
CEditorTemplate* CDevicePanel::GetTemplate() { return m_pTemplate; }

// Incoming notes only reach the keyboard-zone strip, which this edition does not have.
bool CDevicePanel::OnMidiMessage(int, int, int) { return false; }

// The listen and send switches are drawn with the panel's widgets.
void CDevicePanel::SetListening() {}
void CDevicePanel::ClearListening() {}
void CDevicePanel::SetSending() {}
void CDevicePanel::ClearSending() {}

// The selection is held with the panel's widgets.
bool CDevicePanel::SelectControl(int, bool) { return false; }

// Selection, hover, drags and key navigation come with the panel's widgets.
bool CDevicePanel::OnMouseButton(const wxPoint&, bool, bool, bool, bool, bool) { return false; }
bool CDevicePanel::OnMouseMove(const wxPoint&) { return false; }
bool CDevicePanel::OnMouseWheel(float) { return false; }
bool CDevicePanel::OnPageUp() { return false; }
bool CDevicePanel::OnPageDown() { return false; }
bool CDevicePanel::SelectNextControl(bool) { return false; }
int CDevicePanel::EditSelection() { return 0; }
bool CDevicePanel::MoveSelection(int) { return false; }
bool CDevicePanel::Animate(int) { return false; }

void CDevicePanel::Draw(wxDC& dc)
{
    if (m_background.IsOk())
        dc.DrawBitmap(m_background, 0, 0, false);
    DrawBackgroundOverlay(dc);
}

void CDevicePanel::DrawBackgroundOverlay(wxDC&) {}

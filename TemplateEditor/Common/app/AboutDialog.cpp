/*
 * Lays the dialog out in two passes: the first fits it around the picture alone, which gives the
 * size of the off-screen surface, and the second fits it around picture, text and button. Each
 * paint draws the picture on the surface and copies that to the top left corner, while the text
 * and button are child windows that draw themselves.
 */
#include "app/AboutDialog.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(CAboutDialog, wxDialog)
    EVT_PAINT(CAboutDialog::OnPaint)
    EVT_BUTTON(wxID_OK, CAboutDialog::OnOK)
wxEND_EVENT_TABLE()

CAboutDialog::CAboutDialog(wxWindow* parent, const wxString& picturePath, const wxString& title,
                           const wxString& text, int border)
    : wxDialog(parent, 0, title, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxDIALOG_NO_PARENT, "dialog"),
      m_text(text)
{
    SetBackgroundColour(*wxWHITE);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(row);

    if (!picturePath.empty())
    {
        // An unreadable picture leaves the box without one; the user needs no report of it.
        wxLogNull quiet;
        const wxImage image(picturePath, wxBITMAP_TYPE_ANY);
        if (image.IsOk())
        {
            m_pPicture = std::make_unique<wxBitmap>(image);
            // The picture is painted, not a window: a spacer keeps its place.
            wxBoxSizer* pictureColumn = new wxBoxSizer(wxVERTICAL);
            pictureColumn->Add(m_pPicture->GetWidth(), m_pPicture->GetHeight(), 0, 0, 0);
            row->Add(pictureColumn);
        }
    }
    row->Fit(this);

    // The drawing surface covers the picture's area, the client size the dialog has now.
    m_surface.SetBackground(*wxWHITE_BRUSH);
    const wxSize pictureArea = GetClientSize();
    // Without a picture the surface bitmap stays invalid, which is what OnPaint tests before
    // drawing.
    if (m_pPicture != nullptr && pictureArea.x > 0 && pictureArea.y > 0)
    {
        m_surfaceBitmap.Create(pictureArea);
        m_surface.SelectObject(m_surfaceBitmap);
    }

    wxBoxSizer* textColumn = new wxBoxSizer(wxVERTICAL);
    row->Add(textColumn, 0, wxALIGN_CENTER_VERTICAL);
    m_pTextControl = new wxStaticText(this, 0, m_text, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    // No bottom border here, since the button brings its own: a border of 10 gives 10 pixels, not
    // 20, between text and button.
    textColumn->Add(m_pTextControl, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxRIGHT, border);
    m_pOK = new wxButton(this, wxID_OK, "OK");
    m_pOK->SetDefault();
    textColumn->Add(m_pOK, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, border);

    row->Fit(this);
    row->SetSizeHints(this);
    Centre(wxBOTH);
}

void CAboutDialog::OnPaint(wxPaintEvent&)
{
    // Must be created even when nothing is drawn: on some platforms the window otherwise stays
    // marked for repainting and paint events keep coming.
    wxPaintDC window(this);
    if (!m_surfaceBitmap.IsOk())
        return;
    m_surface.Clear();
    if (m_pPicture != nullptr)
        m_surface.DrawBitmap(*m_pPicture, 0, 0, false);
    window.Blit(0, 0, m_surfaceBitmap.GetWidth(), m_surfaceBitmap.GetHeight(), &m_surface, 0, 0, wxCOPY);
}

void CAboutDialog::OnOK(wxCommandEvent&)
{
    // ShowModal returns 0 here, not wxID_OK.
    EndModal(0);
}

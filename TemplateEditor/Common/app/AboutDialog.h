#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/string.h>

class wxButton;
class wxCommandEvent;
class wxPaintEvent;
class wxStaticText;

// The About box, built in code: the picture on the left (none when its file cannot be read), the
// About text and an OK button to its right, centred beside the picture. White throughout.
class CAboutDialog : public wxDialog
{
public:
    // border: the space around the text and the button, in pixels.
    CAboutDialog(wxWindow* parent, const wxString& picturePath, const wxString& title, const wxString& text,
                 int border);

    bool HasPicture() const { return m_pPicture != nullptr; }
    const wxBitmap* GetPicture() const { return m_pPicture.get(); }
    const wxString& GetText() const { return m_text; }
    wxStaticText* GetTextControl() const { return m_pTextControl; }
    wxButton* GetOKButton() const { return m_pOK; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnOK(wxCommandEvent& event);

    // The picture's area, drawn off-screen and copied to the window on each paint. The bitmap
    // comes first, so that the surface lets it go before it is destroyed.
    wxBitmap m_surfaceBitmap;
    wxMemoryDC m_surface;
    std::unique_ptr<wxBitmap> m_pPicture;
    wxString m_text;
    wxStaticText* m_pTextControl = nullptr;
    wxButton* m_pOK = nullptr;

    wxDECLARE_EVENT_TABLE();
};

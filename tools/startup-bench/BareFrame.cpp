// A wxGTK frame and nothing else: the floor that the editor's start-up is measured against.
#include <wx/app.h>
#include <wx/frame.h>

namespace
{
class CBareFrameApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bare frame", wxDefaultPosition, wxSize(400, 300));
        frame->Show(true);
        return true;
    }
};
} // namespace

wxIMPLEMENT_APP(CBareFrameApp);

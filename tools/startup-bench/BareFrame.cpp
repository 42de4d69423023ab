// A wxGTK frame and nothing else: the floor that the editor's start-up is measured against.
// te_bare_frame --tick also runs a 20 ms timer that does nothing, as the editor's periodic work
// does when nothing happens: the floor of its idle CPU.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/timer.h>

namespace
{
constexpr int kTickMilliseconds = 20;

class CBareFrameApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bare frame", wxDefaultPosition, wxSize(400, 300));
        frame->Show(true);
        if (argc > 1 && wxString(argv[1]) == "--tick")
        {
            m_timer.Bind(wxEVT_TIMER, [](wxTimerEvent&) {});
            m_timer.Start(kTickMilliseconds);
        }
        return true;
    }

private:
    wxTimer m_timer;
};
} // namespace

wxIMPLEMENT_APP(CBareFrameApp);

// The spin fields of the layouts get their natural size: narrower, GTK cuts off their "+" button
// and logs a warning at every drawing.
#include <gtest/gtest.h>

#include <functional>

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/xrc/xmlres.h>

#include "TemplateDialogTestSupport.h"

namespace
{
// Visits the spin fields depth first, a parent before its children. The window passed in is only a
// starting point and is not itself visited.
void ForEachSpin(wxWindow* window, const std::function<void(wxSpinCtrl*)>& visit)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (auto* spin = dynamic_cast<wxSpinCtrl*>(child))
            visit(spin);
        // Descends even below a spin field, so fields nested in inner panels are reached at
        // whatever depth they sit.
        ForEachSpin(child, visit);
    }
}
} // namespace

TEST(SpinFieldLayout, EverySpinFieldIsAtLeastAsWideAsItNeeds)
{
    LoadCommonLayouts();
    wxFrame* parent = new wxFrame(nullptr, wxID_ANY, "Layouts");
    const struct
    {
        const char* resource;
        // Picks the loader: XRC looks a resource up by name and class, so a wrong flag gives null
        // and fails the check after loading.
        bool dialog;
    } layouts[] = {
        {"ID_BUTTONSPECIFICDIALOG", false}, // the button panel's step size
        {"ID_TEMPLATEDIALOG", true},
        {"ID_DIALOG", true}, // port groups
        {"ID_KBDZONEDIALOG", true},
    };
    for (const auto& layout : layouts)
    {
        SCOPED_TRACE(layout.resource);
        // The cast gives both branches one type; wxDialog* and wxPanel* have no common type the
        // conditional could choose.
        wxWindow* window = layout.dialog ? static_cast<wxWindow*>(wxXmlResource::Get()->LoadDialog(parent, layout.resource))
                                         : wxXmlResource::Get()->LoadPanel(parent, layout.resource);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->GetSizer(), nullptr);
        // Shrinks the window to its sizer's minimum, the tightest case, so spare room cannot hide
        // a field whose layout width is too small.
        window->GetSizer()->Fit(window);
        window->Layout();
        int spins = 0;
        ForEachSpin(window, [&](wxSpinCtrl* spin) {
            ++spins;
            EXPECT_GE(spin->GetSize().GetWidth(), spin->GetBestSize().GetWidth()) << spin->GetName();
        });
        // Without this, a layout in which no spin field was found would pass with nothing
        // measured.
        EXPECT_GT(spins, 0);
        window->Destroy();
    }
    parent->Destroy();
}

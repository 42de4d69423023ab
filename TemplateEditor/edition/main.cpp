// Process entry: wxWidgets creates the edition's application object.
#include <wx/app.h>

#include "edition/TrivexQXVentoEditorApp.h"

wxAppConsole* wxCreateApp()
{
    wxAppConsole::CheckBuildOptions(WX_BUILD_OPTIONS_SIGNATURE, "Trivex Vento QX Editor");
    return new CTrivexQXVentoEditorApp;
}

wxAppInitializer wxTheAppInitializer(static_cast<wxAppInitializerFunction>(wxCreateApp));

int main(int argc, char** argv)
{
    return wxEntry(argc, argv);
}

// Process entry: wxWidgets creates the edition's application object and runs it.
#include <wx/app.h>

#include "edition/TrivexQXVentoEditorApp.h"

// wxWidgets' application factory. The build-options check is wxWidgets' own: a program built
// against other headers than the library it runs with stops with a message naming both.
wxAppConsole* wxCreateApp()
{
    wxAppConsole::CheckBuildOptions(WX_BUILD_OPTIONS_SIGNATURE, "your program");
    return new CTrivexQXVentoEditorApp;
}

wxAppInitializer wxTheAppInitializer(static_cast<wxAppInitializerFunction>(wxCreateApp));

int main(int argc, char** argv)
{
    return wxEntry(argc, argv);
}

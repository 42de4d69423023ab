/*
 * Keeps the test layouts at one loaded copy by unloading until none is left before loading.
 */
#include "support/TestLayouts.h"

#include <wx/xrc/xmlres.h>

namespace
{
const char* const kLayouts = TE_TEST_RESOURCE_DIR "/Common.xrc";

void RemoveEveryCopy()
{
    while (wxXmlResource::Get()->Unload(kLayouts))
    {
    }
}
} // namespace

bool LoadTestLayouts()
{
    // A static initialiser runs once per process; repeated calls would register the handlers
    // again.
    static const bool handlers = [] {
        wxXmlResource::Get()->InitAllHandlers();
        return true;
    }();
    (void)handlers;
    RemoveEveryCopy();
    return wxXmlResource::Get()->Load(kLayouts);
}

CTestLayoutsRemoved::CTestLayoutsRemoved()
{
    RemoveEveryCopy();
}

CTestLayoutsRemoved::~CTestLayoutsRemoved()
{
    LoadTestLayouts();
}

#include "model/TemplateFactory.h"

#include "model/TrivexQXTemplate.h"

CEditorTemplate* CreateTemplateOfKind(eDeviceType kind)
{
    switch (kind)
    {
    case eDeviceTrivexQX:
        return new CTrivexQXTemplate;
    // The Trivex, Trivex JV, Q-Rack and Brixel classes join here when they exist.
    default:
        return nullptr;
    }
}
